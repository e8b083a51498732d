// The truth rules of the state and goal symbols.

#include <memory>

#include <gtest/gtest.h>

#include "selectors.h"
#include "symbols.h"
#include "tests/support/agent_world_test.h"
#include "tests/support/test_entities.h"

namespace
{
// The body and every object stand at (100, 0, 0), so a selector point there is "at" both the body
// and any target.
class SymbolTest : public AgentWorldTest
{
protected:
    void SetUp() override
    {
        AgentWorldTest::SetUp();
        body = addBody("body", Ogre::Vector3(100, 0, 0));
    }
    // Each call makes a new tangible entity named "object" at the body's point and keeps it alive
    // until the test ends, so earlier targets stay valid.
    TestEntity* object(unsigned faces)
    {
        objects.emplace_back(new TestEntity("object", Ogre::Vector3(100, 0, 0), faces | TestFaces::TANGIBLE));
        return objects.back().get();
    }
    AgentBody* body = nullptr;
    Selector selector;
    std::set<Kel::Percept> memory;
    std::vector<std::unique_ptr<TestEntity> > objects;
};
}

TEST_F(SymbolTest, NamesAndStartValues)
{
    SelectBestGreed greed;
    // Shared pointers made for the concrete class delete each symbol as that class.
    struct Case
    {
        std::shared_ptr<Symbol> symbol;
        const char* name;
        bool value;
    };
    // Only the don't-know symbol starts true; every name ends with its selector's name where it
    // has one.
    Case cases[] = {
        {std::shared_ptr<Symbol>(new StateSymbolKnowSelect(&greed)), "know select (greed selector)", false},
        {std::shared_ptr<Symbol>(new StateSymbolDontKnowSelect(&greed)), "dont know select (greed selector)", true},
        {std::shared_ptr<Symbol>(new StateSymbolAtSelect(&greed)), "at select (greed selector)", false},
        {std::shared_ptr<Symbol>(new StateSymbolAtMonsterSelect(&greed)), "at monster select (greed selector)", false},
        {std::shared_ptr<Symbol>(new StateSymbolAtItemSelect(&greed)), "at item select (greed selector)", false},
        {std::shared_ptr<Symbol>(new StateSymbolDying()), "dying", false},
        {std::shared_ptr<Symbol>(new StateSymbolNotSafe()), "not safe", false},
        {std::shared_ptr<Symbol>(new GoalSymbolSelect(&greed, 2.0f)), "goal select (greed selector)", false},
        {std::shared_ptr<Symbol>(new GoalSymbolAlive()), "alive goal", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.symbol->mName, c.name);
        EXPECT_EQ(c.symbol->mValue, c.value) << c.name;
        // Only goal symbols carry a strength, and it starts at 1 whatever weight the constructor
        // gets.
        if (const GoalSymbol* g = dynamic_cast<const GoalSymbol*>(c.symbol.get()))
        {
            EXPECT_EQ(g->mStrength, 1.0f);
        }
    }
}

TEST_F(SymbolTest, TargetAndPlaceRules)
{
    StateSymbolKnowSelect know(&selector);
    StateSymbolDontKnowSelect dontKnow(&selector);
    StateSymbolAtSelect at(&selector);
    StateSymbolAtMonsterSelect atMonster(&selector);
    StateSymbolAtItemSelect atItem(&selector);
    Symbol* all[] = {&know, &dontKnow, &at, &atMonster, &atItem};
    // All five symbols read the same selector, so one update shows how they relate for a single
    // state.
    auto updateAll = [&]() {
        for (Symbol* s : all)
            s->update(memory, body);
    };

    struct Case
    {
        const char* what;
        unsigned targetFaces; // NONE: no target
        Ogre::Vector3 pos;
        bool know, dontKnow, at, atMonster, atItem;
    };
    // A z offset of 0.0001 is expected to count as elsewhere. "At" needs only the point, while
    // at-monster and at-item also need a target with the combat or item face.
    const Case cases[] = {
        {"no target, elsewhere", TestFaces::NONE, Ogre::Vector3(100, 0, 0.0001f), false, true, false, false, false},
        {"no target, at the point", TestFaces::NONE, Ogre::Vector3(100, 0, 0), false, true, true, false, false},
        {"a treasure, elsewhere", TestFaces::ITEM, Ogre::Vector3(100, 0, 0.0001f), true, false, false, false, false},
        {"a treasure, at it", TestFaces::ITEM, Ogre::Vector3(100, 0, 0), true, false, true, false, true},
        {"a monster, at it", TestFaces::COMBAT, Ogre::Vector3(100, 0, 0), true, false, true, true, false},
    };
    for (const Case& c : cases)
    {
        selector.mTarget = c.targetFaces == TestFaces::NONE ? nullptr : object(c.targetFaces);
        selector.mPos = c.pos;
        updateAll();
        EXPECT_EQ(know.mValue, c.know) << c.what;
        EXPECT_EQ(dontKnow.mValue, c.dontKnow) << c.what;
        EXPECT_EQ(at.mValue, c.at) << c.what;
        EXPECT_EQ(atMonster.mValue, c.atMonster) << c.what;
        EXPECT_EQ(atItem.mValue, c.atItem) << c.what;
    }

    // A selector at minus infinity on every axis is never reached.
    selector.reset();
    updateAll();
    EXPECT_FALSE(at.mValue);
}

TEST_F(SymbolTest, DyingBelowHalfLife)
{
    StateSymbolDying dying;
    // The test expects 5.0 not to count as dying and 4.9 to count, so the cut lies strictly below
    // 5.
    body->setCurrentLife(5.0f);
    dying.update(memory, body);
    EXPECT_FALSE(dying.mValue);
    body->setCurrentLife(4.9f);
    dying.update(memory, body);
    EXPECT_TRUE(dying.mValue);

    // A body without a combat face leaves the value as it was.
    std::unique_ptr<TestEntity> bare(new TestEntity("bare", Ogre::Vector3::ZERO, TestFaces::SMART));
    // This entity has only the smart face.
    dying.update(memory, bare.get());
    EXPECT_TRUE(dying.mValue);
}

TEST_F(SymbolTest, NotSafeWhenAnyFighterIsSeenNow)
{
    StateSymbolNotSafe notSafe;
    notSafe.update(memory, body);
    EXPECT_FALSE(notSafe.mValue);
    TestEntity* treasure = object(TestFaces::ITEM);
    TestEntity* monster = object(TestFaces::COMBAT);
    // A percept is built from an identifier, the entity, its position and the sense. A seen
    // treasure does not make the body unsafe.
    body->percepts = {Kel::Percept(1, treasure, treasure->getPos(), "Sight")};
    notSafe.update(memory, body);
    EXPECT_FALSE(notSafe.mValue);
    body->percepts.push_back(Kel::Percept(2, monster, monster->getPos(), "Sight"));
    notSafe.update(memory, body);
    EXPECT_TRUE(notSafe.mValue);
    // With the percepts cleared the value goes back to false, so it follows what is seen now and
    // not the memory set.
    body->percepts.clear();
    notSafe.update(memory, body);
    EXPECT_FALSE(notSafe.mValue);
}

TEST_F(SymbolTest, GoalsAreNeverReachedAndWeighTheirSelector)
{
    GoalSymbolSelect goal(&selector, 10.0f);
    GoalSymbolAlive alive;
    // Both values are set true first to show that update forces them back to false.
    goal.mValue = true;
    alive.mValue = true;
    // The expected strength is the weight times the selector's value: 10 × 1.725 = 17.25.
    selector.mValue = 1.5f * 1.15f;
    goal.update(memory, body);
    alive.update(memory, body);
    EXPECT_FALSE(goal.mValue);
    EXPECT_FALSE(alive.mValue);
    EXPECT_EQ(goal.mStrength, 10.0f * (1.5f * 1.15f));
    // After a reset the test expects the strength to be exactly the weight, 10.
    selector.reset();
    goal.update(memory, body);
    EXPECT_EQ(goal.mStrength, 10.0f);

    // A zero weight gives zero strength whatever the selector holds.
    GoalSymbolSelect unweighted(&selector, 0.0f);
    unweighted.update(memory, body);
    EXPECT_EQ(unweighted.mStrength, 0.0f);
}
