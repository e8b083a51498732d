// testbed_crowd: fifty actors, most of them starting on the random walker's spot, among ten monsters.
#include "actor.h"
#include "entityMonster.h"
#include "kelengine/kel_e.h"
#include "loadWorld.h"
#include "worldSetUp.h"

#include <cstdio>

namespace
{
struct Spot
{
    const char* key;
    Real x, y;
};

const int ACTOR_COUNT = 50;
// The first three actors start apart; the others on the spot of the first.
const Spot FIRST_ACTORS[] = {
    {"actor00", 195, 20},
    {"actor01", -184, 97},
    {"actor02", -127, 4},
};

const Spot MONSTERS[] = {
    {"monster0", 26, -37},  {"monster1", -161, -33}, {"monster2", -137, -5}, {"monster3", -5, 8},
    {"monster4", -21, -174}, {"monster5", -38, -5},  {"monster6", -4, -104}, {"monster7", -9, 33},
    {"monster8", -63, -87}, {"monster9", 164, -49},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    for (int i = 0; i < ACTOR_COUNT; ++i)
    {
        char key[16];
        std::snprintf(key, sizeof key, "actor%02d", i);
        const Spot& spot = i < 3 ? FIRST_ACTORS[i] : FIRST_ACTORS[0];
        world->addEntity(key, new Actor(key, Ogre::Vector3(spot.x, spot.y, 0), Ogre::Quaternion::IDENTITY, "default"));
    }
    for (const Spot& m : MONSTERS)
        world->addEntity(m.key, new EntityMonster(m.key, Ogre::Vector3(m.x, m.y, 0), 1.5f, 1.5f, 5.0f, 5.0f));
    Kel::endWorldSetUp();
}
