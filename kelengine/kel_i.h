#ifndef KEL_I_H
#define KEL_I_H
// Keyboard input: Escape asks to quit, Space toggles the pause, both on key release.

#include <SDL/SDL.h>

namespace Kel
{
class KelInterfaceEngine
{
public:
    static void init();
    static KelInterfaceEngine* get() { return sI; }
    static void destroy();

    KelInterfaceEngine(const KelInterfaceEngine&) = delete;
    KelInterfaceEngine& operator=(const KelInterfaceEngine&) = delete;
    ~KelInterfaceEngine() {}

    // Drains SDL's event queue; every other event, the window's close request included, is ignored.
    void getInput();
    bool quit() const { return mDone; }
    bool paused() const { return mPause; }

private:
    KelInterfaceEngine();

    SDL_Event mCurrentEvent;
    bool mDone;
    bool mPause;

    static KelInterfaceEngine* sI;
};
}

#endif
