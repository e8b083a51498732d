// testbed_hunt: three actors hunting ten treasures worth greed alone, among the crowd's ten monsters.
#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

namespace
{
const Layout::Treasure TREASURES[] = {
    {"treasure0", 173, -20, 0, 1.1f}, {"treasure1", 134, -184, 0, 1.1f}, {"treasure2", -171, -32, 0, 1.1f},
    {"treasure3", 103, -68, 0, 1.1f}, {"treasure4", 86, 155, 0, 1.1f},   {"treasure5", -123, 164, 0, 1.1f},
    {"treasure6", -16, -7, 0, 1.1f},  {"treasure7", 178, 73, 0, 1.1f},   {"treasure8", 162, 105, 0, 1.1f},
    {"treasure9", 84, -136, 0, 1.1f},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    // The crowd's first three actors, without the rest of the crowd.
    Place::actors(Layout::CROWD_FIRST_ACTORS);
    Place::treasures(TREASURES);
    Place::monsters(Layout::CROWD_MONSTERS);
    Kel::endWorldSetUp();
}
