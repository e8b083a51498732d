#ifndef SCENARIOS_PLACE_H
#define SCENARIOS_PLACE_H
// What a scenario's loadWorld is written with: each helper makes the objects of a table's
// rows and adds them to the world under their keys, in the table's order (the order that
// hands out the percept identifiers).

#include "actor.h"
#include "entityMonster.h"
#include "entityTreasure.h"
#include "kelengine/kel_e.h"
#include "scenarios/layout.h"

namespace Place
{
// An actor whose agent is made without weights.
inline void actor(const Layout::Spot& a)
{
    Kel::World::get()->addEntity(a.key, new Actor(a.key, Layout::positionOf(a), Ogre::Quaternion::IDENTITY, "default"));
}

inline void actor(const Layout::WeightedActor& a)
{
    Kel::World::get()->addEntity(a.key, new Actor(a.key, Layout::positionOf(a), Ogre::Quaternion::IDENTITY, "default",
                                                  a.gloryFactor, a.greedFactor));
}

inline void treasure(const Layout::Treasure& t)
{
    Kel::World::get()->addEntity(t.key, new EntityTreasure(t.key, Layout::positionOf(t), t.glory, t.greed));
}

inline void monster(const Layout::Monster& m)
{
    Kel::World::get()->addEntity(
        m.key, new EntityMonster(m.key, Layout::positionOf(m), m.glory, m.greed, m.attack, m.defense));
}

template <class Rows>
void actors(const Rows& rows)
{
    for (const auto& row : rows)
        actor(row);
}

template <class Rows>
void treasures(const Rows& rows)
{
    for (const auto& row : rows)
        treasure(row);
}

template <class Rows>
void monsters(const Rows& rows)
{
    for (const auto& row : rows)
        monster(row);
}
}

#endif
