/*
 * Turns the camera's position and orientation into OpenGL matrices. setView loads an orthographic
 * projection and a look-at view, and rotate and translate change the state that the next setView
 * reads.
 */
#include "kelengine/kel_g_camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Kel
{
Camera::Camera(const Ogre::Vector3& pos, const Ogre::Quaternion& dir)
    : mPos(pos), mDir(dir), mVFov(200), mAspect(1), mNear(10), mFar(1000)
{
}

void Camera::setView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With half height 200 and aspect 1, the view spans -200 to 200 in x and y, and 10 to 1000 in
    // depth.
    glOrtho(-mVFov * mAspect, mVFov * mAspect, -mVFov, mVFov, mNear, mFar);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The target is one unit along the orientation's z axis; only its direction matters to
    // gluLookAt.
    const Ogre::Vector3 centre = mPos + mDir.zAxis();
    const Ogre::Vector3 up = mDir.yAxis();
    gluLookAt(mPos.x, mPos.y, mPos.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}

void Camera::rotate(const Ogre::Quaternion& q)
{
    mDir = q * mDir;
}

void Camera::translate(const Ogre::Vector3& v)
{
    mPos = mPos + v;
}

#if PRINTING_NEEDED
void Camera::put(std::ostream& out) const
{
    const Ogre::Vector3 view = mDir.zAxis();
    out << "Camera" << "[(" << mPos.x << ";" << mPos.y << ";" << mPos.z << ")/(" << view.x << ";" << view.y << ";"
        << view.z << ")]";
}

std::ostream& operator<<(std::ostream& out, const Camera& cam)
{
    cam.put(out);
    return out;
}
#endif
}
