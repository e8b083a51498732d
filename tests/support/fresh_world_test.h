#ifndef TESTS_SUPPORT_FRESH_WORLD_TEST_H
#define TESTS_SUPPORT_FRESH_WORLD_TEST_H
// The base of the world fixtures: every test starts with the clock at its start
// values, a random source, a fresh identifier server and an empty world (with
// the default sensory manager factory), and all of it is torn down afterwards.
// The random source seeds from the time: fixtures or tests that draw seed rand.

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"

class FreshWorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Kel::Tick::reset();
        Kel::Random::init();
        Kel::IdServer::init();
        Kel::World::init(Kel::SensoryManagerFactory());
    }
    void TearDown() override
    {
        Kel::World::destroy();
        Kel::IdServer::destroy();
        Kel::Random::destroy();
        Kel::Tick::reset();
    }

    static Kel::World* world() { return Kel::World::get(); }
};

#endif
