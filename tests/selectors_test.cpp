// The percept memory and the three target selectors.

#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <OGRE/OgreMath.h>

#include "agent_spreadingactivation.h"
#include "selectors.h"
#include "tests/support/agent_world_test.h"
#include "tests/support/test_entities.h"

namespace
{
// Fixture for the agent's percept memory. Each test fills body->percepts by hand, calls
// processPercepts once per tick and reads getMemory. The body sits at the origin with a sight
// range of 100, on a grid that is passable everywhere.
class MemoryTest : public AgentWorldTest
{
protected:
    // The base SetUp must run first, because it builds the world that addBody registers the body
    // in. The world owns the body. The body holds the agent through an AgentPtr, so the raw agent
    // pointer kept here does not own it.
    void SetUp() override
    {
        AgentWorldTest::SetUp();
        body = addBody("body", Ogre::Vector3::ZERO);
        agent = new AgentSpreading(body);
        body->setAgent(AgentPtr(agent));
    }

    // A treasure-like object worth `greed`, owned by the test.
    TestEntity* valuable(const Ogre::Vector3& pos, Real greed = 1.1f, Real glory = 0.0f)
    {
        // Entities made here are owned by the fixture and are never added to the world. Each one
        // is tangible, so it takes the next identifier from the identifier server, and identifiers
        // rise in creation order.
        objects.emplace_back(new TestEntity("thing", pos, TestFaces::TANGIBLE | TestFaces::ITEM));
        TestEntity* e = objects.back().get();
        Kel::writeVar(*e, "Property_Value_Greed", greed);
        Kel::writeVar(*e, "Property_Value_Glory", glory);
        return e;
    }
    // The percept's position can differ from the entity's own position, which lets a test report
    // an object as seen somewhere else.
    static Kel::Percept seen(TestEntity* e, const Ogre::Vector3& pos)
    {
        return Kel::Percept(e->perceptId(), e, pos, "Sight");
    }
    // The positions come back in the memory's iteration order, so comparing them also checks that
    // order.
    std::vector<Ogre::Vector3> remembered() const
    {
        std::vector<Ogre::Vector3> result;
        for (const auto& p : agent->getMemory())
            result.push_back(p.getPos());
        return result;
    }

    AgentBody* body = nullptr;
    AgentSpreading* agent = nullptr;
    std::vector<std::unique_ptr<TestEntity> > objects;
};
}

// The percepts arrive out of creation order. The treasure (greed 1.1) and the monster (glory 1.5)
// are kept. The wall, with both values 0, is dropped, and so is the bare entity, which has no
// value properties at all.
TEST_F(MemoryTest, RemembersOnlyObjectsOfPositiveValue)
{
    TestEntity* treasure = valuable(Ogre::Vector3(10, 0, 0));
    TestEntity* monster = valuable(Ogre::Vector3(20, 0, 0), 0.0f, 1.5f);
    TestEntity* wall = valuable(Ogre::Vector3(30, 0, 0), 0.0f, 0.0f);
    objects.emplace_back(new TestEntity("bare", Ogre::Vector3(40, 0, 0), TestFaces::TANGIBLE));
    TestEntity* bare = objects.back().get();
    body->percepts = {seen(wall, wall->getPos()), seen(monster, monster->getPos()), seen(bare, bare->getPos()),
                      seen(treasure, treasure->getPos())};
    agent->processPercepts();
    ASSERT_EQ(agent->getMemory().size(), 2u);
    EXPECT_EQ(agent->getMemory().begin()->getParent(), treasure); // lowest identifier first
}

// A remembered object that is missing from a tick is forgotten only when it is strictly inside the
// range of 100. The point (60,0,80) lies at sqrt(3600+6400) = 100, so the distance is measured in
// three dimensions.
TEST_F(MemoryTest, ForgetsWhatIsMissingWithinSightOnly)
{
    struct Case
    {
        Ogre::Vector3 place;
        bool kept;
    };
    const Case cases[] = {
        {Ogre::Vector3(100, 0, 0), true},      // exactly at the sight range
        {Ogre::Vector3(99.99f, 0, 0), false},  // just inside
        {Ogre::Vector3(0, 150, 0), true},      // out of sight
        {Ogre::Vector3(60, 0, 80), true},      // at the range in three dimensions
    };
    for (const Case& c : cases)
    {
        // Each case uses a new entity, so it has its own identifier.
        TestEntity* e = valuable(c.place);
        body->percepts = {seen(e, c.place)};
        agent->processPercepts();
        ASSERT_EQ(agent->getMemory().size(), 1u);
        body->percepts.clear();
        agent->processPercepts();
        EXPECT_EQ(agent->getMemory().size(), c.kept ? 1u : 0u) << c.place;
        // Start the next case from an empty memory.
        body->setPos(Ogre::Vector3(200, 200, 0));
        // Seeing e about 1.4 away from the body moves its memory there. The next empty tick then
        // finds it missing within sight, which empties the memory whatever the case kept.
        body->percepts = {seen(e, Ogre::Vector3(199, 199, 0))};
        agent->processPercepts();
        body->percepts.clear();
        agent->processPercepts();
        body->setPos(Ogre::Vector3::ZERO);
        ASSERT_TRUE(agent->getMemory().empty());
    }
}

// Seeing a known percept again replaces its remembered position instead of adding a second entry.
// The order stays by identifier, so near at 20 comes before far at 160.
TEST_F(MemoryTest, SeenElsewhereEndsAtTheNewPlace)
{
    TestEntity* near = valuable(Ogre::Vector3(10, 0, 0));
    TestEntity* far = valuable(Ogre::Vector3(150, 0, 0));
    body->percepts = {seen(near, Ogre::Vector3(10, 0, 0)), seen(far, Ogre::Vector3(150, 0, 0))};
    agent->processPercepts();
    body->percepts = {seen(far, Ogre::Vector3(160, 0, 0)), seen(near, Ogre::Vector3(20, 0, 0))};
    agent->processPercepts();
    EXPECT_EQ(remembered(), (std::vector<Ogre::Vector3>{Ogre::Vector3(20, 0, 0), Ogre::Vector3(160, 0, 0)}));
}

// On the second tick, a is missing within sight and is forgotten, while c at distance 150 is kept.
// From (10,75,0), both b and c lie sqrt(100+5625) ≈ 75.7 away, so the empty tick forgets both.
TEST_F(MemoryTest, ForgettingEveryPerceptEmptiesTheMemory)
{
    TestEntity* a = valuable(Ogre::Vector3(10, 0, 0));
    TestEntity* b = valuable(Ogre::Vector3(20, 0, 0));
    TestEntity* c = valuable(Ogre::Vector3(0, 150, 0));
    body->percepts = {seen(a, a->getPos()), seen(b, b->getPos()), seen(c, c->getPos())};
    agent->processPercepts();
    body->percepts = {seen(b, b->getPos())};
    agent->processPercepts();
    EXPECT_EQ(remembered(), (std::vector<Ogre::Vector3>{Ogre::Vector3(20, 0, 0), Ogre::Vector3(0, 150, 0)}));
    body->percepts.clear();
    body->setPos(Ogre::Vector3(10, 75, 0));
    agent->processPercepts();
    EXPECT_TRUE(agent->getMemory().empty());
}

TEST_F(MemoryTest, AMissingSightRangeIsReportedOnceSomethingIsRemembered)
{
    body->removeVar("Property_Senses_Sight_Range");
    // The tick at 136 also runs without the range and must not throw. Only the third tick, which
    // starts with one percept remembered, is expected to throw.
    agent->processPercepts(); // empty memory: the range is not read
    TestEntity* e = valuable(Ogre::Vector3(10, 0, 0));
    body->percepts = {seen(e, e->getPos())};
    agent->processPercepts();
    // If nothing is thrown, FAIL marks the test failed. An exception of another type escapes and
    // is reported by GoogleTest.
    try
    {
        agent->processPercepts();
        FAIL();
    }
    catch (const Kel::KelExcep& ex)
    {
        EXPECT_STREQ(ex.what(), "required property missing: Property_Senses_Sight_Range");
    }
}

namespace
{
// The selectors are scored against a memory set built by hand, not against the agent's memory. The
// body stays at the origin with attack, defense and life 10.
class SelectorTest : public MemoryTest
{
protected:
    // A fighter has the combat face but no item face, and no greed value is written, so the greed
    // selector cannot pick it.
    TestEntity* fighter(const Ogre::Vector3& pos, Real glory, Real attack, Real defense, Real life)
    {
        objects.emplace_back(new TestEntity("monster", pos, TestFaces::TANGIBLE | TestFaces::COMBAT));
        TestEntity* e = objects.back().get();
        Kel::writeVar(*e, "Property_Value_Glory", glory);
        e->setAttack(attack);
        e->setDefense(defense);
        e->setCurrentLife(life);
        return e;
    }
    // The percept stores the entity's position at this moment. Moving the entity later does not
    // change the stored percept.
    void remember(TestEntity* e) { memory.insert(seen(e, e->getPos())); }

    std::set<Kel::Percept> memory;
    SelectBestGreed greed;
    SelectBestGlory glory;
};

// This is the state of a selector with no target. mValue stays at 1, so a candidate has to score
// strictly above 1 to be chosen.
void expectNoTarget(const Selector& s)
{
    EXPECT_EQ(s.mPos, Ogre::Vector3(Ogre::Math::NEG_INFINITY, Ogre::Math::NEG_INFINITY, Ogre::Math::NEG_INFINITY));
    EXPECT_EQ(s.mTarget, nullptr);
    EXPECT_EQ(s.mValue, 1.0f);
}
}

TEST_F(SelectorTest, NamesAndStartValues)
{
    SelectExplore explore;
    Selector base;
    EXPECT_EQ(base.name(), "base selector");
    EXPECT_EQ(explore.name(), "explore selector");
    EXPECT_EQ(greed.name(), "greed selector");
    EXPECT_EQ(glory.name(), "glory selector");
    expectNoTarget(explore);
    greed.findBest(memory, body);
    expectNoTarget(greed);
}

TEST_F(SelectorTest, AWeakerMonsterScoresByTheOdds)
{
    TestEntity* monster = fighter(Ogre::Vector3(30, 0, 0), 1.5f, 5, 5, 10);
    TestEntity* treasure = valuable(Ogre::Vector3(40, 0, 0), 1.1f, 0.0f);
    remember(monster);
    remember(treasure);
    monster->setPos(Ogre::Vector3(35, 0, 0)); // the current position counts
    glory.findBest(memory, body);
    EXPECT_EQ(glory.mTarget, monster);
    EXPECT_EQ(glory.mPos, Ogre::Vector3(35, 0, 0));
    const Real odds = 10.0f / 5.0f / 10.0f - 5.0f / 10.0f / 10.0f;
    EXPECT_EQ(glory.mValue, 1.5f * (1 + odds));
    EXPECT_NEAR(glory.mValue, 1.5 * 1.15, 1e-6);
    greed.findBest(memory, body);
    EXPECT_EQ(greed.mTarget, treasure);
    EXPECT_EQ(greed.mValue, 1.1f);
}

// The fighter under attack is expected to score zero for glory. The item worth exactly 1.0 does
// not beat the starting value of 1, so neither selector finds a target.
TEST_F(SelectorTest, ZeroScoresAndTies)
{
    TestEntity* inCombat = fighter(Ogre::Vector3(30, 0, 0), 5.0f, 5, 5, 10);
    TestEntity* opponent = fighter(Ogre::Vector3(31, 0, 0), 0.0f, 5, 5, 10);
    inCombat->triggerOnAttacked(opponent);
    TestEntity* exactlyOne = valuable(Ogre::Vector3(10, 0, 0), 1.0f);
    remember(inCombat);
    remember(exactlyOne);
    glory.findBest(memory, body);
    expectNoTarget(glory);
    greed.findBest(memory, body);
    expectNoTarget(greed);

    // The two items tie at 2.0. first was created earlier, so its identifier is lower, and it wins
    // even though second was remembered first.
    TestEntity* first = valuable(Ogre::Vector3(20, 0, 0), 2.0f);
    TestEntity* second = valuable(Ogre::Vector3(25, 0, 0), 2.0f);
    remember(second);
    remember(first);
    greed.findBest(memory, body);
    EXPECT_EQ(greed.mTarget, first);
}

TEST_F(SelectorTest, AnotherPassabilityScoresZero)
{
    // The world takes ownership of the wall. updatePathingMap rebuilds the grid so that the wall's
    // cell becomes impassable; behindWall stands in that same cell.
    TestEntity* wall = new TestEntity("wall", Ogre::Vector3(100, 100, 0), TestFaces::TANGIBLE);
    Kel::writeVar(*wall, "Property_Pathing_Impassable", true);
    Kel::World::get()->addEntity("wall", wall);
    Kel::World::get()->updatePathingMap();
    TestEntity* behindWall = valuable(Ogre::Vector3(100, 100, 0), 3.0f);
    remember(behindWall);
    greed.findBest(memory, body);
    expectNoTarget(greed);

    // From inside an impassable cell, only impassable cells are valid.
    body->setPos(Ogre::Vector3(101, 101, 0));
    // From the impassable cell, the item behind the wall is scored normally.
    greed.findBest(memory, body);
    EXPECT_EQ(greed.mTarget, behindWall);
}

TEST_F(SelectorTest, ExploreDrawsAPointOfTheBodysPassability)
{
    TestEntity* wall = new TestEntity("wall", Ogre::Vector3(100, 100, 0), TestFaces::TANGIBLE);
    Kel::writeVar(*wall, "Property_Pathing_Impassable", true);
    Kel::World::get()->addEntity("wall", wall);
    Kel::World::get()->updatePathingMap();
    const Kel::Pathfinder* pathing = Kel::World::get()->getPathing();
    SelectExplore explore;
    // These start values show what find changes and what it keeps. It clears mTarget and keeps
    // mValue.
    explore.mValue = 7.0f;
    explore.mTarget = body;

    // Seeding before find makes the drawn point repeatable; it is reproduced below.
    srand(5);
    explore.find(memory, body);
    EXPECT_TRUE(pathing->isPassable(explore.mPos));
    EXPECT_EQ(explore.mPos.z, 0.0f);
    EXPECT_EQ(explore.mTarget, nullptr);
    EXPECT_EQ(explore.mValue, 7.0f);

    // The same seed gives the same point: x is drawn before y.
    srand(5);
    // This maps rand() onto [-200, 200), given that rand stays below 2^31.
    const Real x = static_cast<Real>(-200.0L + 400.0L * rand() / 2147483648.0L);
    const Real y = static_cast<Real>(-200.0L + 400.0L * rand() / 2147483648.0L);
    // The check only holds when the first drawn pair is passable. Only then is it certain that
    // find kept that pair.
    if (pathing->isPassable(Ogre::Vector3(x, y, 0)))
    {
        EXPECT_EQ(explore.mPos, Ogre::Vector3(x, y, 0));
    }

    // With the body inside the wall's cell, each drawn point must be impassable and stay within
    // the x bounds.
    body->setPos(Ogre::Vector3(101, 101, 0));
    for (int i = 0; i < 5; ++i)
    {
        explore.find(memory, body);
        EXPECT_FALSE(pathing->isPassable(explore.mPos));
        EXPECT_GE(explore.mPos.x, -200.0f);
        EXPECT_LE(explore.mPos.x, 200.0f);
    }
}
