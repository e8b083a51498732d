// testbed_pair: two evenly minded actors, each with one glory and one greed treasure close by.
#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

namespace
{
const Layout::Spot ACTORS[] = {
    {"actor00", 190, 0},
    {"actor01", -190, 0},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Place::actors(ACTORS);
    Place::treasures(Layout::PAIR_TREASURES);
    Kel::endWorldSetUp();
}
