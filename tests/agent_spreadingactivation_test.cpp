// The agent's network, its first decision and the decision step's
// replanning conditions.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "agent_spreadingactivation.h"
#include "kelengine/kel_e_order.h"
#include "tests/support/agent_world_test.h"

namespace
{
// Names in the order getSymbols returns them; indices 5 and 11 are the two goal symbols that the
// goal-factor test reads.
const char* const SYMBOL_NAMES[] = {
    "know select (glory selector)", "dont know select (glory selector)", "at select (glory selector)",
    "at monster select (glory selector)", "at item select (glory selector)", "goal select (glory selector)",
    "know select (greed selector)", "dont know select (greed selector)", "at select (greed selector)",
    "at monster select (greed selector)", "at item select (greed selector)", "goal select (greed selector)",
    "dying", "not safe", "alive goal", "at select (explore selector)"};
// Index 7, the explore move, is the module that the first decision picks and that the last test
// blocks.
const char* const MODULE_NAMES[] = {
    "move select (glory selector)", "fight select (glory selector)", "pickup select (glory selector)",
    "move select (greed selector)", "fight select (greed selector)", "pickup select (greed selector)",
    "flee", "move select (explore selector)", "explore"};

// One activation per module, in getModules order, matching MODULE_NAMES.
std::vector<Real> activations(const AgentSpreading& agent)
{
    std::vector<Real> result;
    for (const auto& m : agent.getModules())
        result.push_back(m->mActivation);
    return result;
}

// Runs a walk order tick by tick until it is done.
void finishOrder(Kel::OrderPtr order)
{
    // Each step moves the tick 100000 past the current end before executing; the cap of 1000 steps
    // bounds the loop, and the assertion fails if the order is still running.
    for (int tick = 0; tick < 1000 && !order->isDone(); ++tick)
    {
        Kel::Tick::setCurrent(Kel::Tick::end() + 100000);
        order->execute();
    }
    ASSERT_TRUE(order->isDone());
}

class AgentTest : public AgentWorldTest
{
protected:
    void SetUp() override
    {
        AgentWorldTest::SetUp();
        body = addBody("body", Ogre::Vector3(5, 5, 0));
        agent = new AgentSpreading(body);
        // The body holds the agent through AgentPtr, while the fixture keeps raw pointers to both.
        body->setAgent(AgentPtr(agent));
    }
    AgentBody* body = nullptr;
    AgentSpreading* agent = nullptr;
};
}

TEST_F(AgentTest, ANewAgentHoldsTheNetworkInItsOrder)
{
    ASSERT_EQ(agent->getSymbols().size(), 16u);
    ASSERT_EQ(agent->getModules().size(), 9u);
    EXPECT_EQ(agent->getNodes().size(), 25u);
    int i = 0;
    for (const auto& s : agent->getSymbols())
    {
        EXPECT_EQ(s->mName, SYMBOL_NAMES[i]);
        // Only the two "dont know select" symbols, indices 1 and 7, start true.
        EXPECT_EQ(s->mValue, i == 1 || i == 7) << s->mName;
        ++i;
    }
    i = 0;
    for (const auto& m : agent->getModules())
    {
        EXPECT_EQ(m->mName, MODULE_NAMES[i++]);
        EXPECT_EQ(m->mActivation, 0);
    }
    // Nodes follow the construction order: five symbols, three modules, a goal, ...
    const char* const nodeOrder = "SSSSSMMMSSSSSSMMMSSSMSSMM";
    i = 0;
    for (const auto& n : agent->getNodes())
        EXPECT_EQ(n->mContent->type() == "symbol" ? 'S' : 'M', nodeOrder[i++]);
    // 1.1111112 is the float nearest 1/0.9, so one multiplication by 0.9 gives the threshold 1.0
    // used by the first pass.
    EXPECT_EQ(agent->getThreshold(), 1.1111112f);
    EXPECT_FALSE(agent->getCurrent());
    EXPECT_TRUE(agent->getMemory().empty());
}

TEST_F(AgentTest, CountersAfterTheTwentyFiveEdges)
{
    struct Expected
    {
        int inTrue, outTrue;
    };
    // Totals: the symbols take 12 true in-edges and give 13, and the modules take 13 and give 12,
    // so each of the 25 edges is counted once as out and once as in.
    const Expected symbols[16] = {{1, 1}, {0, 0}, {1, 2}, {0, 1}, {0, 1}, {2, 0}, {1, 1}, {0, 0},
                                  {1, 2}, {0, 1}, {0, 1}, {2, 0}, {2, 1}, {0, 1}, {1, 0}, {1, 1}};
    const Expected modules[9] = {{1, 1}, {2, 2}, {2, 1}, {1, 1}, {2, 2}, {2, 1}, {2, 1}, {0, 1}, {1, 2}};
    int i = 0, edges = 0;
    for (const auto& s : agent->getSymbols())
    {
        EXPECT_EQ(s->mNode->mInTrue, symbols[i].inTrue) << s->mName;
        EXPECT_EQ(s->mNode->mOutTrue, symbols[i].outTrue) << s->mName;
        EXPECT_EQ(s->mNode->mInFalse + s->mNode->mOutFalse, 0);
        edges += static_cast<int>(s->mNode->size());
        ++i;
    }
    i = 0;
    for (const auto& m : agent->getModules())
    {
        EXPECT_EQ(m->mNode->mInTrue, modules[i].inTrue) << m->mName;
        EXPECT_EQ(m->mNode->mOutTrue, modules[i].outTrue) << m->mName;
        EXPECT_EQ(m->mNode->mInFalse + m->mNode->mOutFalse, 0);
        edges += static_cast<int>(m->mNode->size());
        ++i;
    }
    // Each edge appears in the size of both of its end nodes, so the sizes sum to 2 × 25 = 50.
    EXPECT_EQ(edges, 50);
}

TEST_F(AgentTest, TheFirstPassOfANewAgent)
{
    agent->spreadActivation();
    // These add up to 9.0; flee holds the most, 2.25, yet nothing is picked at threshold 1.0, so
    // activation alone does not decide the pick.
    const std::vector<Real> expected = {0.75f, 0.9375f, 1.3125f, 0.75f, 0.9375f, 1.3125f, 2.25f, 0.0f, 0.75f};
    EXPECT_EQ(activations(*agent), expected);
    agent->setThreshold(1.0f);
    EXPECT_FALSE(agent->pickNextAction());
    EXPECT_FALSE(agent->getCurrent());
}

TEST_F(AgentTest, TheFirstDecisionPassByPass)
{
    // The decision loop taken apart: nothing wins at 1.0 nor at 0.9 to the
    // first to fifth power; the seventh pass picks the explore walk.
    Real threshold = 1.1111112f;
    for (int pass = 1; pass <= 7; ++pass)
    {
        // Pass 1 runs at 1.0, pass 6 at 0.9^5 ≈ 0.590 and pass 7 at 0.9^6 ≈ 0.531, where the
        // explore move, near 0.58 when picked, wins.
        threshold = static_cast<Real>(threshold * 0.9);
        agent->setThreshold(threshold);
        agent->spreadActivation();
        Real sum = 0;
        for (Real a : activations(*agent))
            sum += a;
        // The total stays at 9.0 on every pass.
        EXPECT_NEAR(sum, 9.0f, 1e-5f);
        EXPECT_EQ(agent->pickNextAction(), pass == 7) << "pass " << pass;
    }
    ASSERT_TRUE(agent->getCurrent());
    EXPECT_EQ(agent->getCurrent()->mName, "move select (explore selector)");
    EXPECT_NEAR(agent->getCurrent()->mActivation, 0.58f, 0.01f);
}

TEST_F(AgentTest, TheFirstDecisionWalksTowardsTheFirstWaypoint)
{
    // The seed fixes the exploration point drawn during the update.
    srand(7);
    agent->update();
    // update runs the same seven passes, then restores the starting threshold and clears the
    // winner's activation.
    EXPECT_EQ(agent->getLastPassCount(), 7u);
    ASSERT_TRUE(agent->getCurrent());
    EXPECT_EQ(agent->getCurrent()->mName, "move select (explore selector)");
    EXPECT_EQ(agent->getCurrent()->mActivation, 0);
    EXPECT_EQ(agent->getThreshold(), 1.1111112f);

    const Ogre::Vector3 goal = agent->getExploreSelector().mPos;
    Kel::Pathfinder::Path* planned = Kel::World::get()->getPathing()->getPathTo(goal, body->getPos());
    ASSERT_GT(planned->size(), 1u);
    const Ogre::Vector3 firstWaypoint = planned->front();
    // The walker's path is the planned path without its first waypoint, which went into the body's
    // walk order.
    planned->pop_front();
    const auto* walker = dynamic_cast<const CompetencePathWalker*>(agent->getCurrent().get());
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(*walker->getPath(), *planned);
    delete planned;

    Kel::OrderPtr order = body->getCurrentOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->type, "Movement_Walk");
    finishOrder(order);
    EXPECT_EQ(body->getPos(), firstWaypoint);
}

TEST_F(AgentTest, ReplanningWaitsForTheModuleAndTheBodysOrder)
{
    srand(3);
    agent->update();
    auto module = agent->getCurrent();
    const auto* walker = dynamic_cast<const CompetencePathWalker*>(module.get());
    ASSERT_NE(walker, nullptr);
    const Ogre::Vector3 goal = agent->getExploreSelector().mPos;
    const size_t waypoints = walker->getPath()->size();
    ASSERT_GE(waypoints, 1u);

    // Module at work, order running: only the memory is updated.
    Kel::OrderPtr order = body->getCurrentOrder();
    // An update while the module works and the order runs keeps both the order and the path
    // length.
    agent->update();
    EXPECT_EQ(body->getCurrentOrder(), order);
    EXPECT_EQ(walker->getPath()->size(), waypoints);

    // Walk waypoint by waypoint: each finished order brings the next one,
    // without any selector running.
    for (size_t left = waypoints; left > 0; --left)
    {
        finishOrder(body->getCurrentOrder());
        agent->update();
        EXPECT_EQ(agent->getCurrent(), module);
        EXPECT_EQ(agent->getExploreSelector().mPos, goal);
        // Each finished order makes the next update hand out the next waypoint: the path shrinks
        // by one while the module and the goal stay.
        EXPECT_EQ(walker->getPath()->size(), left - 1);
    }

    // The module is done but the body's last walk still runs: no replanning.
    ASSERT_TRUE(module->isDone());
    order = body->getCurrentOrder();
    ASSERT_FALSE(order->isDone());
    agent->update();
    EXPECT_EQ(body->getCurrentOrder(), order);
    EXPECT_EQ(agent->getExploreSelector().mPos, goal);

    // Once it is done the agent replans: a new exploration point is drawn.
    finishOrder(order);
    EXPECT_EQ(body->getPos(), goal);
    agent->update();
    // A new point differing from the old goal, and a nonzero pass count, show that a decision took
    // place.
    EXPECT_NE(agent->getExploreSelector().mPos, goal);
    EXPECT_GT(agent->getLastPassCount(), 0u);
}

TEST_F(AgentTest, AFinishedOrderWithoutAModuleLeadsToReplanning)
{
    // A body that carries an order from elsewhere delays the first decision.
    Kel::OrderPtr foreign(new Kel::OrderWalk(body, Ogre::Vector3(6, 5, 0)));
    body->setNextOrder(foreign);
    srand(3);
    agent->update();
    // While the foreign order runs, update makes no decision; once it is done, update picks a
    // module and gives the body a new order.
    EXPECT_FALSE(agent->getCurrent());
    EXPECT_EQ(body->getCurrentOrder(), foreign);
    finishOrder(foreign);
    agent->update();
    ASSERT_TRUE(agent->getCurrent());
    EXPECT_NE(body->getCurrentOrder(), foreign);
}

TEST_F(AgentTest, GoalFactorsWeighTheTwoGoals)
{
    AgentBody* other = addBody("other", Ogre::Vector3(5, 5, 0));
    // Factors 0 and 10 become the strengths of the glory and greed goal symbols, indices 5 and 11.
    AgentSpreading* weighted = new AgentSpreading(other, 0.0f, 10.0f);
    other->setAgent(AgentPtr(weighted));
    weighted->generateNetwork();
    auto symbol = [](const AgentSpreading* a, int index) {
        auto s = a->getSymbols().begin();
        std::advance(s, index);
        return static_cast<GoalSymbol*>(s->get());
    };
    EXPECT_EQ(symbol(weighted, 5)->mStrength, 0.0f);
    EXPECT_EQ(symbol(weighted, 11)->mStrength, 10.0f);

    // A zero-weighted goal feeds nothing: the glory fighter and picker get
    // only what their preconditions give, less than their greed twins.
    weighted->spreadActivation();
    const std::vector<Real> a = activations(*weighted);
    EXPECT_EQ(a[1], a[2]);
    EXPECT_LT(a[1], a[4]);
}

TEST_F(AgentTest, FactorsOfOneBehaveAsThePlainAgent)
{
    AgentBody* other = addBody("other", Ogre::Vector3(5, 5, 0));
    AgentSpreading* weighted = new AgentSpreading(other, 1.0f, 1.0f);
    other->setAgent(AgentPtr(weighted));
    for (int step = 0; step < 3; ++step)
    {
        // Reseeding before each agent's update makes both draw the same random numbers, so factors
        // of 1.0 must give identical activations, pass counts, picks and exploration points.
        srand(11 + step);
        agent->update();
        srand(11 + step);
        weighted->update();
        EXPECT_EQ(activations(*agent), activations(*weighted));
        EXPECT_EQ(agent->getLastPassCount(), weighted->getLastPassCount());
        EXPECT_EQ(agent->getCurrent()->mName, weighted->getCurrent()->mName);
        EXPECT_EQ(agent->getExploreSelector().mPos, weighted->getExploreSelector().mPos);
        finishOrder(body->getCurrentOrder());
        finishOrder(other->getCurrentOrder());
    }
}

TEST_F(AgentTest, ANetworkInWhichNothingCanWinEndsTheDecisionEmptyHanded)
{
    // A never-true precondition on the explore walk leaves no executable module.
    boost::shared_ptr<Symbol> never(new GoalSymbolAlive());
    // The symbol is added to the network, then linked to module 7, the explore move, the only
    // module the earlier tests see picked.
    agent->insert(never);
    auto moveExplore = agent->getModules().begin();
    std::advance(moveExplore, 7);
    agent->insert(never, *moveExplore, true);

    srand(3);
    agent->update();
    EXPECT_FALSE(agent->getCurrent());
    EXPECT_FALSE(body->getCurrentOrder());
    EXPECT_EQ(agent->getThreshold(), 1.1111112f);
    // Passes go on without a winner for roughly a thousand rounds before the decision gives up,
    // and the threshold is still restored.
    EXPECT_GT(agent->getLastPassCount(), 900u);
    EXPECT_LT(agent->getLastPassCount(), 1100u);
}
