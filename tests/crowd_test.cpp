// The crowd scenario: its objects, and the whole scenario run headless.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actor.h"
#include "agent_spreadingactivation.h"
#include "entityMonster.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_e_senses.h"
#include "loadWorld.h"
#include "tests/support/model_files_world_test.h"

namespace
{
// Typed out here, not taken from the scenario's tables: the test checks the scenario against them.
const Ogre::Vector3 CROWD_START(195, 20, 0);

// One expected monster: its world key and its x and y. Every monster is expected to stand at z =
// 0.
struct ExpectedMonster
{
    const char* key;
    Real x, y;
};

// Listed from monster0 to monster9. Monster percept identifiers are checked in this order,
// starting at 56.
const ExpectedMonster EXPECTED_MONSTERS[] = {
    {"monster0", 26, -37},  {"monster1", -161, -33}, {"monster2", -137, -5}, {"monster3", -5, 8},
    {"monster4", -21, -174}, {"monster5", -38, -5},  {"monster6", -4, -104}, {"monster7", -9, 33},
    {"monster8", -63, -87}, {"monster9", 164, -49},
};

// Zero-pads to two digits, so 7 gives "actor07". Keys then sort in the same order as the numbers,
// which matches the key order the listing test expects.
std::string actorKey(int i)
{
    char key[16];
    std::snprintf(key, sizeof key, "actor%02d", i);
    return key;
}

// Identifier of the first sight percept the object's tangible face offers. The object must be
// tangible and offer at least one such percept, because front() is read without a check.
uint perceptId(const KelObjectPtr& o)
{
    return o->getExtTangible()->getPerceptsOfType("Sight").front().getId();
}
}

class CrowdTest : public ModelFilesWorldTest
{
protected:
    // Stdout is captured during loading so tests can compare the printed line without it mixing
    // into test output. The pathing map is updated afterwards so isPassable sees the objects just
    // placed.
    std::string load()
    {
        testing::internal::CaptureStdout();
        Kel::loadWorld();
        std::string out = testing::internal::GetCapturedStdout();
        world()->updatePathingMap();
        return out;
    }
};

// The expected line embeds the world's address exactly as an ostream prints a pointer.
TEST_F(CrowdTest, PrintsTheSetUpLine)
{
    std::ostringstream address;
    address << static_cast<const void*>(world());
    EXPECT_EQ(load(), "loading world... (world at memory location: " + address.str() + ")  ...done\n");
}

// The world iterates keys in byte order: '+' sorts before '-', and "actor" before "monster",
// "pathfinder_debug", "randomWalk" and "wall". That gives 6 markers + 50 actors + 10 monsters + 7
// other objects = 73.
TEST_F(CrowdTest, HoldsThePreludeFiftyActorsAndTenMonsters)
{
    load();
    std::vector<std::string> keys;
    for (auto i = world()->getIteratorBegin(); i != world()->getIteratorEnd(); ++i)
        keys.push_back(i->first);
    std::vector<std::string> expected = {"+x", "+y1", "+z", "-x", "-y", "-z"};
    for (int i = 0; i < 50; ++i)
        expected.push_back(actorKey(i));
    for (const ExpectedMonster& m : EXPECTED_MONSTERS)
        expected.push_back(m.key);
    for (const char* k : {"pathfinder_debug", "randomWalk", "wall1", "wall2", "wall3", "wall4", "wall5"})
        expected.push_back(k);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(keys.size(), 73u);
}

// Actors 1 and 2 have their own starting spots, and the other 48 share CROWD_START with
// randomWalk. The prelude's five walls take percept identifiers 1 to 5, so actor i holds 6 + i;
// actor49, for example, holds 55.
TEST_F(CrowdTest, ActorsStandWhereTheScenarioPutsThemWithIdentifiersSixToFiftyFive)
{
    load();
    for (int i = 0; i < 50; ++i)
    {
        SCOPED_TRACE(actorKey(i));
        KelObjectPtr actor = world()->getEntity(actorKey(i));
        ASSERT_TRUE(actor);
        ASSERT_TRUE(dynamic_cast<Actor*>(actor.get()));
        EXPECT_EQ(actor->getId(), actorKey(i));
        const Ogre::Vector3 expected = i == 1 ? Ogre::Vector3(-184, 97, 0)
                                       : i == 2 ? Ogre::Vector3(-127, 4, 0)
                                                : CROWD_START;
        EXPECT_EQ(actor->getPos(), expected);
        EXPECT_EQ(actor->getDir(), Ogre::Quaternion::IDENTITY);
        EXPECT_EQ(perceptId(actor), static_cast<uint>(6 + i));
    }
    EXPECT_EQ(world()->getEntity("randomWalk")->getPos(), CROWD_START);
    // Every actor registered itself with the sight manager, once.
    const Kel::SensorList& sensors = world()->getSensorManager("Sight")->getSensors();
    EXPECT_EQ(sensors.size(), 50u);
    // Putting the sensors into a set shows that none is listed twice.
    EXPECT_EQ(std::set<Kel::ExtensionSensitive*>(sensors.begin(), sensors.end()).size(), 50u);
}

TEST_F(CrowdTest, MonstersAreEqualWithIdentifiersFiftySixToSixtyFive)
{
    load();
    // The 50 actors end at identifier 55, so monsters continue from 56 in key order.
    uint id = 56;
    for (const ExpectedMonster& m : EXPECTED_MONSTERS)
    {
        SCOPED_TRACE(m.key);
        KelObjectPtr object = world()->getEntity(m.key);
        EntityMonster* monster = dynamic_cast<EntityMonster*>(object.get());
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->getPos(), Ogre::Vector3(m.x, m.y, 0));
        EXPECT_EQ(Kel::readRequiredVar<float>(*monster, "Property_Value_Glory"), 1.5f);
        EXPECT_EQ(Kel::readRequiredVar<float>(*monster, "Property_Value_Greed"), 1.5f);
        EXPECT_EQ(monster->getAttack(), 5.0f);
        EXPECT_EQ(monster->getDefense(), 5.0f);
        EXPECT_EQ(perceptId(object), id++);
    }
}

// Of the ten monsters, only monster3 and monster7 stand in impassable cells. All three actor
// starting spots must be passable.
TEST_F(CrowdTest, OnlyMonsterThreeAndSevenStandInBlockedCells)
{
    load();
    const Kel::Pathfinder* pathing = world()->getPathing();
    for (const ExpectedMonster& m : EXPECTED_MONSTERS)
    {
        const bool blocked = std::string(m.key) == "monster3" || std::string(m.key) == "monster7";
        EXPECT_EQ(pathing->isPassable(Ogre::Vector3(m.x, m.y, 0)), !blocked) << m.key;
    }
    for (const Ogre::Vector3& start : {CROWD_START, Ogre::Vector3(-184, 97, 0), Ogre::Vector3(-127, 4, 0)})
        EXPECT_TRUE(pathing->isPassable(start));
}

// What a long headless run of the crowd showed.
struct CrowdRun
{
    // Actors whose final position differs from where they stood right after loading.
    int actorsThatMoved = 0;
    // Distinct monsters seen in combat at the end of any tick.
    int monstersEverInCombat = 0;
    int deadMonsters = 0;
    int deadActors = 0;
    // Summed over every tick: each live actor on a passable cell whose glory or greed selector
    // targets monster3 or monster7.
    int blockedMonsterChoices = 0;
    // Largest percept list held by any actor no longer in the world at the end.
    size_t largestDeadActorDelivery = 0;
};

struct CrowdRunCase
{
    const char* name;
    unsigned seed;
    // Clock value in microseconds set before the first tick.
    uint clockStart;
    // Monsters with this attack instead of 5 (0 keeps it): as built, the
    // crowd's actors (defense 10, healing) outlast the monsters, and only
    // stronger monsters that the actors still take on kill some of them.
    Real monsterAttack;
};

// Makes gtest print a case by its name.
void PrintTo(const CrowdRunCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrowdRunTest : public CrowdTest, public testing::WithParamInterface<CrowdRunCase>
{
protected:
    // Seeds rand after loading, so only the run itself draws from the seeded sequence. Actors and
    // monsters are collected by key before any tick. Afterwards a world lookup by key or id tells
    // whether each is still present.
    CrowdRun run(int ticks)
    {
        const CrowdRunCase& c = GetParam();
        load();
        srand(c.seed);
        std::vector<Actor*> actors;
        std::map<std::string, EntityMonster*> monsters;
        for (int i = 0; i < 50; ++i)
            actors.push_back(dynamic_cast<Actor*>(world()->getEntity(actorKey(i)).get()));
        for (const ExpectedMonster& m : EXPECTED_MONSTERS)
            monsters[m.key] = dynamic_cast<EntityMonster*>(world()->getEntity(m.key).get());
        std::vector<Ogre::Vector3> starts;
        for (Actor* a : actors)
        {
            starts.push_back(a->getPos());
        }
        // A monsterAttack of 0 leaves each monster's attack as loaded.
        if (c.monsterAttack > 0)
            for (auto& m : monsters)
                m.second->setAttack(c.monsterAttack);
        const Kel::KelObject* blocked[] = {monsters["monster3"], monsters["monster7"]};

        CrowdRun result;
        std::set<EntityMonster*> fought;
        // Each tick adds 50000 us to an unsigned clock. From 2^32 - 50000000 the clock wraps to 0
        // after exactly 1000 ticks, and a run of 3000 ticks covers 150 simulated seconds.
        uint now = c.clockStart;
        Kel::Tick::setCurrent(now);
        for (int tick = 0; tick < ticks; ++tick)
        {
            now += 50000;
            Kel::simulateTick(now);
            for (auto& m : monsters)
                if (m.second->isInCombat())
                    fought.insert(m.second);
            for (Actor* a : actors)
            {
                // Actors no longer in the world, or standing in an impassable cell, are not
                // checked that tick.
                if (world()->getEntity(a->getId()).get() != a)
                    continue;
                if (!world()->getPathing()->isPassable(a->getPos()))
                    continue;
                const AgentSpreading* agent = dynamic_cast<AgentSpreading*>(a->getAgent().get());
                for (const Kel::KelObject* b : blocked)
                    if (agent->getGlorySelector().mTarget == b || agent->getGreedSelector().mTarget == b)
                        ++result.blockedMonsterChoices;
            }
        }
        // Movement and death are judged once, after the last tick.
        for (size_t i = 0; i < actors.size(); ++i)
        {
            if (actors[i]->getPos() != starts[i])
                ++result.actorsThatMoved;
            if (!world()->getEntity(actors[i]->getId()))
            {
                ++result.deadActors;
                result.largestDeadActorDelivery =
                    std::max(result.largestDeadActorDelivery, actors[i]->getAllPercepts().size());
            }
        }
        for (auto& m : monsters)
            if (!world()->getEntity(m.first))
                ++result.deadMonsters;
        result.monstersEverInCombat = static_cast<int>(fought.size());
        return result;
    }
};

// 3000 ticks of 50000 us. More than 40 of the 50 actors must move, some monster must fight and
// die, and no selector may ever pick a blocked monster. Dead actors are required only when the
// monsters are made stronger.
TEST_P(CrowdRunTest, ActorsRoamFightAndKill)
{
    CrowdRun r;
    ASSERT_NO_THROW(r = run(3000));
    std::printf("moved %d, monsters fought %d, dead monsters %d, dead actors %d, largest dead delivery %zu\n",
                r.actorsThatMoved, r.monstersEverInCombat, r.deadMonsters, r.deadActors, r.largestDeadActorDelivery);
    EXPECT_GT(r.actorsThatMoved, 40);
    EXPECT_GT(r.monstersEverInCombat, 0);
    EXPECT_GT(r.deadMonsters, 0);
    EXPECT_EQ(r.blockedMonsterChoices, 0);
    if (GetParam().monsterAttack > 0)
    {
        EXPECT_GT(r.deadActors, 0);
    }
    // A killed actor's list holds one delivery at most: every other tangible object once.
    EXPECT_LE(r.largestDeadActorDelivery, 64u);
}

// 2^32 - 50 s: the clock wraps in the middle of the fights.
const CrowdRunCase RUNS[] = {
    {"asBuilt", 1, 1, 0},
    {"acrossTheClockWrap", 2, 4294967296u - 50000000u, 0},
    {"strongerMonsters", 3, 1, 15},
};

// Tests are named after each case's name field, such as asBuilt.
INSTANTIATE_TEST_SUITE_P(Crowd, CrowdRunTest, testing::ValuesIn(RUNS),
                         [](const testing::TestParamInfo<CrowdRunCase>& i) { return std::string(i.param.name); });
