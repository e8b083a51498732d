// The 3D engine's parts that need no window: the circle's vertices, the camera's
// orientation, the singleton's life and the start-up failures.

#include <cstdlib>

#include <OGRE/OgreMath.h>
#include <gtest/gtest.h>

#include "kelengine/kel_g.h"

namespace
{
void expectNear(const Ogre::Vector3& expected, const Ogre::Vector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4);
    EXPECT_NEAR(expected.y, actual.y, 1e-4);
    EXPECT_NEAR(expected.z, actual.z, 1e-4);
}

TEST(ShapeCircle, EightVerticesFromPlusYTowardsPlusXInTheCentresPlane)
{
    const Ogre::Vector3 centre(100, -20, 7);
    const Real radius = 10;
    const Kel::ShapeCircle::Vertices v = Kel::ShapeCircle::computeVertices(centre, radius);
    const Real d = radius * Ogre::Math::Sqrt(0.5f);
    const Ogre::Vector3 expected[8] = {
        {100, -10, 7}, {100 + d, -20 + d, 7}, {110, -20, 7}, {100 + d, -20 - d, 7},
        {100, -30, 7}, {100 - d, -20 - d, 7}, {90, -20, 7},  {100 - d, -20 + d, 7},
    };
    ASSERT_EQ(8u, v.size());
    for (int k = 0; k < 8; ++k)
    {
        SCOPED_TRACE(k);
        expectNear(expected[k], v[k]);
    }
    // The first vertex is exact: sin 0 and cos 0.
    EXPECT_EQ(Ogre::Vector3(100, -10, 7), v[0]);
}

TEST(ShapeCircle, ZeroRadiusCollapsesOnTheCentre)
{
    const Ogre::Vector3 centre(-3, 4, 0);
    for (const Ogre::Vector3& vertex : Kel::ShapeCircle::computeVertices(centre, 0))
    {
        EXPECT_EQ(centre, vertex);
    }
}

TEST(Camera, StartCameraLooksDownWithWorldXLeftAndYDown)
{
    const Kel::Camera cam(Ogre::Vector3(0, 0, 200), Ogre::Quaternion(0, 1, 0, 0));
    const Ogre::Vector3 forward = cam.getViewDirection();
    const Ogre::Vector3 up = cam.getDir().yAxis();
    expectNear(Ogre::Vector3(0, 0, -1), forward);
    expectNear(Ogre::Vector3(0, -1, 0), up);
    // The screen's right is forward x up: world -x, so world +x is drawn to the left.
    expectNear(Ogre::Vector3(-1, 0, 0), forward.crossProduct(up));
}

TEST(Camera, TranslateAddsAndRotateAppliesAfterThePresentOrientation)
{
    Kel::Camera cam(Ogre::Vector3(0, 0, 200), Ogre::Quaternion(0, 1, 0, 0));
    cam.translate(Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(Ogre::Vector3(1, 2, 203), cam.getPos());

    const Ogre::Quaternion quarterTurnAboutZ(Ogre::Radian(Ogre::Math::HALF_PI), Ogre::Vector3::UNIT_Z);
    cam.rotate(quarterTurnAboutZ);
    const Ogre::Quaternion expected = quarterTurnAboutZ * Ogre::Quaternion(0, 1, 0, 0);
    const Ogre::Quaternion appliedBefore = Ogre::Quaternion(0, 1, 0, 0) * quarterTurnAboutZ;
    ASSERT_GT((expected - appliedBefore).Norm(), 0.5f) << "the two orders must differ for this check";
    EXPECT_LT((expected - cam.getDir()).Norm(), 1e-6f);
    // Turning about z after the half turn about x keeps the view straight down.
    expectNear(Ogre::Vector3(0, 0, -1), cam.getViewDirection());
}

TEST(Kel3dEngine, NoEngineBeforeInitAndDestroyWithoutOneDoesNothing)
{
    EXPECT_EQ(nullptr, Kel::Kel3dEngine::get());
    Kel::Kel3dEngine::destroy();
    EXPECT_EQ(nullptr, Kel::Kel3dEngine::get());
}

TEST(Kel3dEngineDeathTest, VideoThatCannotStartEndsWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
            Kel::Kel3dEngine::init();
        },
        ::testing::ExitedWithCode(1), "^\nFailed to initialise SDL: [^\n]+\nExiting with error code 1\n$");
}

TEST(Kel3dEngineDeathTest, NoDisplayAndNoDriverNamedFailsAtTheVideoStart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Left to itself SDL would fall through to a text-terminal driver and fail only at the
    // window, for want of OpenGL; the engine names X11, which finds no display.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            Kel::Kel3dEngine::init();
        },
        ::testing::ExitedWithCode(1), "^\nFailed to initialise SDL: [^\n]+\nExiting with error code 1\n$");
}

TEST(Kel3dEngineDeathTest, WindowThatCannotBeCreatedEndsWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The dummy driver starts, but offers no OpenGL window.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            Kel::Kel3dEngine::init();
        },
        ::testing::ExitedWithCode(1), "^\nFailed to create window: [^\n]+\nExiting with error code 1\n$");
}
}
