// The world registry: key order, duplicate and unknown keys, removal during a
// pass, the lifetime of removed objects, sensory managers and the collide family.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/test_entities.h"
#include "tests/support/test_entity_world_test.h"

namespace
{
// The world's own tests.
class WorldTest : public TestEntityWorldTest
{
};

// The keys that the pass visited, in order.
std::vector<std::string> visitedKeys()
{
    std::vector<std::string> keys;
    const std::string suffix = ".updateState";
    // Keeps the events ending in .updateState and strips that suffix, giving each visited key in
    // pass order. The size test skips an event that is the bare suffix.
    for (const std::string& e : TestEntity::events())
        if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            keys.push_back(e.substr(0, e.size() - suffix.size()));
    return keys;
}

std::vector<std::string> registryKeys()
{
    std::vector<std::string> keys;
    // Walks the registry's own iterators, so the result shows the stored key order apart from any
    // pass.
    for (auto i = Kel::World::get()->getIteratorBegin(); i != Kel::World::get()->getIteratorEnd(); ++i)
        keys.push_back(i->first);
    return keys;
}

// The objects a query reports, as raw pointers in report order.
std::vector<Kel::KelObject*> hits(ObjectDistanceList* list)
{
    // Takes ownership of the list that collide returned and frees it on return, so callers can
    // pass a collide result straight in.
    std::unique_ptr<ObjectDistanceList> owned(list);
    std::vector<Kel::KelObject*> objects;
    for (const ObjectDistance& d : *owned)
        objects.push_back(d.first.get());
    return objects;
}

bool placedAt(Kel::KelObject* object, const Ogre::Vector3& point)
{
    // True when a point query at the spot reports the object, meaning it is still placed in the
    // tree there.
    std::vector<Kel::KelObject*> found = hits(Kel::World::get()->collide(point));
    return std::find(found.begin(), found.end(), object) != found.end();
}
}

TEST_F(WorldTest, PassesVisitKeysInByteOrder)
{
    // Sorted by byte value: '+' comes before '-', and both come before the lowercase letters.
    const std::vector<std::string> sorted = {
        "+x",         "+y1",       "+z",   "-x", "-y", "-z", "actor00", "monster0", "pathfinder_debug",
        "randomWalk", "treasure0", "wall1"};
    std::vector<std::string> shuffled = sorted;
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversing and then rotating by five gives an insertion order unlike the sorted one, so the
    // checks below cannot pass by insertion order alone.
    std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
    for (const std::string& key : shuffled)
        add(key, Ogre::Vector3::ZERO, TestFaces::NONE);

    Kel::updatePass();
    EXPECT_EQ(sorted, visitedKeys());
    EXPECT_EQ(sorted, registryKeys());
}

TEST_F(WorldTest, DuplicateKeyThrowsAndKeepsTheFirstObjectPlaced)
{
    TestEntity* first = add("monster0", Ogre::Vector3(30, 30, 0), TestFaces::NONE);
    // Counts destructions so that deleting the refused object is visible below.
    const int destroyedBefore = TestEntity::destroyed();
    try
    {
        world()->addEntity("monster0", new TestEntity("other", Ogre::Vector3(-30, -30, 0), TestFaces::NONE));
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("duplicate entity identifier detected: monster0", e.what());
    }
    EXPECT_EQ(first, world()->getEntity("monster0").get());
    // The first object stays placed at its own spot, and nothing was placed where the refused
    // object would have gone.
    EXPECT_TRUE(placedAt(first, Ogre::Vector3(30, 30, 0)));
    EXPECT_TRUE(hits(world()->collide(Ogre::Vector3(-30, -30, 0))).empty());
    // The refused object was the world's alone, and nobody else points at it.
    EXPECT_EQ(destroyedBefore + 1, TestEntity::destroyed());
}

TEST_F(WorldTest, UnknownKeysChangeNothing)
{
    add("a", Ogre::Vector3(10, 10, 0), TestFaces::NONE);
    add("b", Ogre::Vector3(-10, 10, 0), TestFaces::NONE);
    EXPECT_FALSE(world()->getEntity("c"));
    // Removing an unknown key or the empty key leaves the registry and the tree as they were.
    world()->removeEntity("c");
    world()->removeEntity("");
    // The look-up of an unknown key gives an empty pointer, which the tree calls ignore.
    world()->addEntityToTree(world()->getEntity("c"));
    world()->removeEntityFromTree(world()->getEntity("c"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), registryKeys());
    EXPECT_EQ(1u, hits(world()->collide(Ogre::Vector3(10, 10, 0))).size());

    world()->removeEntity("a");
    EXPECT_FALSE(world()->getEntity("a"));
    // A second removal of the same key is harmless, and the next pass visits only b.
    world()->removeEntity("a");
    Kel::updatePass();
    EXPECT_EQ((std::vector<std::string>{"b"}), visitedKeys());
}

// One object removes another during the update pass.
struct RemovalCase
{
    const char* remover;
    const char* removed;
    std::vector<std::string> visits;
};

class RemovalDuringPass : public WorldTest, public testing::WithParamInterface<RemovalCase>
{
};

TEST_P(RemovalDuringPass, AnEarlierRemoverHidesALaterObjectOnly)
{
    const RemovalCase& c = GetParam();
    for (const char* key : {"a", "b", "c", "d"})
        add(key, Ogre::Vector3::ZERO, TestFaces::NONE);
    TestEntity* remover = static_cast<TestEntity*>(world()->getEntity(c.remover).get());
    TestEntity* removed = static_cast<TestEntity*>(world()->getEntity(c.removed).get());
    const std::string removedKey = c.removed;
    // The key is captured by value, so the callback does not depend on the parameter object it was
    // copied from.
    remover->onUpdate = [removedKey]() { Kel::World::get()->removeEntity(removedKey); };

    Kel::updatePass();
    EXPECT_EQ(c.visits, visitedKeys());
    EXPECT_FALSE(world()->getEntity(c.removed));
    TestEntity::events().clear();
    Kel::updatePass();
    // The second pass visits the three remaining keys.
    EXPECT_EQ(3u, visitedKeys().size());
    // The removed entity is still alive after removal and keeps its id.
    EXPECT_EQ(removedKey, removed->getId());
}

// Worked rows: when a removes c, the pass over a to d skips c. When c removes a, or d removes c,
// the removed key was already visited, so all four keys appear.
INSTANTIATE_TEST_SUITE_P(
    Registry, RemovalDuringPass,
    testing::Values(RemovalCase{"a", "c", {"a", "b", "d"}}, RemovalCase{"c", "a", {"a", "b", "c", "d"}},
                    RemovalCase{"b", "c", {"a", "b", "d"}}, RemovalCase{"c", "d", {"a", "b", "c"}},
                    RemovalCase{"d", "c", {"a", "b", "c", "d"}}));

TEST_F(WorldTest, RemovedObjectsStayValidAndShutDownDestroysNoEntity)
{
    TestEntity* gone = add("gone", Ogre::Vector3(40, 40, 0), TestFaces::TANGIBLE | TestFaces::COMBAT);
    add("kept", Ogre::Vector3(-40, -40, 0), TestFaces::TANGIBLE);
    Kel::writeVar(*gone, "Property_Value_Glory", 2.5f);
    const int destroyedBefore = TestEntity::destroyed();

    // Removal takes the object out of the tree without destroying it; its position, properties and
    // life stay readable.
    world()->removeEntity("gone");
    EXPECT_FALSE(placedAt(gone, Ogre::Vector3(40, 40, 0)));
    EXPECT_EQ(Ogre::Vector3(40, 40, 0), gone->getPos());
    EXPECT_EQ(2.5f, Kel::readRequiredVar<float>(*gone, "Property_Value_Glory"));
    EXPECT_EQ(100.0f, gone->getCurrentLife());

    // After World::destroy the singleton is null and the destruction count is unchanged, so the
    // world deleted neither the removed nor the kept entity.
    Kel::World::destroy();
    EXPECT_EQ(nullptr, Kel::World::get());
    EXPECT_EQ(destroyedBefore, TestEntity::destroyed());
    EXPECT_EQ("gone", gone->getId());
}

TEST_F(WorldTest, SightIsMadeOnceAndOtherSensesNever)
{
    // Sight is made on the first request and the same pointer comes back later. Other names,
    // lowercase sight among them, give null on every request.
    Kel::SensoryManager* sight = world()->getSensorManager("Sight");
    ASSERT_NE(nullptr, sight);
    EXPECT_EQ(sight, world()->getSensorManager("Sight"));
    EXPECT_EQ(nullptr, world()->getSensorManager("Smell"));
    EXPECT_EQ(nullptr, world()->getSensorManager("sight"));
    EXPECT_EQ(nullptr, world()->getSensorManager("Smell"));

    TestEntity* sensor = add("sensor", Ogre::Vector3::ZERO, TestFaces::SENSITIVE);
    Kel::writeVar(*sensor, "Property_Senses_Sight_Range", 10.0f);
    sight->registerSensor(sensor);
    // updateSenses drives the registered Sight manager, which senses the lone sensor once.
    world()->updateSenses();
    EXPECT_EQ(1, sensor->senseCalls);
    EXPECT_EQ("Sight", sensor->lastSenseType);
}

TEST_F(WorldTest, CollideReportsWhatMeetsEachShape)
{
    TestEntity* near = add("near", Ogre::Vector3(10, 0, 0), TestFaces::NONE);
    TestEntity* far = add("far", Ogre::Vector3(120, 120, 0), TestFaces::NONE);

    // The box query measures from the box's centre.
    std::unique_ptr<ObjectDistanceList> boxHits(
        world()->collide(Kel::makeBox(Ogre::Vector3(0, -10, -1), Ogre::Vector3(20, 10, 1))));
    ASSERT_EQ(1u, boxHits->size());
    EXPECT_EQ(near, boxHits->front().first.get());
    EXPECT_FLOAT_EQ(0.0f, boxHits->front().second);

    // A sphere of radius 9.5 still reports near, at distance 10 from the sphere's centre to near's
    // position.
    std::unique_ptr<ObjectDistanceList> sphereHits(world()->collide(Ogre::Sphere(Ogre::Vector3(0, 0, 0), 9.5f)));
    ASSERT_EQ(1u, sphereHits->size());
    EXPECT_FLOAT_EQ(10.0f, sphereHits->front().second);

    // The point is half a unit off far's position on two axes and still reports far, so point
    // queries test against the object's bounds.
    EXPECT_EQ((std::vector<Kel::KelObject*>{far}), hits(world()->collide(Ogre::Vector3(120.5f, 119.5f, 0))));

    // The shapes the tree does not answer give new, empty lists.
    const Ogre::Plane plane(Ogre::Vector3::UNIT_X, 0);
    const Ogre::Ray ray(Ogre::Vector3(-100, 0, 0), Ogre::Vector3::UNIT_X);
    Ogre::PlaneBoundedVolume volume;
    volume.planes.push_back(plane);
    EXPECT_TRUE(hits(world()->collide(plane)).empty());
    EXPECT_TRUE(hits(world()->collide(plane, 0, 100)).empty());
    EXPECT_TRUE(hits(world()->collide(ray)).empty());
    EXPECT_TRUE(hits(world()->collide(ray, 0, 500)).empty());
    EXPECT_TRUE(hits(world()->collide(volume)).empty());
}

TEST_F(WorldTest, PathingGridFollowsTheTree)
{
    // Half extent 25 gives the wall a wide footprint. Once marked impassable and mapped, it blocks
    // its own centre, while the opposite corner stays passable.
    TestEntity* wall = add("wall", Ogre::Vector3(100, -100, 0), TestFaces::NONE, 25.0f);
    Kel::writeVar(*wall, "Property_Pathing_Impassable", true);
    ASSERT_NE(nullptr, world()->getPathing());
    world()->updatePathingMap();
    EXPECT_FALSE(world()->getPathing()->isPassable(Ogre::Vector3(100, -100, 0)));
    EXPECT_TRUE(world()->getPathing()->isPassable(Ogre::Vector3(-100, 100, 0)));
}

TEST_F(WorldTest, TickRunsEachPassOnTheFacesItConcerns)
{
    TestEntity* plain = add("plain", Ogre::Vector3(50, 50, 0), TestFaces::TANGIBLE);
    TestEntity* thinker = add("thinker", Ogre::Vector3(55, 50, 0), TestFaces::SENSITIVE | TestFaces::SMART);
    boost::shared_ptr<CountingAgent> agent(new CountingAgent());
    thinker->setAgent(agent);
    Kel::writeVar(*thinker, "Property_Senses_Sight_Range", 20.0f);
    world()->getSensorManager("Sight")->registerSensor(thinker);

    // Two ticks end at 1001 and 2001; afterwards Tick::begin reports the previous tick's end.
    Kel::simulateTick(1001);
    Kel::simulateTick(2001);
    EXPECT_EQ(2001u, Kel::Tick::end());
    EXPECT_EQ(1001u, Kel::Tick::begin());
    // Each tick updates both entities and runs the smart entity's agent, so all three counters
    // reach 2.
    EXPECT_EQ(2, plain->updateCount);
    EXPECT_EQ(2, thinker->updateCount);
    EXPECT_EQ(2, agent->updates);
    // The clearing pass dropped the first tick's delivery.
    ASSERT_EQ(1u, thinker->sensed.size());
    EXPECT_EQ(plain, thinker->sensed.front().getParent());
}
