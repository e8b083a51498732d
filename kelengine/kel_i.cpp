/*
 * Keeps one input engine in sI and turns key releases taken from SDL's queue into the quit and
 * pause flags that the main loop reads.
 */
#include "kelengine/kel_i.h"

#include <cstring>

namespace Kel
{
KelInterfaceEngine* KelInterfaceEngine::sI = 0;

void KelInterfaceEngine::init()
{
    if (!sI)
    {
        sI = new KelInterfaceEngine();
    }
}

void KelInterfaceEngine::destroy()
{
    delete sI;
    sI = 0;
}

KelInterfaceEngine::KelInterfaceEngine() : mDone(false), mPause(false)
{
    // Zeroed so the member has defined contents before the first poll.
    std::memset(&mCurrentEvent, 0, sizeof(mCurrentEvent));
}

void KelInterfaceEngine::getInput()
{
    // A quit request does not stop the draining: every Space in the queue still toggles.
    while (SDL_PollEvent(&mCurrentEvent))
    {
        if (mCurrentEvent.type != SDL_KEYUP)
        {
            continue;
        }
        if (mCurrentEvent.key.keysym.sym == SDLK_ESCAPE)
        {
            mDone = true;
        }
        else if (mCurrentEvent.key.keysym.sym == SDLK_SPACE)
        {
            // Two Space releases in one drain cancel each other out.
            mPause = !mPause;
        }
    }
}
}
