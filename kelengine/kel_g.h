#ifndef KEL_G_H
#define KEL_G_H
// The 3D engine: the one SDL/OpenGL window, its camera and the frame.

#include <list>

#include <SDL/SDL.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_g_camera.h"
#include "kelengine/kel_g_shapes.h"

namespace Kel
{
class Kel3dEngine
{
public:
    // Opens the window unless an engine exists already.
    static void init();
    static Kel3dEngine* get() { return sG; }
    static void destroy();

    Kel3dEngine(const Kel3dEngine&) = delete;
    Kel3dEngine& operator=(const Kel3dEngine&) = delete;
    ~Kel3dEngine();

    Camera& getCamera() { return mCam; }
    const Camera& getCamera() const { return mCam; }

    // Draws every renderable object in key order, then the queued shapes, and swaps.
    void render();
    // Queues a circle for the next frame drawn (the current one while objects draw).
    void drawCircle(Ogre::Vector3 pos, Real radius);

    const std::list<ShapePtr>& getShapes() const { return mShapes; }

private:
    Kel3dEngine();

    SDL_Surface* mWindow;
    Camera mCam;
    std::list<ShapePtr> mShapes;

    static Kel3dEngine* sG;
};
}

#endif
