#ifndef TESTS_SUPPORT_WALLS_H
#define TESTS_SUPPORT_WALLS_H
// The five walls of the world set-up as plain world objects: the box of a wall
// of the given sizes and the property "Property_Pathing_Impassable" true.

#include <string>
#include <vector>

#include <OGRE/OgreVector.h>

#include "classes.h"

namespace TestWalls
{
struct WallLayout
{
    const char* name;
    Ogre::Vector3 pos;
    Ogre::Vector3 sizes;
};

// wall1 to wall5 in creation order.
const std::vector<WallLayout>& worldWallLayouts();

// A plain object at pos whose relative box spans half the sizes each way.
KelObjectPtr makeWall(const std::string& name, const Ogre::Vector3& pos, const Ogre::Vector3& sizes,
                      bool impassable = true);

// The five walls, made afresh.
std::vector<KelObjectPtr> makeWorldWalls();
}

#endif
