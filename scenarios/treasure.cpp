// testbed_treasure: a glory-minded and a greed-minded actor, each before two glory and two greed treasures.
#include "actor.h"
#include "entityTreasure.h"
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

struct Treasure
{
    const char* key;
    Real x, y;
    Real glory, greed;
};

const Treasure TREASURES[] = {
    {"treasure0", 150, -20, 1.1f, 0},  {"treasure1", 150, 20, 0, 1.1f},
    {"treasure2", -150, -20, 1.1f, 0}, {"treasure3", -150, 20, 0, 1.1f},
    {"treasure4", 110, -20, 1.1f, 0},  {"treasure5", 110, 20, 0, 1.1f},
    {"treasure6", -110, -20, 1.1f, 0}, {"treasure7", -110, 20, 0, 1.1f},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (const WeightedActor& a : ACTORS)
        world->addEntity(a.key, new Actor(a.key, Ogre::Vector3(a.x, a.y, 0), Ogre::Quaternion::IDENTITY, "default",
                                          a.gloryFactor, a.greedFactor));
    for (const Treasure& t : TREASURES)
        world->addEntity(t.key, new EntityTreasure(t.key, Ogre::Vector3(t.x, t.y, 0), t.glory, t.greed));
    Kel::endWorldSetUp();
}
