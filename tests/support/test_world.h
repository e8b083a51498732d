#ifndef TESTS_SUPPORT_TEST_WORLD_H
#define TESTS_SUPPORT_TEST_WORLD_H
// A fixture whose tests run with the random source, the identifier server and
// an empty world, the working directory set to the model files, the clock at
// its start values and rand seeded. Everything is torn down afterwards.

#include <cstdlib>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"

class WorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        mOldDir = cwd;
        ASSERT_EQ(chdir(TESTBED_MODELS_DIR), 0);
        Kel::Tick::reset();
        Kel::Random::init();
        srand(1);
        Kel::IdServer::init();
        Kel::World::init(Kel::SensoryManagerFactory());
    }

    void TearDown() override
    {
        Kel::World::destroy();
        Kel::IdServer::destroy();
        Kel::Random::destroy();
        Kel::Tick::reset();
        ASSERT_EQ(chdir(mOldDir.c_str()), 0);
    }

    static Kel::World* world() { return Kel::World::get(); }

private:
    std::string mOldDir;
};

#endif
