#include "tests/support/walls.h"

#include <boost/any.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_m_math.h"

namespace TestWalls
{
const std::vector<WallLayout>& worldWallLayouts()
{
    static const std::vector<WallLayout> layouts = {
        {"wall1", Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 100, 1)},
        {"wall2", Ogre::Vector3(-150, -50, 0), Ogre::Vector3(100, 1, 1)},
        {"wall3", Ogre::Vector3(150, 50, 0), Ogre::Vector3(100, 1, 1)},
        {"wall4", Ogre::Vector3(100, -100, 0), Ogre::Vector3(50, 50, 1)},
        {"wall5", Ogre::Vector3(-100, 100, 0), Ogre::Vector3(50, 50, 1)},
    };
    return layouts;
}

KelObjectPtr makeWall(const std::string& name, const Ogre::Vector3& pos, const Ogre::Vector3& sizes, bool impassable)
{
    const Ogre::Vector3 half = sizes / 2;
    KelObjectPtr wall(new Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-half, half)));
    wall->addVar(Variable("Property_Pathing_Impassable", VarAnyPtr(new boost::any(impassable))));
    return wall;
}

std::vector<KelObjectPtr> makeWorldWalls()
{
    std::vector<KelObjectPtr> walls;
    for (const WallLayout& layout : worldWallLayouts())
        walls.push_back(makeWall(layout.name, layout.pos, layout.sizes));
    return walls;
}
}
