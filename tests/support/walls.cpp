/*
 * Turns the prelude wall rows of the world layout into test objects. worldWallLayouts converts
 * each row once into a name, centre and sizes. makeWorldWalls builds a fresh object per layout
 * with makeWall, always marked impassable.
 */
#include "tests/support/walls.h"

#include <boost/any.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_m_math.h"
#include "worldLayout.h"

namespace TestWalls
{
const std::vector<WallLayout>& worldWallLayouts()
{
    static const std::vector<WallLayout> layouts = [] {
        std::vector<WallLayout> made;
        for (const Layout::Wall& w : Layout::PRELUDE_WALLS)
            made.push_back({w.key, Layout::positionOf(w), Layout::sizesOf(w)});
        return made;
    }();
    return layouts;
}

KelObjectPtr makeWall(const std::string& name, const Ogre::Vector3& pos, const Ogre::Vector3& sizes, bool impassable)
{
    // wall1's sizes (1, 100, 1) give a box from (-0.5, -50, -0.5) to (0.5, 50, 0.5) around pos.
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
