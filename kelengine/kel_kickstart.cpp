// The program entry shared by every program: start-up, the frame loop, shut-down.

#include <cstdlib>
#include <exception>
#include <iostream>

#include <SDL/SDL.h>

#include "loadWorld.h"
#include "settings.h"
#include "kelengine/kel_define.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_g.h"
#include "kelengine/kel_i.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"

// SDL 1.2 renames main to SDL_main only on Windows and macOS; on Linux this is the real entry.
int main()
{
    std::set_terminate(__gnu_cxx::__verbose_terminate_handler);

    std::cout << "Kickstarting Kel engine" << std::endl;
    std::cout << "Initialising SDL... ";
    if (SDL_Init(KEL_D_SDL_INIT) == -1)
    {
        std::cerr << std::endl
                  << "Failed to initialise SDL: " << SDL_GetError() << std::endl
                  << "Exiting with error code 1" << std::endl;
        exit(1);
    }
    std::cout << " ...done" << std::endl;

    Kel::Random::init();
    Kel::IdServer::init();
    Kel::World::init(Kel::SensoryManagerFactory());
    Kel::Kel3dEngine::init();
    Kel::KelInterfaceEngine::init();
    std::cout << "Kickstart complete" << std::endl;

    Kel::loadWorld();
    Kel::World::get()->updatePathingMap();

#if SETTING_DEBUG
    SETTING_DEBUG_OUT << *Kel::World::get()->getPathing();
    SETTING_DEBUG_OUT << Kel::Kel3dEngine::get()->getCamera() << std::endl;
#endif

    while (!Kel::KelInterfaceEngine::get()->quit())
    {
        Kel::KelInterfaceEngine::get()->getInput();
        if (Kel::KelInterfaceEngine::get()->paused())
        {
            // While paused only frames are drawn; the clock stands still.
            Kel::Kel3dEngine::get()->render();
            continue;
        }
        Kel::Tick::setCurrent();
        Kel::runTickPasses(Kel::FrameDrawing::Draw);
    }

    Kel::KelInterfaceEngine::destroy();
    Kel::Kel3dEngine::destroy();
    Kel::World::destroy();
    Kel::IdServer::destroy();
    Kel::Random::destroy();

    std::cout << "Shutting down Kel engine" << std::endl;
    SDL_Quit();
    std::cout << "Shutdown complete" << std::endl;
    return 0;
}
