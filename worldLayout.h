#ifndef WORLDLAYOUT_H
#define WORLDLAYOUT_H
// The rows that placement tables are written in, and where the furniture of every scenario
// stands (the set-up prelude). Plain data: nothing here needs the engine.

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
}

#endif
