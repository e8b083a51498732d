// The network graph: nodes, their edge lists and counters, and the insert,
// remove and look-up operations.

#include <gtest/gtest.h>

#include "competences.h"
#include "graph.h"
#include "network.h"
#include "symbols.h"

namespace
{
typedef boost::shared_ptr<Symbol> SymbolPtr;
typedef boost::shared_ptr<CompetenceModuleTemplate> ModulePtr;

// The four edge counters of a node, in the order a braced list gives them to expectCounters:
// incoming true, outgoing true, incoming false, outgoing false.
struct Counters
{
    int inTrue, outTrue, inFalse, outFalse;
};

// Compares all four counters with non-fatal checks, so one mismatch still reports the other three;
// {0, 1, 0, 0} means a single outgoing true edge.
void expectCounters(const Node* node, Counters c)
{
    EXPECT_EQ(node->mInTrue, c.inTrue);
    EXPECT_EQ(node->mOutTrue, c.outTrue);
    EXPECT_EQ(node->mInFalse, c.inFalse);
    EXPECT_EQ(node->mOutFalse, c.outFalse);
}

// Each test starts from a fresh network holding a state symbol, a competence module and a goal
// symbol, inserted as s, m, g with no edges; the tests below rely on that order.
class GraphTest : public testing::Test
{
protected:
    GraphTest() : s(new StateSymbolDying()), g(new GoalSymbolAlive()), m(new CompetenceExplore(0))
    {
        net.insert(s);
        net.insert(m);
        net.insert(g);
    }
    BehaviourNetwork net;
    SymbolPtr s;
    SymbolPtr g;
    ModulePtr m;
};
}

// Nodes are listed in insertion order whatever their kind, each element's mNode points back to it
// through mContent, and symbols and modules are also kept in lists of their own.
TEST_F(GraphTest, ElementsGetNodesInInsertionOrder)
{
    ASSERT_EQ(net.getNodes().size(), 3u);
    BehaviourNetwork::NodeList::const_iterator n = net.getNodes().begin();
    EXPECT_EQ(n->get(), s->mNode);
    EXPECT_EQ((++n)->get(), m->mNode);
    EXPECT_EQ((++n)->get(), g->mNode);
    EXPECT_EQ(s->mNode->mContent.get(), s.get());
    expectCounters(s->mNode, {0, 0, 0, 0});
    EXPECT_EQ(net.getSymbols().front(), s);
    EXPECT_EQ(net.getModules().front(), m);
}

TEST_F(GraphTest, EachEdgeFormRaisesOneCounterAtEachEnd)
{
    // An edge from s to m flagged true raises outTrue at the source and inTrue at the target; a
    // false flag raises outFalse and inFalse instead, as the third insert shows.
    net.insert(s, m, true);
    expectCounters(s->mNode, {0, 1, 0, 0});
    expectCounters(m->mNode, {1, 0, 0, 0});
    net.insert(m, g, true);
    expectCounters(m->mNode, {1, 1, 0, 0});
    expectCounters(g->mNode, {1, 0, 0, 0});
    net.insert(m, s, false);
    expectCounters(m->mNode, {1, 1, 0, 1});
    expectCounters(s->mNode, {0, 1, 1, 0});

    // Both ends hold a copy of every edge, in insertion order.
    const Edge first(s->mNode, m->mNode, true);
    ASSERT_EQ(s->mNode->size(), 2u);
    EXPECT_TRUE(s->mNode->front() == first);
    ASSERT_EQ(m->mNode->size(), 3u);
    EXPECT_TRUE(m->mNode->front() == first);
    EXPECT_TRUE(m->mNode->back() == Edge(m->mNode, s->mNode, false));
}

// Nothing de-duplicates: the same edge inserted twice gives two copies at each end and doubled
// counters.
TEST_F(GraphTest, AnEdgeInsertedTwiceIsHeldAndCountedTwice)
{
    net.insert(s, m, true);
    net.insert(s, m, true);
    EXPECT_EQ(s->mNode->size(), 2u);
    EXPECT_EQ(m->mNode->size(), 2u);
    expectCounters(s->mNode, {0, 2, 0, 0});
    expectCounters(m->mNode, {2, 0, 0, 0});
}

TEST_F(GraphTest, AnEndInAnotherNetworkIsNotRecorded)
{
    BehaviourNetwork other;
    SymbolPtr foreignSymbol(new StateSymbolNotSafe());
    ModulePtr foreignModule(new CompetenceExplore(0));
    other.insert(foreignSymbol);
    other.insert(foreignModule);

    // Only the end that belongs to net records the edge; the foreign symbol's node, owned by the
    // other network, gets neither a copy nor a counter, in either direction.
    net.insert(foreignSymbol, m, true);
    expectCounters(m->mNode, {1, 0, 0, 0});
    EXPECT_EQ(m->mNode->size(), 1u);
    EXPECT_TRUE(foreignSymbol->mNode->empty());

    net.insert(m, foreignSymbol, true);
    expectCounters(m->mNode, {1, 1, 0, 0});
    EXPECT_TRUE(foreignSymbol->mNode->empty());
    expectCounters(foreignSymbol->mNode, {0, 0, 0, 0});
}

TEST_F(GraphTest, RemovingAnElementTakesItsEdgesOutOfTheOtherEnds)
{
    net.insert(s, m, true);
    net.insert(m, g, true);
    net.insert(m, s, false);
    // Removing m drops it from the module and node lists and strips its three edges, with their
    // counters, from s and g.
    net.remove(m);
    EXPECT_TRUE(net.getModules().empty());
    EXPECT_EQ(net.getNodes().size(), 2u);
    EXPECT_TRUE(s->mNode->empty());
    EXPECT_TRUE(g->mNode->empty());
    expectCounters(s->mNode, {0, 0, 0, 0});
    expectCounters(g->mNode, {0, 0, 0, 0});
}

TEST_F(GraphTest, RemovingADoubledEdgeUncountsItOnceAndDropsBothCopies)
{
    net.insert(s, m, true);
    net.insert(s, m, true);
    net.remove(s);
    EXPECT_TRUE(m->mNode->empty());
    // The first copy removed both copies and uncounted once; the second
    // copy, met again, uncounts once more.
    expectCounters(m->mNode, {0, 0, 0, 0});
    EXPECT_EQ(net.getSymbols().size(), 1u);
}

TEST_F(GraphTest, RemovingOrLookingUpAForeignElementChangesNothing)
{
    SymbolPtr stranger(new StateSymbolNotSafe());
    ModulePtr strangerModule(new CompetenceExplore(0));
    net.insert(s, m, true);
    // Neither stranger was inserted, so both removals leave the three nodes and m's incoming count
    // as they were.
    net.remove(stranger);
    net.remove(strangerModule);
    EXPECT_EQ(net.getNodes().size(), 3u);
    EXPECT_EQ(m->mNode->mInTrue, 1);
    // get maps a raw pointer back to the shared pointer the network holds, and gives an empty one
    // for an element it never received.
    EXPECT_FALSE(net.get(stranger.get()));
    EXPECT_FALSE(net.get(strangerModule.get()));
    EXPECT_EQ(net.get(s.get()), s);
    EXPECT_EQ(net.get(m.get()), m);
}

// type() names the kind rather than the class: both symbol classes give "symbol", and a bare
// Content gives "none".
TEST(ContentTest, TypesNameTheirKind)
{
    Content plain;
    StateSymbolDying dying;
    GoalSymbolAlive alive;
    CompetenceExplore explore(0);
    EXPECT_EQ(plain.type(), "none");
    EXPECT_EQ(dying.type(), "symbol");
    EXPECT_EQ(alive.type(), "symbol");
    EXPECT_EQ(explore.type(), "competence");
}
