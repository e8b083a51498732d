// testbed_treasure: a glory-minded and a greed-minded actor, each before two glory and two greed treasures.
#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

namespace
{
const Layout::Treasure TREASURES[] = {
    {"treasure0", 150, -20, 1.1f, 0},  {"treasure1", 150, 20, 0, 1.1f},
    {"treasure2", -150, -20, 1.1f, 0}, {"treasure3", -150, 20, 0, 1.1f},
    {"treasure4", 110, -20, 1.1f, 0},  {"treasure5", 110, 20, 0, 1.1f},
    {"treasure6", -110, -20, 1.1f, 0}, {"treasure7", -110, 20, 0, 1.1f},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Place::actors(Layout::GLORY_AND_GREED_MINDED_ACTORS);
    Place::treasures(TREASURES);
    Kel::endWorldSetUp();
}
