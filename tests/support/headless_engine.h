#ifndef TESTS_SUPPORT_HEADLESS_ENGINE_H
#define TESTS_SUPPORT_HEADLESS_ENGINE_H
// The engine's singletons that a run without a window needs, made in the
// program's order (random source, identifier server, world with the default
// sensory manager factory) and destroyed in reverse. The clock is put back to
// its start values on both ends, so that runs in one process do not see each
// other. Header-only and free of GoogleTest: tests built with either layout
// and the benchmarks use it.

#include <cstdlib>
#include <optional>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"

class HeadlessEngine
{
public:
    // Without a seed rand keeps the time seed the random source gives it; a
    // run that must repeat passes one, which rand gets right after that.
    explicit HeadlessEngine(std::optional<unsigned> seed = std::nullopt)
    {
        Kel::Tick::reset();
        Kel::Random::init();
        if (seed)
            srand(*seed);
        Kel::IdServer::init();
        Kel::World::init(Kel::SensoryManagerFactory());
    }
    // A test may have destroyed the world already; World::destroy allows that.
    ~HeadlessEngine()
    {
        Kel::World::destroy();
        Kel::IdServer::destroy();
        Kel::Random::destroy();
        Kel::Tick::reset();
    }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    static Kel::World* world() { return Kel::World::get(); }
};

#endif
