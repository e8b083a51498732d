// testbed_pair: two evenly minded actors, each with one glory and one greed treasure close by.
#include "actor.h"
#include "entityTreasure.h"
#include "kelengine/kel_e.h"
#include "loadWorld.h"
#include "worldSetUp.h"

namespace
{
struct Spot
{
    const char* key;
    Real x, y;
};

const Spot ACTORS[] = {
    {"actor00", 190, 0},
    {"actor01", -190, 0},
};

struct Treasure
{
    const char* key;
    Real x, y;
    Real glory, greed;
};

const Treasure TREASURES[] = {
    {"treasure0", 150, -20, 1.1f, 0},
    {"treasure1", 150, 20, 0, 1.1f},
    {"treasure2", -150, -20, 1.1f, 0},
    {"treasure3", -150, 20, 0, 1.1f},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (const Spot& a : ACTORS)
        world->addEntity(a.key, new Actor(a.key, Ogre::Vector3(a.x, a.y, 0), Ogre::Quaternion::IDENTITY, "default"));
    for (const Treasure& t : TREASURES)
        world->addEntity(t.key, new EntityTreasure(t.key, Ogre::Vector3(t.x, t.y, 0), t.glory, t.greed));
    Kel::endWorldSetUp();
}
