#ifndef KEL_G_CAMERA_H
#define KEL_G_CAMERA_H
// The fixed orthographic camera that looks down on the world.

#include <ostream>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "settings.h"

namespace Kel
{
class Camera
{
public:
    // Half height 200, aspect 1, near 10, far 1000.
    Camera(const Ogre::Vector3& pos, const Ogre::Quaternion& dir);

    // Loads the projection and model-view matrices.
    void setView();
    // q is applied after the present orientation.
    void rotate(const Ogre::Quaternion& q);
    void translate(const Ogre::Vector3& v);

    const Ogre::Vector3& getPos() const { return mPos; }
    const Ogre::Quaternion& getDir() const { return mDir; }
    // The camera looks along the z axis of its orientation.
    Ogre::Vector3 getViewDirection() const { return mDir.zAxis(); }

#if PRINTING_NEEDED
    // Camera[(x;y;z)/(dx;dy;dz)], no line end.
    void put(std::ostream& out) const;
#endif

private:
    Ogre::Vector3 mPos;
    Ogre::Quaternion mDir;
    // Half the height of the orthographic view volume in world units, not an angle.
    Real mVFov;
    Real mAspect;
    Real mNear;
    Real mFar;
};

#if PRINTING_NEEDED
std::ostream& operator<<(std::ostream& out, const Camera& cam);
#endif
}

#endif
