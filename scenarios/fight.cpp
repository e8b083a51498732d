// testbed_fight: the glory-minded and the greed-minded actor facing monsters of rising strength.
#include "loadWorld.h"
#include "scenarios/place.h"
#include "worldSetUp.h"

namespace
{
const Layout::Monster MONSTERS[] = {
    {"monster0", 100, 0, 1.5f, 1.5f, 5, 5},
    {"monster1", -100, 0, 1.5f, 1.5f, 50, 50},
    {"monster2", 0, -190, 50000, 50000, 50, 50},
};
}

void Kel::loadWorld()
{
    Kel::beginWorldSetUp();
    Place::actors(Layout::GLORY_AND_GREED_MINDED_ACTORS);
    Place::monsters(MONSTERS);
    Kel::endWorldSetUp();
}
