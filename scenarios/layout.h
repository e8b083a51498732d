#ifndef SCENARIOS_LAYOUT_H
#define SCENARIOS_LAYOUT_H
// The rows that scenario tables are written in, and the placements that more than one
// scenario, benchmark or test builds on. Plain data: nothing here needs the engine.

#include <iterator>

#include <OGRE/OgreVector.h>

#include "classes.h"

namespace Layout
{
// An object standing on the ground (z = 0).
struct Spot
{
    const char* key;
    Real x, y;
};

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

// An axis marker: registered under key, named name.
struct Marker
{
    const char* key;
    const char* name;
    Real x, y, z;
};

struct Wall
{
    const char* key;
    Real x, y, z;
    Real width, depth, height; // along x, y and z
};

// Where a row stands: markers and walls where they say, all else on the ground.
template <class Row>
Ogre::Vector3 positionOf(const Row& row)
{
    return Ogre::Vector3(row.x, row.y, 0);
}
inline Ogre::Vector3 positionOf(const Marker& m)
{
    return Ogre::Vector3(m.x, m.y, m.z);
}
inline Ogre::Vector3 positionOf(const Wall& w)
{
    return Ogre::Vector3(w.x, w.y, w.z);
}
inline Ogre::Vector3 sizesOf(const Wall& w)
{
    return Ogre::Vector3(w.width, w.depth, w.height);
}

// The prelude every scenario starts with, in creation order.
constexpr Marker PRELUDE_MARKERS[] = {
    {"+x", "+x", 50, 0, 0},
    {"-x", "-x", -50, 0, 0},
    // Registered under another key than its name; nothing looks it up by either.
    {"+y1", "+y", 0, 50, 0},
    {"-y", "-y", 0, -50, 0},
    {"+z", "+z", 0, 0, 50},
    {"-z", "-z", 0, 0, -50},
};

constexpr Wall PRELUDE_WALLS[] = {
    {"wall1", 0, 0, 0, 1, 100, 1},
    {"wall2", -150, -50, 0, 100, 1, 1},
    {"wall3", 150, 50, 0, 100, 1, 1},
    {"wall4", 100, -100, 0, 50, 50, 1},
    {"wall5", -100, 100, 0, 50, 50, 1},
};

constexpr Spot RANDOM_WALKER = {"randomWalk", 195, 20};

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
