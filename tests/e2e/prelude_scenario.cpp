// A scenario of the common prelude alone: the fixture of the end-to-end tests.

#include "loadWorld.h"
#include "worldSetUp.h"

void Kel::loadWorld()
{
    beginWorldSetUp();
    endWorldSetUp();
}
