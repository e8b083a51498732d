#ifndef KEL_M_MATH_H
#define KEL_M_MATH_H
// Box and sphere tests with the semantics the engine relies on. OGRE 1.12
// differs from them: its sphere test is the exact distance test, its point
// test refuses a null box, and its box constructors assert on inverted or
// NaN corners.

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreSphere.h>
#include <OGRE/OgreVector.h>

namespace Kel
{
// A finite box with exactly these corners, never asserting (corners that are
// inverted or NaN are kept as they are).
inline Ogre::AxisAlignedBox makeBox(const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    Ogre::AxisAlignedBox box;
    box.setMinimum(min);
    box.setMaximum(max);
    return box;
}

// The per-axis sphere test: false for a null box, or when on some axis the
// centre lies below the minimum or above the maximum by more than the radius.
// A box whose corner is outside the sphere but inside its bounding cube is met.
inline bool sphereMeetsBox(const Ogre::Sphere& s, const Ogre::AxisAlignedBox& b)
{
    if (b.isNull())
        return false;
    const Ogre::Vector3& c = s.getCenter();
    const Ogre::Real r = s.getRadius();
    const Ogre::Vector3& lo = b.getMinimum();
    const Ogre::Vector3& hi = b.getMaximum();
    for (int axis = 0; axis < 3; ++axis)
    {
        if (c[axis] < lo[axis] && lo[axis] - c[axis] > r)
            return false;
        if (c[axis] > hi[axis] && c[axis] - hi[axis] > r)
            return false;
    }
    return true;
}

// The point test: min <= v <= max on all three axes; the null flag is not consulted.
inline bool boxContainsPoint(const Ogre::AxisAlignedBox& b, const Ogre::Vector3& v)
{
    const Ogre::Vector3& lo = b.getMinimum();
    const Ogre::Vector3& hi = b.getMaximum();
    return v.x >= lo.x && v.x <= hi.x && v.y >= lo.y && v.y <= hi.y && v.z >= lo.z && v.z <= hi.z;
}
}

#endif
