// The crowd's headless tick: every pass of an unpaused tick but drawing (clock,
// update, pathing grid, clearing, senses, agents).
//
// Scenes: the crowd program's own scenario (50 actors, most of them starting on
// one spot), and benchmark-only set-ups of the prelude, 10 monsters and 50, 500
// or 5000 actors spread over the passable cells at random. Each is timed for the
// whole tick and, as the baseline in the same run, for the clearing and senses
// passes alone. Counters: ticks per second, percepts delivered per tick, and the
// time per (object + delivered percept), which stays flat when the cost grows
// linearly in objects plus percepts.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "actor.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_kickstart_loop.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_random.h"
#include "loadWorld.h"
#include "scenarios/place.h"
#include "tests/support/headless_engine.h"
#include "tests/support/model_files_directory.h"
#include "worldSetUp.h"

namespace
{
const uint TICK_LENGTH = 50000;
// Ticks run before timing, fewer for the largest set-ups (a tick of 5000 actors takes seconds).
int warmUpTicks(size_t objects)
{
    return objects > 1000 ? 5 : 100;
}

// A program's headless engine, run from the model files' folder, made and destroyed around one
// benchmark run.
class Program
{
public:
    Program() : mEngine(7) {}

    uint tick()
    {
        mNow += TICK_LENGTH;
        Kel::simulateTick(mNow);
        return mNow;
    }

private:
    ModelFilesDirectory mDirectory;
    HeadlessEngine mEngine;
    uint mNow = 1;
};

void loadQuietly(void (*setUp)())
{
    // The set-up line would mix with the benchmark table.
    std::ostringstream sink;
    std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
    setUp();
    std::cout.rdbuf(old);
    Kel::World::get()->updatePathingMap();
}

int gSpreadActors = 0;

// The prelude, the crowd's ten monsters and gSpreadActors actors on random passable spots.
void spreadSetUp()
{
    Kel::beginWorldSetUp();
    Kel::World* world = Kel::World::get();
    world->updatePathingMap();
    const Kel::Pathfinder* pathing = world->getPathing();
    for (int i = 0; i < gSpreadActors; ++i)
    {
        Ogre::Vector3 spot(Ogre::Vector3::ZERO);
        do
        {
            spot.x = Kel::Random::get()->generate(-199, 199);
            spot.y = Kel::Random::get()->generate(-199, 199);
        } while (!pathing->isPassable(spot));
        char key[16];
        std::snprintf(key, sizeof key, "actor%04d", i);
        world->addEntity(key, new Actor(key, spot, Ogre::Quaternion::IDENTITY, "default"));
    }
    Place::monsters(Layout::CROWD_MONSTERS);
    Kel::endWorldSetUp();
}

size_t perceptsHeld()
{
    size_t n = 0;
    const Kel::World* world = Kel::World::get();
    for (auto i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
        if (Kel::ExtensionSmart* smart = i->second->getExtSmart())
            n += smart->getAllPercepts().size();
    return n;
}

size_t objectCount()
{
    size_t n = 0;
    const Kel::World* world = Kel::World::get();
    for (auto i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
        ++n;
    return n;
}

// Times whole ticks (full) or the clearing and senses passes alone (baseline).
void runTicks(benchmark::State& state, void (*setUp)(), bool full)
{
    Program program;
    loadQuietly(setUp);
    for (int i = warmUpTicks(objectCount()); i > 0; --i)
        program.tick();
    size_t percepts = 0;
    size_t objects = 0;
    for (auto _ : state)
    {
        if (full)
        {
            program.tick();
        }
        else
        {
            Kel::clearingPass();
            Kel::World::get()->updateSenses();
        }
        state.PauseTiming();
        percepts += perceptsHeld();
        objects += objectCount();
        state.ResumeTiming();
    }
    const double ticks = static_cast<double>(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
    state.counters["percepts_per_tick"] = percepts / ticks;
    state.counters["objects"] = objects / ticks;
    state.counters["s_per_object_and_percept"] =
        benchmark::Counter((objects + percepts) / ticks, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_CrowdTick(benchmark::State& state)
{
    runTicks(state, &Kel::loadWorld, true);
}
void BM_CrowdSensesOnly(benchmark::State& state)
{
    runTicks(state, &Kel::loadWorld, false);
}
void BM_SpreadTick(benchmark::State& state)
{
    gSpreadActors = static_cast<int>(state.range(0));
    runTicks(state, &spreadSetUp, true);
}
void BM_SpreadSensesOnly(benchmark::State& state)
{
    gSpreadActors = static_cast<int>(state.range(0));
    runTicks(state, &spreadSetUp, false);
}
}

BENCHMARK(BM_CrowdTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdSensesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpreadTick)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpreadSensesOnly)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
