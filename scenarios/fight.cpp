// testbed_fight: the glory-minded and the greed-minded actor facing monsters of rising strength.
#include "actor.h"
#include "entityMonster.h"
#include "kelengine/kel_e.h"
#include "loadWorld.h"
#include "worldSetUp.h"

namespace
{
struct WeightedActor
{
    const char* key;
    Real x, y;
    Real gloryFactor, greedFactor;
};

const WeightedActor ACTORS[] = {
    {"actor00", 190, 0, 10, 1},
    {"actor01", -190, 0, 1, 10},
};

struct Monster
{
    const char* key;
    Real x, y;
    Real glory, greed, attack, defense;
};

const Monster MONSTERS[] = {
    {"monster0", 100, 0, 1.5f, 1.5f, 5, 5},
    {"monster1", -100, 0, 1.5f, 1.5f, 50, 50},
    {"monster2", 0, -190, 50000, 50000, 50, 50},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (const WeightedActor& a : ACTORS)
        world->addEntity(a.key, new Actor(a.key, Ogre::Vector3(a.x, a.y, 0), Ogre::Quaternion::IDENTITY, "default",
                                          a.gloryFactor, a.greedFactor));
    for (const Monster& m : MONSTERS)
        world->addEntity(m.key, new EntityMonster(m.key, Ogre::Vector3(m.x, m.y, 0), m.glory, m.greed, m.attack,
                                                  m.defense));
    Kel::endWorldSetUp();
}
