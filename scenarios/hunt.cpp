// testbed_hunt: three actors hunting ten treasures worth greed alone, among the crowd's ten monsters.
#include "actor.h"
#include "entityMonster.h"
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
    {"actor00", 195, 20},
    {"actor01", -184, 97},
    {"actor02", -127, 4},
};

const Spot TREASURES[] = {
    {"treasure0", 173, -20}, {"treasure1", 134, -184}, {"treasure2", -171, -32},
    {"treasure3", 103, -68}, {"treasure4", 86, 155},   {"treasure5", -123, 164},
    {"treasure6", -16, -7},  {"treasure7", 178, 73},   {"treasure8", 162, 105},
    {"treasure9", 84, -136},
};

const Spot MONSTERS[] = {
    {"monster0", 26, -37},   {"monster1", -161, -33}, {"monster2", -137, -5},
    {"monster3", -5, 8},     {"monster4", -21, -174}, {"monster5", -38, -5},
    {"monster6", -4, -104},  {"monster7", -9, 33},    {"monster8", -63, -87},
    {"monster9", 164, -49},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (const Spot& a : ACTORS)
        world->addEntity(a.key, new Actor(a.key, Ogre::Vector3(a.x, a.y, 0), Ogre::Quaternion::IDENTITY, "default"));
    for (const Spot& t : TREASURES)
        world->addEntity(t.key, new EntityTreasure(t.key, Ogre::Vector3(t.x, t.y, 0), 0.0f, 1.1f));
    for (const Spot& m : MONSTERS)
        world->addEntity(m.key, new EntityMonster(m.key, Ogre::Vector3(m.x, m.y, 0), 1.5f, 1.5f, 5.0f, 5.0f));
    Kel::endWorldSetUp();
}
