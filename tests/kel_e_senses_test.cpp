// The sight manager: who is delivered to whom, in which order, and the factory.

#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/test_entities.h"
#include "tests/support/test_entity_world_test.h"

namespace
{
// Fixture whose sight member is the world's Sight manager. The base SetUp must run first so that
// world() exists before the lookup.
class SightTest : public TestEntityWorldTest
{
protected:
    void SetUp() override
    {
        TestEntityWorldTest::SetUp();
        sight = world()->getSensorManager("Sight");
    }

    // Adds a tangible, sensitive entity of half extent 0.5, stores its range as a float, and
    // registers it. The range has to be a float, since a double makes updateSensors throw
    // bad_any_cast later in this file.
    TestEntity* addSensor(const std::string& name, const Ogre::Vector3& pos, Real range)
    {
        TestEntity* s = add(name, pos, TestFaces::TANGIBLE | TestFaces::SENSITIVE, 0.5f);
        Kel::writeVar(*s, "Property_Senses_Sight_Range", range);
        sight->registerSensor(s);
        return s;
    }

    // Maps delivered percepts to their parent objects, so whole deliveries can be compared as
    // ordered vectors.
    static std::vector<Kel::KelObject*> parents(const PerceptList& percepts)
    {
        std::vector<Kel::KelObject*> objects;
        for (const Kel::Percept& p : percepts)
            objects.push_back(p.getParent());
        return objects;
    }

    Kel::SensoryManager* sight = nullptr;
};
}

TEST_F(SightTest, LoneSensorStillGetsAnEmptyDelivery)
{
    TestEntity* s = addSensor("s", Ogre::Vector3::ZERO, 100.0f);
    add("far", Ogre::Vector3(150, 150, 0), TestFaces::TANGIBLE);
    // The far object sits at 150 on x and y, beyond range 100 on both axes. The sensor is still
    // sensed once, with an empty Sight list.
    sight->updateSensors();
    EXPECT_EQ(1, s->senseCalls);
    EXPECT_EQ("Sight", s->lastSenseType);
    EXPECT_TRUE(s->sensed.empty());
}

TEST_F(SightTest, SensorsSeeEachOtherButNeverThemselves)
{
    TestEntity* a = addSensor("a", Ogre::Vector3(195, 20, 0), 100.0f);
    TestEntity* b = addSensor("b", Ogre::Vector3(195, 20, 0), 100.0f);
    // Both sensors share one point. Each receives exactly one percept, the other sensor, so a
    // sensor's own hit in the query is skipped.
    sight->updateSensors();
    ASSERT_EQ(1u, a->sensed.size());
    EXPECT_EQ(b, a->sensed.front().getParent());
    // The percept id is the one the seen entity reports through perceptId.
    EXPECT_EQ(b->perceptId(), a->sensed.front().getId());
    EXPECT_EQ("Sight", a->sensed.front().getType());
    ASSERT_EQ(1u, b->sensed.size());
    EXPECT_EQ(a, b->sensed.front().getParent());
}

// Point-sized targets around a sensor at the origin with range 10: the test
// is per axis, so the diagonal reaches farther than the radius.
struct SphereCase
{
    Ogre::Vector3 pos;
    // Half extent given to add for the target; with 1.0 the target's bounds reach one unit nearer
    // the sensor than its position.
    Real halfExtent;
    bool seen;
};

class SphereRule : public SightTest, public testing::WithParamInterface<SphereCase>
{
};

TEST_P(SphereRule, BoundsWithinRangeOnEveryAxisAreSeen)
{
    const SphereCase& c = GetParam();
    TestEntity* s = addSensor("s", Ogre::Vector3::ZERO, 10.0f);
    TestEntity* t = add("t", c.pos, TestFaces::TANGIBLE, c.halfExtent);
    sight->updateSensors();
    // Expected is {t} when seen and empty otherwise; the sensor itself never appears.
    EXPECT_EQ(c.seen ? std::vector<Kel::KelObject*>{t} : std::vector<Kel::KelObject*>{}, parents(s->sensed));
}

// Worked rows: (9,9,9) lies 15.6 from the origin, beyond radius 10, but each coordinate is within
// 10, so it is seen. At x 11 with half extent 1, the bounds span 10 to 12 and touch the range; at
// 11.5 they span 10.5 to 12.5 and miss it.
INSTANTIATE_TEST_SUITE_P(
    Sight, SphereRule,
    testing::Values(SphereCase{Ogre::Vector3(10, 0, 0), 0.0f, true},      // on the radius
                    SphereCase{Ogre::Vector3(10.01f, 0, 0), 0.0f, false}, // just beyond it
                    SphereCase{Ogre::Vector3(0, -10.01f, 0), 0.0f, false},
                    SphereCase{Ogre::Vector3(0, 0, 10.01f), 0.0f, false},
                    SphereCase{Ogre::Vector3(9, 9, 9), 0.0f, true},       // 15.6 away on the diagonal
                    SphereCase{Ogre::Vector3(10, -10, 10), 0.0f, true},   // the cube's corner
                    SphereCase{Ogre::Vector3(10, 10.5f, 0), 0.0f, false}, // beyond on one axis only
                    SphereCase{Ogre::Vector3(11, 0, 0), 1.0f, true},      // the bounds reach in, the position not
                    SphereCase{Ogre::Vector3(11.5f, 0, 0), 1.0f, false}));

TEST_F(SightTest, ObjectsWithoutATangibleFaceAreNeverSeen)
{
    TestEntity* s = addSensor("s", Ogre::Vector3::ZERO, 50.0f);
    add("marker", Ogre::Vector3(5, 0, 0), TestFaces::NONE);
    add("blind", Ogre::Vector3(0, 5, 0), TestFaces::SENSITIVE | TestFaces::COMBAT | TestFaces::MOVABLE);
    TestEntity* wall = add("wall", Ogre::Vector3(0, -5, 0), TestFaces::TANGIBLE);
    // Only the tangible wall is delivered; SENSITIVE, COMBAT and MOVABLE without TANGIBLE leave an
    // object unseen.
    sight->updateSensors();
    EXPECT_EQ(std::vector<Kel::KelObject*>{wall}, parents(s->sensed));
}

TEST_F(SightTest, DeliveryFollowsTheTreeOrder)
{
    TestEntity* s = addSensor("s", Ogre::Vector3(0, 0, 0), 120.0f);
    // Spread over several leaves, and one crossing the root's centre planes.
    const Ogre::Vector3 spots[] = {Ogre::Vector3(60, 60, 0),  Ogre::Vector3(-60, 60, 0), Ogre::Vector3(-60, -60, 0),
                                   Ogre::Vector3(60, -60, 0), Ogre::Vector3(0, 0, 0),    Ogre::Vector3(110, 5, 0),
                                   Ogre::Vector3(-20, -110, 0)};
    int n = 0;
    for (const Ogre::Vector3& spot : spots)
        add("t" + std::to_string(n++), spot, TestFaces::TANGIBLE);
    sight->updateSensors();

    std::vector<Kel::KelObject*> expected;
    // The expected order is whatever collide reports for the same sphere, minus the sensor, so
    // sight must pass the tree's order through unchanged.
    std::unique_ptr<ObjectDistanceList> hits(world()->collide(Ogre::Sphere(s->getPos(), 120.0f)));
    for (const ObjectDistance& d : *hits)
        if (d.first.get() != s)
            expected.push_back(d.first.get());
    // All seven spots lie within 120 on each axis; for example, (110,5,0) and (-20,-110,0) are
    // both inside.
    EXPECT_EQ(7u, expected.size());
    EXPECT_EQ(expected, parents(s->sensed));
}

TEST_F(SightTest, SensorRegisteredTwiceIsServedTwiceUntilRemoved)
{
    TestEntity* s = addSensor("s", Ogre::Vector3::ZERO, 30.0f);
    // The second registration is kept as a separate entry, so s is sensed twice and its list holds
    // both deliveries.
    sight->registerSensor(s);
    TestEntity* other = addSensor("other", Ogre::Vector3(10, 0, 0), 30.0f);
    sight->updateSensors();
    EXPECT_EQ(2, s->senseCalls);
    EXPECT_EQ((std::vector<Kel::KelObject*>{other, other}), parents(s->sensed));
    EXPECT_EQ(1, other->senseCalls);

    sight->removeSensor(s);
    // Each removal drops one entry, so two are needed before s stops being served; afterwards only
    // other is registered.
    sight->removeSensor(s);
    // Empties the accumulated list, so the check below reflects only the next update.
    s->clearSenses();
    sight->updateSensors();
    EXPECT_EQ(2, s->senseCalls);
    EXPECT_TRUE(s->sensed.empty());
    EXPECT_EQ(2, other->senseCalls);
    EXPECT_EQ(1u, sight->getSensors().size());
}

TEST_F(SightTest, SightRangeIsRequiredAndAFloat)
{
    TestEntity* s = add("s", Ogre::Vector3::ZERO, TestFaces::SENSITIVE);
    sight->registerSensor(s);
    try
    {
        // Without the range property the update throws before delivering anything, which leaves
        // senseCalls at zero.
        sight->updateSensors();
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("required property missing: Property_Senses_Sight_Range", e.what());
    }
    EXPECT_EQ(0, s->senseCalls);

    // 100.0 is a double literal, so reading the stored value as a float fails.
    Kel::writeVar(*s, "Property_Senses_Sight_Range", 100.0);
    EXPECT_THROW(sight->updateSensors(), boost::bad_any_cast);
}

TEST(SensoryManagerFactory, MakesSightOnly)
{
    Kel::SensoryManagerFactory factory;
    // Only the exact, case-sensitive name Sight gives a SightManager. A different case, a trailing
    // space, the empty string and other senses all give null.
    std::unique_ptr<Kel::SensoryManager> sight(factory.createSensoryManger("Sight"));
    EXPECT_NE(nullptr, dynamic_cast<Kel::SightManager*>(sight.get()));
    for (const char* other : {"sight", "Sight ", "", "Smell"})
        EXPECT_EQ(nullptr, factory.createSensoryManger(other)) << other;
}
