/*
 * Each scenario block, chosen by one SCENARIO_UNDER_TEST_ macro, defines the same five names:
 * OBJECT_COUNT, keyOrder, ownObjects, firstSights and firstChoices, which scenario_test.cpp
 * compares against the live world. The helpers numbered and registryOrder build key lists from
 * counts, while actor, treasure and monster fill an Own record with zeros for the fields that kind
 * does not use. Compiling without any of the macros stops at the #error, so one test binary checks
 * one scenario.
 */
#ifndef TESTS_SCENARIOS_SCENARIO_EXPECTATIONS_H
#define TESTS_SCENARIOS_SCENARIO_EXPECTATIONS_H
// What each scenario must build and what its actors must see and choose at their first
// decision. One block per scenario, picked by SCENARIO_UNDER_TEST_<NAME>.
// Typed out here, not taken from the scenarios' tables: the tests check the scenarios against them.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "classes.h"

namespace scenario
{
// Selects which per-kind checks apply: actors need an agent, treasures need an item extension and
// their worth, and monsters need combat values.
enum Kind
{
    ACTOR,
    TREASURE,
    MONSTER
};

struct Own
{
    std::string key;
    Kind kind;
    Real x, y;
    // The expected id of the object's single Sight percept.
    uint perceptId;
    // Glory and greed worth apply to treasures and monsters, attack and defense to monsters only;
    // every unused field is zero.
    float glory, greed, attack, defense;
};

struct FirstSight
{
    std::string actor;
    std::set<std::string> seen; // walls left out
};

struct FirstChoice
{
    std::string actor;
    std::string glory, greed; // empty: no target
    // The expected weights (mFactor) of the actor's glory and greed goals; each goal's strength is
    // its factor times its selector's score.
    float gloryFactor, greedFactor;
};

// "prefix0" .. "prefix<count-1>", with two digits when wide.
inline std::vector<std::string> numbered(const std::string& prefix, int count, bool wide = false)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
    {
        char digits[16];
        // %02d pads to at least two digits, so numbered("actor", 3, true) gives actor00, actor01
        // and actor02; the 16-byte buffer holds any int with its sign.
        std::snprintf(digits, sizeof digits, wide ? "%02d" : "%d", i);
        names.push_back(prefix + digits);
    }
    return names;
}

// The registry's order: the markers, the keys beginning with "a" and "m", the path display,
// the moving dummy, the keys beginning with "t", the walls.
inline std::vector<std::string> registryOrder(int actors, int monsters, int treasures)
{
    // The list as built runs in byte-wise ascending order, with '+' before '-' before lower-case
    // letters. Because monster and treasure numbers are not padded, that order holds only up to
    // ten of each: monster10 would fall between monster1 and monster2.
    std::vector<std::string> keys = {"+x", "+y1", "+z", "-x", "-y", "-z"};
    for (const std::string& k : numbered("actor", actors, true))
        keys.push_back(k);
    for (const std::string& k : numbered("monster", monsters))
        keys.push_back(k);
    keys.push_back("pathfinder_debug");
    keys.push_back("randomWalk");
    for (const std::string& k : numbered("treasure", treasures))
        keys.push_back(k);
    for (const char* k : {"wall1", "wall2", "wall3", "wall4", "wall5"})
        keys.push_back(k);
    return keys;
}

inline Own actor(const std::string& key, Real x, Real y, uint id)
{
    // The worth and combat fields are zero for actors.
    return Own{key, ACTOR, x, y, id, 0, 0, 0, 0};
}
inline Own treasure(const std::string& key, Real x, Real y, uint id, float glory, float greed)
{
    return Own{key, TREASURE, x, y, id, glory, greed, 0, 0};
}
inline Own monster(const std::string& key, Real x, Real y, uint id, float glory, float greed, float attack,
                   float defense)
{
    return Own{key, MONSTER, x, y, id, glory, greed, attack, defense};
}

#if defined(SCENARIO_UNDER_TEST_HUNT)
// 6 markers + 3 actors + 10 monsters + 2 fixed keys + 10 treasures + 5 walls = 36, the length of
// keyOrder().
const size_t OBJECT_COUNT = 36;
inline std::vector<std::string> keyOrder() { return registryOrder(3, 10, 10); }
inline std::vector<Own> ownObjects()
{
    // Percept ids run consecutively in the order listed, from 6 for the first actor to 28 for the
    // last monster, although the key order puts monsters before treasures.
    return {
        actor("actor00", 195, 20, 6), actor("actor01", -184, 97, 7), actor("actor02", -127, 4, 8),
        treasure("treasure0", 173, -20, 9, 0, 1.1f), treasure("treasure1", 134, -184, 10, 0, 1.1f),
        treasure("treasure2", -171, -32, 11, 0, 1.1f), treasure("treasure3", 103, -68, 12, 0, 1.1f),
        treasure("treasure4", 86, 155, 13, 0, 1.1f), treasure("treasure5", -123, 164, 14, 0, 1.1f),
        treasure("treasure6", -16, -7, 15, 0, 1.1f), treasure("treasure7", 178, 73, 16, 0, 1.1f),
        treasure("treasure8", 162, 105, 17, 0, 1.1f), treasure("treasure9", 84, -136, 18, 0, 1.1f),
        monster("monster0", 26, -37, 19, 1.5f, 1.5f, 5, 5), monster("monster1", -161, -33, 20, 1.5f, 1.5f, 5, 5),
        monster("monster2", -137, -5, 21, 1.5f, 1.5f, 5, 5), monster("monster3", -5, 8, 22, 1.5f, 1.5f, 5, 5),
        monster("monster4", -21, -174, 23, 1.5f, 1.5f, 5, 5), monster("monster5", -38, -5, 24, 1.5f, 1.5f, 5, 5),
        monster("monster6", -4, -104, 25, 1.5f, 1.5f, 5, 5), monster("monster7", -9, 33, 26, 1.5f, 1.5f, 5, 5),
        monster("monster8", -63, -87, 27, 1.5f, 1.5f, 5, 5), monster("monster9", 164, -49, 28, 1.5f, 1.5f, 5, 5),
    };
}
inline std::vector<FirstSight> firstSights()
{
    return {
        {"actor00", {"treasure0", "treasure3", "treasure7", "treasure8", "monster9"}},
        {"actor01", {"actor02", "treasure5"}},
        {"actor02", {"actor01", "treasure2", "monster1", "monster2", "monster5", "monster8"}},
    };
}
inline std::vector<FirstChoice> firstChoices()
{
    // actor01 sees no monster at first and every treasure here has glory 0; its glory selector is
    // expected to name nothing.
    return {
        {"actor00", "monster9", "monster9", 1, 1},
        {"actor01", "", "treasure5", 1, 1},
        {"actor02", "monster1", "monster1", 1, 1},
    };
}

#elif defined(SCENARIO_UNDER_TEST_TREASURE)
// 6 + 2 actors + 2 fixed keys + 8 treasures + 5 walls = 23.
const size_t OBJECT_COUNT = 23;
inline std::vector<std::string> keyOrder() { return registryOrder(2, 0, 8); }
inline std::vector<Own> ownObjects()
{
    // The treasures alternate: even numbers are worth glory 1.1 only and odd numbers greed 1.1
    // only, with four on each actor's side of x = 0.
    return {
        actor("actor00", 190, 0, 6), actor("actor01", -190, 0, 7),
        treasure("treasure0", 150, -20, 8, 1.1f, 0), treasure("treasure1", 150, 20, 9, 0, 1.1f),
        treasure("treasure2", -150, -20, 10, 1.1f, 0), treasure("treasure3", -150, 20, 11, 0, 1.1f),
        treasure("treasure4", 110, -20, 12, 1.1f, 0), treasure("treasure5", 110, 20, 13, 0, 1.1f),
        treasure("treasure6", -110, -20, 14, 1.1f, 0), treasure("treasure7", -110, 20, 15, 0, 1.1f),
    };
}
inline std::vector<FirstSight> firstSights()
{
    return {
        {"actor00", {"treasure0", "treasure1", "treasure4", "treasure5"}},
        {"actor01", {"treasure2", "treasure3", "treasure6", "treasure7"}},
    };
}
inline std::vector<FirstChoice> firstChoices()
{
    // The two actors carry mirrored weights: 10 for glory on actor00 and 10 for greed on actor01.
    return {
        {"actor00", "treasure0", "treasure1", 10, 1},
        {"actor01", "treasure2", "treasure3", 1, 10},
    };
}

#elif defined(SCENARIO_UNDER_TEST_FIGHT)
// 6 + 2 actors + 3 monsters + 2 fixed keys + 5 walls = 18.
const size_t OBJECT_COUNT = 18;
inline std::vector<std::string> keyOrder() { return registryOrder(2, 3, 0); }
inline std::vector<Own> ownObjects()
{
    // monster1 has ten times monster0's attack and defense at the same worth. monster2 is worth
    // far more but stands at (0, -190), outside either actor's first sight.
    return {
        actor("actor00", 190, 0, 6), actor("actor01", -190, 0, 7),
        monster("monster0", 100, 0, 8, 1.5f, 1.5f, 5, 5),
        monster("monster1", -100, 0, 9, 1.5f, 1.5f, 50, 50),
        monster("monster2", 0, -190, 10, 50000, 50000, 50, 50),
    };
}
inline std::vector<FirstSight> firstSights()
{
    return {
        {"actor00", {"monster0"}},
        {"actor01", {"monster1"}},
    };
}
inline std::vector<FirstChoice> firstChoices()
{
    // actor01, whose only sight is the strong monster1, is expected to pick no target for either
    // goal.
    return {
        {"actor00", "monster0", "monster0", 10, 1},
        {"actor01", "", "", 1, 10},
    };
}

#elif defined(SCENARIO_UNDER_TEST_PAIR) || defined(SCENARIO_UNDER_TEST_KICKSTART)
// 6 + 2 actors + 2 fixed keys + 4 treasures + 5 walls = 19.
const size_t OBJECT_COUNT = 19;
inline std::vector<std::string> keyOrder() { return registryOrder(2, 0, 4); }
#if defined(SCENARIO_UNDER_TEST_PAIR)
// One glory and one greed treasure beside each actor.
const float SECOND_GLORY = 0, SECOND_GREED = 1.1f;
#else
// Every treasure worth glory alone.
const float SECOND_GLORY = 1.1f, SECOND_GREED = 0;
#endif
inline std::vector<Own> ownObjects()
{
    // The same positions and ids, 8 to 11, as the treasure scenario's four outer treasures.
    return {
        actor("actor00", 190, 0, 6), actor("actor01", -190, 0, 7),
        treasure("treasure0", 150, -20, 8, 1.1f, 0), treasure("treasure1", 150, 20, 9, SECOND_GLORY, SECOND_GREED),
        treasure("treasure2", -150, -20, 10, 1.1f, 0), treasure("treasure3", -150, 20, 11, SECOND_GLORY, SECOND_GREED),
    };
}
inline std::vector<FirstSight> firstSights()
{
    return {
        {"actor00", {"treasure0", "treasure1"}},
        {"actor01", {"treasure2", "treasure3"}},
    };
}
inline std::vector<FirstChoice> firstChoices()
{
#if defined(SCENARIO_UNDER_TEST_PAIR)
    return {
        {"actor00", "treasure0", "treasure1", 1, 1},
        {"actor01", "treasure2", "treasure3", 1, 1},
    };
#else
    // Nothing is worth greed: the greed selectors find nothing above 1.0.
    return {
        {"actor00", "treasure0", "", 1, 1},
        {"actor01", "treasure2", "", 1, 1},
    };
#endif
}

#else
#error "define SCENARIO_UNDER_TEST_<NAME> for the scenario linked into this test"
#endif
}

#endif
