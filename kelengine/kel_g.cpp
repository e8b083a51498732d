/*
 * Keeps one Kel3dEngine in the static sG, built by init and removed by destroy. The constructor
 * brings up SDL video, requests the OpenGL buffers, opens the window and ends the process with
 * status 1 on any failure. Each render clears the buffers, loads the camera matrices, draws every
 * world object that has a renderable extension, then draws and drops the queued debug shapes
 * before swapping buffers. drawCircle only queues a shape; the drawing happens in render.
 */
#include "kelengine/kel_g.h"

#include <cstdlib>
#include <iostream>

#include <GL/gl.h>
#include <OGRE/OgreMath.h>

#include "kelengine/kel_define.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_g_define.h"
#include "kelengine/kel_g_video_driver.h"

namespace Kel
{
// Null until init and again after destroy, so get() returns null outside that span.
Kel3dEngine* Kel3dEngine::sG = 0;

namespace
{
// The window's colour depth; the GL buffer sizes come from the settings header.
const int WINDOW_BITS_PER_PIXEL = 32;

// Start-up failures: a line end, the message with SDL's error text, the exit line.
void reportStartUpFailure(const char* what)
{
    // SDL's error text follows the message directly, so each message passed in ends with ": ".
    std::cerr << std::endl << what << SDL_GetError() << std::endl << "Exiting with error code 1" << std::endl;
}

void stopSdlAndExit()
{
    std::cout << "Stopping SDL... ";
    SDL_Quit();
    std::cout << " ...done" << std::endl;
    // Quits every SDL subsystem, not only video, and ends the process, so no later step of the
    // constructor runs.
    exit(1);
}

void setLightGreen()
{
    // Sets the current GL colour, which every vertex sent after it takes.
    glColor3f(0.5f, 1.0f, 0.5f);
}
}

void Kel3dEngine::init()
{
    // A second init keeps the existing engine and its window.
    if (!sG)
    {
        Kel3dEngine* engine = new Kel3dEngine();
        sG = engine;
    }
}

void Kel3dEngine::destroy()
{
    if (sG)
    {
        delete sG;
    }
    // Reset to null so a later init can build a new engine and a repeated destroy does nothing.
    sG = 0;
}

// Looking along -z with -y as up puts the world's x axis to the left and its y axis down.
Kel3dEngine::Kel3dEngine() : mWindow(0), mCam(Ogre::Vector3(0, 0, 200), Ogre::Quaternion(0, 1, 0, 0))
{
    std::cout << "Kel 3d engine starting" << std::endl;

    std::cout << "Initialising SDL video subsystem... ";
    // The driver must be chosen before the video subsystem starts, because SDL reads
    // SDL_VIDEODRIVER then.
    chooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == -1)
    {
        reportStartUpFailure("Failed to initialise SDL: ");
        exit(1);
    }
    std::cout << " ... done" << std::endl;

    std::cout << "Probing SDL for Video info... ";
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info)
    {
        reportStartUpFailure("Failed getting Video Info: ");
        stopSdlAndExit();
    }
    std::cout << " ...done" << std::endl;

    std::cout << "Setting SDL video flags... ";
    Uint32 flags = KEL_G_D_SDL_VIDEO_FLAGS;
    if (info->hw_available)
    {
        // A hardware surface is requested only when SDL reports one is available.
        flags |= SDL_HWSURFACE;
    }
    std::cout << " ...done" << std::endl;

    std::cout << "Setting OpenGL colour and buffers... ";
    // These attributes take effect only when SDL_SetVideoMode creates the GL context below, so
    // they must be set first. The request is 24 colour bits, double buffering, 24 depth bits and
    // accumulation sizes 0, 0, 0 and 8.
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, KEL_G_D_COLOUR_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, KEL_G_D_DOUBLE_BUFFER);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, KEL_G_D_DEPTH_BITS);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, KEL_G_D_ACCUMULATION_RED);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, KEL_G_D_ACCUMULATION_GREEN);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, KEL_G_D_ACCUMULATION_BLUE);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, KEL_G_D_ALPHA_BITS);
    std::cout << " ...done" << std::endl;

    std::cout << "Creating window (with flags: " << static_cast<int>(flags) << ")... ";
    // A 1200 by 1200 window at 32 bits per pixel.
    mWindow = SDL_SetVideoMode(KEL_G_D_SCREEN_WIDTH, KEL_G_D_SCREEN_HEIGHT, WINDOW_BITS_PER_PIXEL, flags);
    if (!mWindow)
    {
        // Without a window there is no GL context to draw into: stop like the other start-up failures.
        reportStartUpFailure("Failed to create window: ");
        stopSdlAndExit();
    }
    // GL state needs the context that the window brings. Culling is off, so triangles are drawn
    // whatever their winding.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    std::cout << " ...done" << std::endl;

    std::cout << "Kel 3d engine start up complete" << std::endl;
}

Kel3dEngine::~Kel3dEngine()
{
    std::cout << "Shutting down Kel 3d engine" << std::endl;
    std::cout << "Stopping SDL video subsystem... ";
    // Only video is stopped here; the rest of SDL stays up for whoever started it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::cout << " ...done" << std::endl;
    std::cout << "Kel 3d engine shutdown complete" << std::endl;
}

void Kel3dEngine::render()
{
    // The depth buffer is cleared as well, because depth testing is on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Both matrices are set before any object draws.
    mCam.setView();

    const World* world = World::get();
    for (World::EntityMap::const_iterator i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
    {
        // Objects without a renderable extension are skipped.
        ExtensionRenderable* looks = i->second->getExtRenderable();
        if (looks)
        {
            looks->render();
        }
    }

    // Shapes queued while the objects drew themselves are drawn in this same frame.
    while (!mShapes.empty())
    {
        mShapes.front()->render();
        // Each shape is dropped once drawn, so it shows in one frame and the queue is empty after
        // render.
        mShapes.pop_front();
    }

    SDL_GL_SwapBuffers();
}

void Kel3dEngine::drawCircle(Ogre::Vector3 pos, Real radius)
{
    // Shared ownership keeps the shape alive until render pops it.
    mShapes.push_back(ShapePtr(new ShapeCircle(pos, radius)));
}

void Shape::render()
{
    // The base shape is one point at mPos.
    setLightGreen();
    glBegin(GL_POINTS);
    glVertex3f(mPos.x, mPos.y, mPos.z);
    glEnd();
}

ShapeCircle::Vertices ShapeCircle::computeVertices(const Ogre::Vector3& centre, Real radius)
{
    Vertices vertices;
    // With 8 vertices the step is 2π/8, which is 45 degrees.
    const Real step = Ogre::Math::TWO_PI / VERTEX_COUNT;
    for (int k = 0; k < VERTEX_COUNT; ++k)
    {
        const Ogre::Radian angle(k * step);
        // For centre (0,0,0) and radius 10: k=0 gives (0,10,0), k=1 gives about (7.07,7.07,0) and
        // k=2 gives (10,0,0).
        vertices[k] = Ogre::Vector3(centre.x + Ogre::Math::Sin(angle) * radius,
                                    centre.y + Ogre::Math::Cos(angle) * radius, centre.z);
    }
    return vertices;
}

void ShapeCircle::render()
{
    const Vertices vertices = computeVertices(mPos, mRadius);
    setLightGreen();
    // A line loop joins the last vertex back to the first, which closes the circle.
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < VERTEX_COUNT; ++k)
    {
        glVertex3f(vertices[k].x, vertices[k].y, vertices[k].z);
    }
    glEnd();
}
}
