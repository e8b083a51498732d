// The competence modules: what each plans, orders and reports as done.

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "competences.h"
#include "kelengine/kel_e_order.h"
#include "selectors.h"
#include "tests/support/agent_world_test.h"
#include "tests/support/test_entities.h"

namespace
{
// Fixture on AgentWorldTest with one agent body and a plain Selector whose mPos and mTarget each
// test sets directly. Entities made by target() are owned by objects, so they last for the whole
// test.
class ModuleTest : public AgentWorldTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the body is added, and the body is placed at (5,5,0).
        AgentWorldTest::SetUp();
        body = addBody("body", Ogre::Vector3(5, 5, 0));
    }
    // Builds an entity at the body's own position. It always has TANGIBLE as well as the faces
    // asked for, and carries the given attack, defense and current life. The returned raw pointer
    // stays valid while objects holds the entity.
    TestEntity* target(unsigned faces, Real attack, Real defense, Real life)
    {
        objects.emplace_back(new TestEntity("target", body->getPos(), faces | TestFaces::TANGIBLE));
        TestEntity* e = objects.back().get();
        e->setAttack(attack);
        e->setDefense(defense);
        e->setCurrentLife(life);
        return e;
    }
    // The world's pathfinder, used to compute the path a competence is expected to hold.
    const Kel::Pathfinder* pathing() const { return Kel::World::get()->getPathing(); }

    AgentBody* body = nullptr;
    Selector selector;
    std::vector<std::unique_ptr<TestEntity> > objects;
};
}

// The selecting competences append the selector's name in parentheses to their own. Flee and
// explore have plain names.
TEST_F(ModuleTest, Names)
{
    SelectBestGlory glory;
    EXPECT_EQ(CompetenceMoveToSelect(body, &glory).mName, "move select (glory selector)");
    EXPECT_EQ(CompetenceFightSelect(body, &glory).mName, "fight select (glory selector)");
    EXPECT_EQ(CompetencePickUpSelect(body, &glory).mName, "pickup select (glory selector)");
    EXPECT_EQ(CompetenceFlee(body).mName, "flee");
    EXPECT_EQ(CompetenceExplore(body).mName, "explore");
}

// The target (8,2,0) lies in the body's own cell, so the plan holds a single waypoint. Activation
// resets mActivation to 0 whatever it was. isDone stays false until nextOrder has turned that
// waypoint into a walk order.
TEST_F(ModuleTest, MoveWithinTheOwnCellTakesOneWaypoint)
{
    CompetenceMoveToSelect move(body, &selector);
    selector.mPos = Ogre::Vector3(8, 2, 0);
    move.mActivation = 3.0f;
    move.activate();
    EXPECT_EQ(move.mActivation, 0.0f);
    ASSERT_EQ(move.getPath()->size(), 1u);
    EXPECT_FALSE(move.isDone());
    move.nextOrder();
    EXPECT_TRUE(move.isDone());
    Kel::OrderPtr order = body->getCurrentOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->type, "Movement_Walk");

    // With no waypoint left nextOrder hands out nothing.
    move.nextOrder();
    EXPECT_EQ(body->getCurrentOrder(), order);
}

// The expected path comes from getPathTo with the destination first and the start second. Each
// activation must give exactly what the pathfinder gives from the body's current position.
TEST_F(ModuleTest, MoveReplansFromWhereTheBodyStandsAtEachActivation)
{
    CompetenceMoveToSelect move(body, &selector);
    selector.mPos = Ogre::Vector3(150, -120, 0);
    move.activate();
    std::unique_ptr<Kel::Pathfinder::Path> first(pathing()->getPathTo(selector.mPos, body->getPos()));
    EXPECT_EQ(*move.getPath(), *first);
    const size_t waypoints = first->size();
    move.nextOrder();
    // Each nextOrder consumes one waypoint from the front of the held path.
    EXPECT_EQ(move.getPath()->size(), waypoints - 1);

    // After the body is moved, activating again replaces the rest of the old path with a fresh
    // plan from the new position.
    body->setPos(Ogre::Vector3(-100, 60, 0));
    move.activate();
    std::unique_ptr<Kel::Pathfinder::Path> second(pathing()->getPathTo(selector.mPos, body->getPos()));
    EXPECT_EQ(*move.getPath(), *second);
}

// Before the first activation no path exists. The move already counts as done, and nextOrder
// leaves the body without an order.
TEST_F(ModuleTest, AMoveNeverActivatedIsDoneAndOrdersNothing)
{
    CompetenceMoveToSelect move(body, &selector);
    EXPECT_TRUE(move.isDone());
    move.nextOrder();
    EXPECT_FALSE(body->getCurrentOrder());
}

// In each case a fresh fight issues one attack order and is then asked whether it is done. Equal
// odds count as done, so the fight goes on only while the body's odds are strictly better. The NaN
// life case is done because every comparison with NaN is false.
TEST_F(ModuleTest, FightGoesOnWhileTheOddsFavourTheBody)
{
    struct Case
    {
        Real attack, defense, life;
        bool done;
    };
    const Case cases[] = {
        {5, 5, 10, false},  // 10/5/10 = 0.2 > 5/10/10 = 0.05
        {50, 50, 10, true}, // 0.02 < 0.5
        {10, 10, 10, true}, // equal odds
        {5, 5, NAN, true},  // not a number
    };
    for (const Case& c : cases)
    {
        // Each case adds another entity to objects. Earlier monsters stay in the world, but the
        // selector points only at the latest one.
        TestEntity* monster = target(TestFaces::COMBAT, c.attack, c.defense, c.life);
        selector.mTarget = monster;
        CompetenceFightSelect fight(body, &selector);
        // The attack order and the opponent are set whether or not the fight then counts as done.
        fight.nextOrder();
        Kel::OrderPtr order = body->getCurrentOrder();
        ASSERT_TRUE(order);
        EXPECT_EQ(order->type, "Combat_Attack");
        EXPECT_EQ(body->getOpponent(), monster);
        EXPECT_EQ(fight.isDone(), c.done) << c.attack << " " << c.defense << " " << c.life;
    }
}

// A fight with no selected target is done. So is one whose owner is a SMART entity with no agent
// body.
TEST_F(ModuleTest, FightWithoutAnOpponentIsDone)
{
    CompetenceFightSelect fight(body, &selector);
    EXPECT_TRUE(fight.isDone());
    std::unique_ptr<TestEntity> bare(new TestEntity("bare", Ogre::Vector3::ZERO, TestFaces::SMART));
    CompetenceFightSelect bodiless(bare.get(), &selector);
    EXPECT_TRUE(bodiless.isDone());
}

// Pick-up counts as done right after activation, before any order is given. nextOrder still hands
// the body a Handling_PickUp order.
TEST_F(ModuleTest, PickUpOrdersThePickUpAndIsDoneAtOnce)
{
    selector.mTarget = target(TestFaces::ITEM, 0, 0, 0);
    CompetencePickUpSelect pickUp(body, &selector);
    pickUp.mActivation = 2.0f;
    pickUp.activate();
    EXPECT_EQ(pickUp.mActivation, 0.0f);
    EXPECT_TRUE(pickUp.isDone());
    pickUp.nextOrder();
    ASSERT_TRUE(body->getCurrentOrder());
    EXPECT_EQ(body->getCurrentOrder()->type, "Handling_PickUp");
}

TEST_F(ModuleTest, FleeDrawsANewPointAtEveryActivation)
{
    CompetenceFlee flee(body);
    // Seeding twice with 21 makes drawReachablePoint and the first activation draw from the same
    // random sequence, so their points match. The second activation goes on along the sequence and
    // lands elsewhere.
    srand(21);
    const Ogre::Vector3 firstPoint = drawReachablePoint(body);
    srand(21);
    flee.activate();
    EXPECT_EQ(flee.getPath()->back(), firstPoint);
    flee.activate();
    EXPECT_NE(flee.getPath()->back(), firstPoint);
    EXPECT_FALSE(flee.isDone());
    flee.nextOrder();
    EXPECT_EQ(body->getCurrentOrder()->type, "Movement_Walk");
}

// Explore gives no order of its own. The walk set beforehand stays the body's current order after
// nextOrder, and explore is done as soon as it is activated.
TEST_F(ModuleTest, ExploreLeavesTheBodysOrderAlone)
{
    Kel::OrderPtr order(new Kel::OrderWalk(body, Ogre::Vector3::ZERO));
    body->setNextOrder(order);
    CompetenceExplore explore(body);
    explore.mActivation = 1.0f;
    explore.activate();
    EXPECT_EQ(explore.mActivation, 0.0f);
    EXPECT_TRUE(explore.isDone());
    explore.nextOrder();
    EXPECT_EQ(body->getCurrentOrder(), order);
}
