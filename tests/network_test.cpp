// Spreading activation and action selection on small networks, including
// the delete-list edges that the agent's own network never holds.

#include <gtest/gtest.h>

#include "competences.h"
#include "network.h"
#include "symbols.h"

namespace
{
typedef boost::shared_ptr<Symbol> SymbolPtr;
typedef boost::shared_ptr<CompetenceModuleTemplate> ModulePtr;

// Each test module is a CompetenceExplore; the tests use only its activation, its snapshot and its
// edges.
ModulePtr module()
{
    return ModulePtr(new CompetenceExplore(0));
}
// A StateSymbolDying whose truth value is set directly, standing in the tests for any state
// symbol.
SymbolPtr state(bool value)
{
    SymbolPtr s(new StateSymbolDying());
    s->mValue = value;
    return s;
}
boost::shared_ptr<GoalSymbol> goal(bool value, Real strength)
{
    boost::shared_ptr<GoalSymbol> g(new GoalSymbolAlive());
    g->mValue = value;
    g->mStrength = strength;
    return g;
}
// Snapshots the activations as a pass does before the module rules run.
void snapshot(BehaviourNetwork& net)
{
    for (const auto& m : net.getModules())
        m->mSnapshot = m->mActivation;
}
}

TEST(StateSymbolRule, AFalseSymbolFeedsAsMuchAsATrueOne)
{
    for (bool value : {true, false})
    {
        BehaviourNetwork net;
        SymbolPtr s = state(value);
        ModulePtr m = module();
        net.insert(s);
        net.insert(m);
        net.insert(s, m, true);
        // Each call adds 1 to the module's activation whatever the symbol's value, and activations
        // accumulate across calls rather than being reset.
        s->spreadEnergy();
        EXPECT_EQ(m->mActivation, 1.0f);
        s->spreadEnergy();
        EXPECT_EQ(m->mActivation, 2.0f);
    }
}

TEST(StateSymbolRule, SharesDivideByBothCounters)
{
    BehaviourNetwork net;
    SymbolPtr s = state(false), t = state(false);
    ModulePtr a = module(), b = module();
    net.insert(s);
    net.insert(t);
    net.insert(a);
    net.insert(b);
    net.insert(s, a, true);
    net.insert(s, b, true);
    net.insert(t, b, true);
    // The 1 that s spreads is divided by s's two successors and then by each module's number of
    // preconditions, which is one for a and two for b.
    s->spreadEnergy();
    EXPECT_EQ(a->mActivation, 0.5f);  // 1 / 2 / 1
    EXPECT_EQ(b->mActivation, 0.25f); // 1 / 2 / 2
}

TEST(StateSymbolRule, AFalseEdgeCarriesNothingButStillGuardsTheModule)
{
    BehaviourNetwork net;
    SymbolPtr s = state(false);
    ModulePtr m = module();
    net.insert(s);
    net.insert(m);
    // A last argument of false makes this a precondition edge that carries no energy; the module
    // still needs s to be true before it can run.
    net.insert(s, m, false);
    s->spreadEnergy();
    EXPECT_EQ(m->mActivation, 0.0f);
    EXPECT_FALSE(m->executable());
    s->mValue = true;
    EXPECT_TRUE(m->executable());
}

TEST(GoalSymbolRule, AnUnreachedGoalFeedsItsAchievers)
{
    // Strength 1.0, two achievers, each with an add list of two symbols:
    // 2 x 1.0 / 2 / 2 = 0.5 each.
    BehaviourNetwork net;
    auto g = goal(false, 1.0f);
    SymbolPtr other1 = state(false), other2 = state(false);
    ModulePtr a = module(), b = module();
    net.insert(g);
    net.insert(other1);
    net.insert(other2);
    net.insert(a);
    net.insert(b);
    net.insert(a, g, true);
    net.insert(a, other1, true);
    net.insert(b, g, true);
    net.insert(b, other2, true);
    g->spreadEnergy();
    EXPECT_EQ(a->mActivation, 0.5f);
    EXPECT_EQ(b->mActivation, 0.5f);

    // A reached goal feeds nothing along add-list edges.
    g->mValue = true;
    // With the goal now true nothing more is added, so a stays at its earlier 0.5.
    g->spreadEnergy();
    EXPECT_EQ(a->mActivation, 0.5f);
}

TEST(GoalSymbolRule, AReachedGoalHoldsBackTheModulesThatWouldUndoIt)
{
    BehaviourNetwork net;
    auto g = goal(true, 3.0f);
    ModulePtr undoer = module(), other = module();
    net.insert(g);
    net.insert(undoer);
    net.insert(other);
    // Module-to-goal edges with false form the delete list: each of these modules would make g
    // false.
    net.insert(undoer, g, false);
    net.insert(other, g, false);
    // A reached goal takes its strength of 3, shared by two deleters and one delete-list entry,
    // from each deleter. Once g is false it takes nothing, so undoer stays at -1.5.
    g->spreadEnergy();
    EXPECT_EQ(undoer->mActivation, -1.5f); // 3 / 2 / 1
    g->mValue = false;
    g->spreadEnergy();
    EXPECT_EQ(undoer->mActivation, -1.5f);
}

TEST(ModuleRules, ForwardOnlyFromExecutableModules)
{
    // x adds p, which y needs; x's own precondition q decides executability.
    BehaviourNetwork net;
    SymbolPtr q = state(true), p = state(false);
    ModulePtr x = module(), y = module();
    net.insert(q);
    net.insert(p);
    net.insert(x);
    net.insert(y);
    net.insert(q, x, true);
    net.insert(x, p, true);
    net.insert(p, y, true);
    x->mActivation = 4.0f;
    // The module rules read mSnapshot, so the activation must be copied there first, as a
    // spreading pass does.
    snapshot(net);
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 2.0f); // 4 / 2 / 1 / 1

    q->mValue = false;
    y->mActivation = 0;
    // Without a new snapshot x still holds 4, yet with q false x cannot run and forwards nothing
    // to y.
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 0.0f);
}

TEST(ModuleRules, BackwardAlsoFromModulesThatCannotRun)
{
    // y would make x's missing precondition p true; x's other precondition
    // is false, so x is not executable.
    BehaviourNetwork net;
    SymbolPtr p = state(false), blocked = state(false);
    ModulePtr x = module(), y = module();
    net.insert(p);
    net.insert(blocked);
    net.insert(x);
    net.insert(y);
    net.insert(p, x, true);
    net.insert(blocked, x, true);
    net.insert(y, p, true);
    x->mActivation = 3.0f;
    snapshot(net);
    // x cannot run because blocked is false, yet it still passes its whole snapshot of 3 back to
    // y, which would add the missing p. Once p is true it is no longer missing, and y gains
    // nothing more.
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 3.0f); // 3 / 1 / 1
    p->mValue = true;
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 3.0f);
}

TEST(ModuleRules, ConflictHoldsBackAModuleThatWouldFalsifyAPrecondition)
{
    // x needs p (true); y would delete p.
    BehaviourNetwork net;
    SymbolPtr p = state(true), q = state(true);
    ModulePtr x = module(), y = module();
    net.insert(p);
    net.insert(q);
    net.insert(x);
    net.insert(y);
    net.insert(p, x, true);
    net.insert(y, p, false);
    x->mActivation = 2.0f;
    y->mActivation = 1.0f;
    snapshot(net);
    // x can run and needs p, which y would delete, so y loses x's snapshot of 2, halved.
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 0.0f); // 1 - 2 / 2 / 1 / 1

    // A stronger y whose true precondition q x would itself delete is spared.
    net.insert(q, y, true);
    net.insert(x, q, false);
    y->mActivation = 5.0f;
    snapshot(net);
    // y's snapshot of 5 exceeds x's 2, and x would itself delete y's true precondition q, so y is
    // spared.
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 5.0f);

    // Equally strong is not stronger: held back again.
    y->mActivation = 2.0f;
    snapshot(net);
    x->spreadEnergy();
    EXPECT_EQ(y->mActivation, 1.0f); // 2 - 2 / 2 / 1 / 1
}

TEST(SpreadingPass, ScalesTheActivationsToMeanOne)
{
    BehaviourNetwork net;
    SymbolPtr s = state(false);
    ModulePtr a = module(), b = module(), c = module();
    net.insert(s);
    net.insert(a);
    net.insert(b);
    net.insert(c);
    net.insert(s, a, true);
    // A pass snapshots first, then spreads, then scales all activations to a mean of 1. Here a
    // gets 1 from s; the total of 1 over three modules gives a factor of 3, so a = 3. In the
    // second pass a reaches 3 + 1 = 4, the mean becomes 4/3, and scaling brings a back to 3.
    net.spreadActivation();
    EXPECT_EQ(a->mActivation, 3.0f);
    EXPECT_EQ(b->mActivation, 0.0f);
    EXPECT_EQ(a->mSnapshot, 0.0f);
    net.spreadActivation();
    EXPECT_EQ(a->mSnapshot, 3.0f);
    EXPECT_EQ(a->mActivation, 3.0f);
}

class PickTest : public testing::Test
{
protected:
    // guard stays false and is a's only precondition, so a can never run. The threshold is 1.
    PickTest() : guard(state(false)), a(module()), b(module()), c(module())
    {
        net.insert(guard);
        net.insert(a);
        net.insert(b);
        net.insert(c);
        net.insert(guard, a, true);
        net.setThreshold(1.0f);
    }
    BehaviourNetwork net;
    SymbolPtr guard;
    ModulePtr a, b, c;
};

TEST_F(PickTest, TheHighestExecutableAboveTheThresholdWinsEarliestOnTies)
{
    a->mActivation = 5.0f; // not executable
    b->mActivation = 2.0f;
    c->mActivation = 2.0f;
    // a has the highest activation but cannot run; b and c tie at 2, and b, inserted first, wins.
    EXPECT_TRUE(net.pickNextAction());
    EXPECT_EQ(net.getCurrent(), b);
}

TEST_F(PickTest, AnActivationEqualToTheThresholdDoesNotWin)
{
    b->mActivation = 1.0f;
    c->mActivation = 0.5f;
    // An activation must exceed the threshold strictly, so b at 1.0 loses; with no earlier pick,
    // getCurrent stays empty.
    EXPECT_FALSE(net.pickNextAction());
    EXPECT_FALSE(net.getCurrent());

    // A failed pick keeps the module picked before.
    c->mActivation = 1.5f;
    EXPECT_TRUE(net.pickNextAction());
    c->mActivation = 0.5f;
    EXPECT_FALSE(net.pickNextAction());
    EXPECT_EQ(net.getCurrent(), c);
}
