// The kickstart scenario: two evenly weighted actors at the world's ends and four treasures worth glory alone.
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

const Spot TREASURES[] = {
    {"treasure0", 150, -20},
    {"treasure1", 150, 20},
    {"treasure2", -150, -20},
    {"treasure3", -150, 20},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (const Spot& a : ACTORS)
        world->addEntity(a.key, new Actor(a.key, Ogre::Vector3(a.x, a.y, 0), Ogre::Quaternion::IDENTITY, "default",
                                          1.0f, 1.0f));
    for (const Spot& t : TREASURES)
        world->addEntity(t.key, new EntityTreasure(t.key, Ogre::Vector3(t.x, t.y, 0), 1.1f, 0.0f));
    Kel::endWorldSetUp();
}
