// The camera's printer, kept in the build with the debug printing on.

#include <sstream>

#include <gtest/gtest.h>

#include "kelengine/kel_g_camera.h"

namespace
{
std::string printed(const Kel::Camera& cam)
{
    std::ostringstream out;
    std::ostream& returned = out << cam;
    EXPECT_EQ(&out, &returned);
    return out.str();
}

TEST(CameraPrinter, StartCamera)
{
    const Kel::Camera cam(Ogre::Vector3(0, 0, 200), Ogre::Quaternion(0, 1, 0, 0));
    EXPECT_EQ("Camera[(0;0;200)/(0;0;-1)]", printed(cam));
}

TEST(CameraPrinter, MovedAndTurnedCameraUsesTheDefaultNumberFormat)
{
    Kel::Camera cam(Ogre::Vector3(0, 0, 200), Ogre::Quaternion(0, 1, 0, 0));
    cam.translate(Ogre::Vector3(1.5f, -2, 0.125f));
    // A second half turn about x looks along +z again.
    cam.rotate(Ogre::Quaternion(0, 1, 0, 0));
    EXPECT_EQ("Camera[(1.5;-2;200.125)/(0;0;1)]", printed(cam));

    Kel::Camera far(Ogre::Vector3(1234567, 0.000001f, -3), Ogre::Quaternion(1, 0, 0, 0));
    EXPECT_EQ("Camera[(1.23457e+06;1e-06;-3)/(0;0;1)]", printed(far));
}
}
