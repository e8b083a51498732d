// The kickstart scenario: two evenly weighted actors at the world's ends and four treasures worth glory alone.
#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

namespace
{
const Layout::Treasure TREASURES[] = {
    {"treasure0", 150, -20, 1.1f, 0},
    {"treasure1", 150, 20, 1.1f, 0},
    {"treasure2", -150, -20, 1.1f, 0},
    {"treasure3", -150, 20, 1.1f, 0},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Place::actors(Layout::EVENLY_WEIGHTED_ACTORS);
    Place::treasures(TREASURES);
    Kel::endWorldSetUp();
}
