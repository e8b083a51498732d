#ifndef SCENARIOS_LAYOUT_H
#define SCENARIOS_LAYOUT_H
// The rows of the scenarios' own objects, and the placements that more than one scenario,
// benchmark or test builds on. Plain data: nothing here needs the engine.

#include <iterator>

#include "worldLayout.h"

namespace Layout
{
// An actor whose agent weighs its glory and greed goals by these factors.
struct WeightedActor
{
    const char* key;
    Real x, y;
    Real gloryFactor, greedFactor;
};

struct Treasure
{
    const char* key;
    Real x, y;
    Real glory, greed;
};

struct Monster
{
    const char* key;
    Real x, y;
    Real glory, greed, attack, defense;
};

// The crowd: its first three actors start apart, the others on the spot of the first
// (the random walker's). The hunt's three actors start where the crowd's first three do.
constexpr int CROWD_ACTOR_COUNT = 50;
constexpr Spot CROWD_FIRST_ACTORS[] = {
    {"actor00", 195, 20},
    {"actor01", -184, 97},
    {"actor02", -127, 4},
};

// Where the crowd's actor i starts.
constexpr const Spot& crowdActorStart(int i)
{
    return CROWD_FIRST_ACTORS[i < static_cast<int>(std::size(CROWD_FIRST_ACTORS)) ? i : 0];
}

// The crowd's ten monsters, all alike; the hunt has them too.
constexpr Monster CROWD_MONSTERS[] = {
    {"monster0", 26, -37, 1.5f, 1.5f, 5, 5},  {"monster1", -161, -33, 1.5f, 1.5f, 5, 5},
    {"monster2", -137, -5, 1.5f, 1.5f, 5, 5}, {"monster3", -5, 8, 1.5f, 1.5f, 5, 5},
    {"monster4", -21, -174, 1.5f, 1.5f, 5, 5}, {"monster5", -38, -5, 1.5f, 1.5f, 5, 5},
    {"monster6", -4, -104, 1.5f, 1.5f, 5, 5}, {"monster7", -9, 33, 1.5f, 1.5f, 5, 5},
    {"monster8", -63, -87, 1.5f, 1.5f, 5, 5}, {"monster9", 164, -49, 1.5f, 1.5f, 5, 5},
};

// The glory-minded and the greed-minded actor, of the treasure and the fight scenarios.
constexpr WeightedActor GLORY_AND_GREED_MINDED_ACTORS[] = {
    {"actor00", 190, 0, 10, 1},
    {"actor01", -190, 0, 1, 10},
};

// Two actors whose agents weigh both goals by 1, of the kickstart scenario.
constexpr WeightedActor EVENLY_WEIGHTED_ACTORS[] = {
    {"actor00", 190, 0, 1, 1},
    {"actor01", -190, 0, 1, 1},
};

// The pair's treasures: one worth glory and one worth greed beside each actor.
constexpr Treasure PAIR_TREASURES[] = {
    {"treasure0", 150, -20, 1.1f, 0},
    {"treasure1", 150, 20, 0, 1.1f},
    {"treasure2", -150, -20, 1.1f, 0},
    {"treasure3", -150, 20, 0, 1.1f},
};
}

#endif
