// Frames per second of the scenario linked in: the program's own frame (input, tick, passes,
// pathing grid, drawing) repeated for a number of seconds, then the same ticks without the
// drawing as a baseline. Run it under a display: scripts/fps does so with Xvfb and llvmpipe.

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <SDL/SDL.h>

#include "loadWorld.h"
#include "kelengine/kel_define.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_g.h"
#include "kelengine/kel_i.h"
#include "tests/support/headless_engine.h"

namespace
{
typedef std::chrono::steady_clock Clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void runTick(bool draw)
{
    Kel::KelInterfaceEngine::get()->getInput();
    Kel::Tick::setCurrent();
    Kel::runTickPasses(draw ? Kel::FrameDrawing::Draw : Kel::FrameDrawing::Skip);
}

// Runs ticks for about `seconds`; returns ticks per second.
double measure(bool draw, double seconds, long& ticks)
{
    ticks = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    while (elapsed < seconds)
    {
        runTick(draw);
        ++ticks;
        elapsed = secondsSince(start);
    }
    return ticks / elapsed;
}
}

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (SDL_Init(KEL_D_SDL_INIT) == -1)
    {
        std::cerr << "Failed to initialise SDL: " << SDL_GetError() << std::endl;
        return 1;
    }
    {
        // The window's engines come after the headless ones, as in the program, and go before them.
        HeadlessEngine engine;
        Kel::Kel3dEngine::init();
        Kel::KelInterfaceEngine::init();
        Kel::loadWorld();
        Kel::World::get()->updatePathingMap();

        long frames = 0;
        const double fps = measure(true, seconds, frames);
        long ticks = 0;
        const double tps = measure(false, seconds, ticks);

        std::cout << "frames drawn: " << frames << " in " << seconds << " s: " << fps << " frames per second"
                  << std::endl;
        std::cout << "baseline, the same ticks without drawing: " << tps << " ticks per second" << std::endl;
        std::cout << "drawing takes " << 100.0 * (1.0 - fps / tps) << " % of a frame" << std::endl;

        Kel::KelInterfaceEngine::destroy();
        Kel::Kel3dEngine::destroy();
    }
    SDL_Quit();
    return 0;
}
