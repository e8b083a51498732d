// testbed_crowd: fifty actors, most of them starting on the random walker's spot, among ten monsters.
#include <cstdio>

#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    for (int i = 0; i < Layout::CROWD_ACTOR_COUNT; ++i)
    {
        char key[16];
        std::snprintf(key, sizeof key, "actor%02d", i);
        const Layout::Spot& start = Layout::crowdActorStart(i);
        Place::actor(Layout::Spot{key, start.x, start.y});
    }
    Place::monsters(Layout::CROWD_MONSTERS);
    Kel::endWorldSetUp();
}
