// Headless checks of one scenario: what its set-up builds and what its agents decide first.
// Compiled once per scenario (SCENARIO_UNDER_TEST_<NAME>) and linked with that scenario's unit,
// since every scenario defines Kel::loadWorld.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "actor.h"
#include "agent_spreadingactivation.h"
#include "entityTreasure.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_e_tick.h"
#include "loadWorld.h"
#include "scenarios/place.h"
#include "tests/scenarios/scenario_expectations.h"
#include "tests/support/model_files_world_test.h"
#include "worldSetUp.h"

namespace
{
// Handed to the fixture's base to seed rand, so every run repeats the same draws.
const unsigned SCENARIO_SEED = 4242;
// The clock value before the first simulated tick; since each tick adds TICK_LENGTH first, the
// first tick runs at 1,020,000.
const uint FIRST_TICK = 1000000;
const uint TICK_LENGTH = 20000;

// get() unwraps the world's smart pointer; the callers below treat a null result as a missing
// object.
Kel::KelObject* object(const std::string& key)
{
    return Kel::World::get()->getEntity(key).get();
}

// Returns null when the key names no object, when the object has no smart extension, or when its
// agent is not an AgentSpreading.
AgentSpreading* agentOf(const std::string& key)
{
    Kel::KelObject* body = object(key);
    if (!body || !body->getExtSmart())
        return 0;
    return dynamic_cast<AgentSpreading*>(body->getExtSmart()->getAgent().get());
}

// A null object maps to the empty string, which the expectations use to mean no target.
std::string nameOf(const Kel::KelObject* o)
{
    return o ? o->getId() : std::string();
}

// findVar yields a pair whose second member points at the stored value; a null pointer means there
// is no such property, and the throw fails the test with the property's name.
float floatProperty(Kel::KelObject* o, const std::string& name)
{
    Variable v = o->findVar(name);
    if (!v.second)
        throw std::runtime_error("missing property " + name);
    // any_cast of the wrong type throws: the values must be held as float.
    return boost::any_cast<float>(*v.second);
}

// Finds the agent's first select-goal whose mSelector is this exact selector, compared by address,
// and returns null when none matches.
GoalSymbolSelect* goalOn(AgentSpreading* agent, const Selector* selector)
{
    for (const boost::shared_ptr<Symbol>& s : agent->getSymbols())
    {
        GoalSymbolSelect* goal = dynamic_cast<GoalSymbolSelect*>(s.get());
        if (goal && goal->mSelector == selector)
            return goal;
    }
    return 0;
}

// The scenario loaded in a fresh engine, run from the model files' folder with rand seeded.
class ScenarioTest : public ModelFilesWorldTest
{
protected:
    ScenarioTest() : ModelFilesWorldTest(SCENARIO_SEED) {}

    // The order matters: the base set-up gives a fresh engine, loadWorld then builds the scenario,
    // and the pathing map is refreshed after loading and before any tick. mNow is reset for each
    // test.
    void SetUp() override
    {
        ModelFilesWorldTest::SetUp();
        Kel::loadWorld();
        Kel::World::get()->updatePathingMap();
        mNow = FIRST_TICK;
    }

    // Advances the clock before simulating, so the first call simulates FIRST_TICK + TICK_LENGTH.
    void tick()
    {
        mNow += TICK_LENGTH;
        Kel::simulateTick(mNow);
    }

    uint mNow;
};
}

TEST_F(ScenarioTest, WorldHoldsThePreludeAndTheScenarioObjectsInKeyOrder)
{
    // The registry's iteration order is compared as a whole, so both the number of keys and their
    // order must match.
    std::vector<std::string> keys;
    for (Kel::World::EntityMap::const_iterator i = Kel::World::get()->getIteratorBegin();
         i != Kel::World::get()->getIteratorEnd(); ++i)
        keys.push_back(i->first);
    EXPECT_EQ(scenario::OBJECT_COUNT, keys.size());
    EXPECT_EQ(scenario::keyOrder(), keys);
}

TEST_F(ScenarioTest, OwnObjectsStandWhereTheyShouldWithTheirIdentifiersAndValues)
{
    for (const scenario::Own& own : scenario::ownObjects())
    {
        SCOPED_TRACE(own.key);
        Kel::KelObject* o = object(own.key);
        ASSERT_TRUE(o != 0);
        EXPECT_EQ(own.key, o->getId());
        // Objects must stand on the z = 0 plane at exactly the listed x and y; the vectors are
        // compared exactly, with no tolerance.
        EXPECT_EQ(Ogre::Vector3(own.x, own.y, 0), o->getPos());
        ASSERT_TRUE(o->getExtTangible() != 0);
        PerceptList offered = o->getExtTangible()->getPerceptsOfType("Sight");
        // There must be exactly one Sight percept, with the expected id and with the object itself
        // as parent.
        ASSERT_EQ(1u, offered.size());
        EXPECT_EQ(own.perceptId, offered.front().getId());
        EXPECT_EQ(o, offered.front().getParent());

        switch (own.kind)
        {
        case scenario::ACTOR:
            EXPECT_TRUE(o->getExtSmart() != 0);
            EXPECT_TRUE(agentOf(own.key) != 0);
            break;
        case scenario::TREASURE:
            EXPECT_TRUE(o->getExtItem() != 0);
            EXPECT_TRUE(o->getExtCombat() == 0);
            EXPECT_EQ(own.glory, floatProperty(o, "Property_Value_Glory"));
            EXPECT_EQ(own.greed, floatProperty(o, "Property_Value_Greed"));
            break;
        case scenario::MONSTER:
            ASSERT_TRUE(o->getExtCombat() != 0);
            EXPECT_TRUE(o->getExtSmart() == 0);
            EXPECT_EQ(own.glory, floatProperty(o, "Property_Value_Glory"));
            EXPECT_EQ(own.greed, floatProperty(o, "Property_Value_Greed"));
            EXPECT_EQ(own.attack, o->getExtCombat()->getAttack());
            EXPECT_EQ(own.defense, o->getExtCombat()->getDefense());
            // Every monster is expected to start with life 10, whatever its attack and defense.
            EXPECT_EQ(10.0f, o->getExtCombat()->getLife());
            break;
        }
    }
}

TEST_F(ScenarioTest, ActorsSeeWhatLiesWithinTheirSightAtTheStart)
{
    // One tick is simulated first so that the actors have gathered percepts.
    tick();
    for (const scenario::FirstSight& sight : scenario::firstSights())
    {
        SCOPED_TRACE(sight.actor);
        std::set<std::string> seen;
        for (const Kel::Percept& p : object(sight.actor)->getExtSmart()->getAllPercepts())
        {
            std::string name = nameOf(p.getParent());
            // Comparing the first four characters skips every wall key; a name shorter than four
            // characters compares unequal and is kept, including the empty name of a parentless
            // percept.
            if (name.compare(0, 4, "wall") != 0)
                seen.insert(name);
        }
        EXPECT_EQ(sight.seen, seen);
    }
}

TEST_F(ScenarioTest, FirstDecisionChoosesTheExpectedTargets)
{
    tick();
    for (const scenario::FirstChoice& choice : scenario::firstChoices())
    {
        SCOPED_TRACE(choice.actor);
        AgentSpreading* agent = agentOf(choice.actor);
        ASSERT_TRUE(agent != 0);
        EXPECT_EQ(choice.glory, nameOf(agent->getGlorySelector().mTarget));
        EXPECT_EQ(choice.greed, nameOf(agent->getGreedSelector().mTarget));
        // Each goal pulls with its factor times the score of its selector's choice.
        GoalSymbolSelect* gloryGoal = goalOn(agent, &agent->getGlorySelector());
        GoalSymbolSelect* greedGoal = goalOn(agent, &agent->getGreedSelector());
        ASSERT_TRUE(gloryGoal && greedGoal);
        EXPECT_EQ(choice.gloryFactor, gloryGoal->mFactor);
        EXPECT_EQ(choice.greedFactor, greedGoal->mFactor);
        // EXPECT_FLOAT_EQ allows a few units in the last place for the rounding of factor times
        // score.
        EXPECT_FLOAT_EQ(choice.gloryFactor * agent->getGlorySelector().mValue, gloryGoal->mStrength);
        EXPECT_FLOAT_EQ(choice.greedFactor * agent->getGreedSelector().mValue, greedGoal->mStrength);
    }
}


#if defined(SCENARIO_UNDER_TEST_HUNT) || defined(SCENARIO_UNDER_TEST_FIGHT)
namespace
{
// Runs the simulation and fails when an actor's glory or greed selector ever names one of
// `forbidden`. Agents are taken at the start: a killed actor leaves the world but stays valid.
void expectNeverChosen(const std::set<std::string>& forbidden, int ticks, uint& now)
{
    std::vector<AgentSpreading*> agents;
    for (const scenario::FirstChoice& c : scenario::firstChoices())
        agents.push_back(agentOf(c.actor));
    for (int i = 0; i < ticks; ++i)
    {
        now += TICK_LENGTH;
        Kel::simulateTick(now);
        for (AgentSpreading* agent : agents)
        {
            // An ASSERT inside this void helper returns from the helper at the first forbidden
            // name, ending the run, and the message gives the tick index.
            ASSERT_EQ(0u, forbidden.count(nameOf(agent->getGlorySelector().mTarget))) << "tick " << i;
            ASSERT_EQ(0u, forbidden.count(nameOf(agent->getGreedSelector().mTarget))) << "tick " << i;
        }
    }
}
}
#endif

#if defined(SCENARIO_UNDER_TEST_HUNT)
// Treasures and monsters standing in cells that the walls make impassable score 0 for actors
// that walk the passable cells.
TEST_F(ScenarioTest, ObjectsInWalledCellsAreNeverChosen)
{
    // 1500 ticks of TICK_LENGTH each; a single pick of any of these four during the run fails the
    // test.
    expectNeverChosen({"treasure3", "treasure9", "monster3", "monster7"}, 1500, mNow);
}
#endif

#if defined(SCENARIO_UNDER_TEST_FIGHT)
// An actor of life at most 10 scores the strong monster of little worth below 1.0.
TEST_F(ScenarioTest, TheStrongMonsterOfLittleWorthIsNeverChosen)
{
    expectNeverChosen({"monster1"}, 1500, mNow);
}
#endif

#if defined(SCENARIO_UNDER_TEST_TREASURE)

TEST_F(ScenarioTest, AGoalWeighedByZeroHasNoStrength)
{
    // The added actor stands on actor00's spot. The checks below expect a glory goal of strength 0
    // and a greed goal of 2 × 1.1, matching its last two arguments, 0 and 2.
    Kel::World::get()->addEntity(
        "zeroGlory", new Actor("zeroGlory", Ogre::Vector3(190, 0, 0), Ogre::Quaternion::IDENTITY, "default", 0, 2));
    tick();
    AgentSpreading* agent = agentOf("zeroGlory");
    ASSERT_TRUE(agent != 0);
    // The weights change how strongly each goal pulls, not what the selectors choose.
    EXPECT_EQ("treasure0", nameOf(agent->getGlorySelector().mTarget));
    EXPECT_EQ("treasure1", nameOf(agent->getGreedSelector().mTarget));
    // 0 times any score is exactly 0, so the glory strength is checked exactly; the greed strength
    // is a product and is checked with float tolerance.
    EXPECT_EQ(0.0f, goalOn(agent, &agent->getGlorySelector())->mStrength);
    EXPECT_FLOAT_EQ(2 * 1.1f, goalOn(agent, &agent->getGreedSelector())->mStrength);
}
#endif

#if defined(SCENARIO_UNDER_TEST_PAIR)

namespace
{
// One line per actor and tick: where it stands, what it does and what it wants, floats exact.
std::vector<std::string> traceRun(int ticks, uint now)
{
    // now is taken by value, so each call starts from the same clock and leaves the fixture's mNow
    // untouched; two calls therefore replay the same tick times.
    std::vector<AgentSpreading*> agents = {agentOf("actor00"), agentOf("actor01")};
    std::vector<Kel::KelObject*> bodies = {object("actor00"), object("actor01")};
    std::vector<std::string> trace;
    for (int i = 0; i < ticks; ++i)
    {
        now += TICK_LENGTH;
        Kel::simulateTick(now);
        for (size_t a = 0; a < agents.size(); ++a)
        {
            AgentSpreading* agent = agents[a];
            Ogre::Vector3 pos = bodies[a]->getPos();
            char line[512];
            // %a prints each float in hexadecimal exactly, so a difference in the last bit shows
            // up as a differing line.
            std::snprintf(line, sizeof line, "%a %a %a life %a module %s glory %s %a greed %s %a strength %a %a",
                          pos.x, pos.y, pos.z, bodies[a]->getExtCombat()->getCurrentLife(),
                          agent->getCurrent() ? agent->getCurrent()->mName.c_str() : "-",
                          nameOf(agent->getGlorySelector().mTarget).c_str(), agent->getGlorySelector().mValue,
                          nameOf(agent->getGreedSelector().mTarget).c_str(), agent->getGreedSelector().mValue,
                          goalOn(agent, &agent->getGlorySelector())->mStrength,
                          goalOn(agent, &agent->getGreedSelector())->mStrength);
            // The lines alternate within each tick: actor00 first, then actor01.
            trace.push_back(line);
        }
    }
    return trace;
}

// The pair scenario with its actors built by the weighted constructor with factors 1 and 1.
void loadPairWithWeightedActors()
{
    // Builds the pair layout between beginWorldSetUp and endWorldSetUp, with the actors placed by
    // the weighted layout instead of the plain one.
    Kel::beginWorldSetUp();
    Place::actors(Layout::EVENLY_WEIGHTED_ACTORS);
    Place::treasures(Layout::PAIR_TREASURES);
    Kel::endWorldSetUp();
}
}

TEST_F(ScenarioTest, WeightsOfOneAndOneBehaveAsThePlainActor)
{
    const int ticks = 1500;
    std::vector<std::string> plain = traceRun(ticks, mNow);

    // restartEngine discards the world built by SetUp; the pathing map must then be refreshed
    // again after the new load, as SetUp does.
    restartEngine();
    loadPairWithWeightedActors();
    Kel::World::get()->updatePathingMap();
    std::vector<std::string> weighted = traceRun(ticks, mNow);

    ASSERT_EQ(plain.size(), weighted.size());
    // At the first differing line, the index divided by 2 gives the tick and the index modulo 2
    // gives the actor.
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(plain[i], weighted[i]) << "line " << i;
    // The actors did walk: the comparison covered more than standing still.
    EXPECT_NE(plain[0], plain[plain.size() - 2]);
    EXPECT_NE(plain[1], plain[plain.size() - 1]);
}
#endif

#if defined(SCENARIO_UNDER_TEST_KICKSTART)

// Built with the debug printing on: every object's creation line falls inside the set-up's
// console line, in creation order.
TEST_F(ScenarioTest, CreationLinesFallInsideTheSetUpLine)
{
    // The world from SetUp is discarded so that loadWorld runs again with stdout captured from its
    // very first line.
    restartEngine();
    testing::internal::CaptureStdout();
    Kel::loadWorld();
    std::string out = testing::internal::GetCapturedStdout();

    std::ostringstream opening;
    // World::get() after loading must be the world whose address the opening line printed.
    opening << "loading world... (world at memory location: " << static_cast<void*>(Kel::World::get()) << ") ";
    ASSERT_EQ(opening.str(), out.substr(0, opening.str().size()));
    ASSERT_GE(out.size(), 9u);
    // " ...done\n" is 9 characters, the size checked just above.
    EXPECT_EQ(" ...done\n", out.substr(out.size() - 9));

    // There are 19 positions, one per creation line, matching the scenario's 19 objects; the first
    // six lie at ±50 on each axis.
    const char* places[] = {"50;0;0", "-50;0;0", "0;50;0", "0;-50;0", "0;0;50", "0;0;-50", "0;0;0",
                            "0;0;0", "-150;-50;0", "150;50;0", "100;-100;0", "-100;100;0", "195;20;0",
                            "190;0;0", "-190;0;0", "150;-20;0", "150;20;0", "-150;-20;0", "-150;20;0"};
    std::vector<std::string> creations;
    std::istringstream lines(out.substr(opening.str().size()));
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 9, "creating ") == 0)
            creations.push_back(line);
    ASSERT_EQ(19u, creations.size());
    int first = -1;
    // The first object id is read from the output rather than fixed, so only consecutive numbering
    // is required; every object is expected with the same orientation, [1;0;0;0].
    ASSERT_EQ(1, std::sscanf(creations[0].c_str(), "creating KelObject(%d)", &first));
    for (size_t i = 0; i < creations.size(); ++i)
    {
        std::ostringstream want;
        want << "creating KelObject(" << first + static_cast<int>(i) << ")[" << places[i] << "][1;0;0;0]";
        EXPECT_EQ(want.str(), creations[i]);
    }
}
#endif
