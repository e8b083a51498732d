#ifndef TESTS_SUPPORT_TEST_WORLD_H
#define TESTS_SUPPORT_TEST_WORLD_H
// A fresh world whose tests run with the working directory set to the model
// files and rand seeded; the directory is restored afterwards.

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/support/fresh_world_test.h"

class WorldTest : public FreshWorldTest
{
protected:
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        mOldDir = cwd;
        ASSERT_EQ(chdir(TESTBED_MODELS_DIR), 0);
        FreshWorldTest::SetUp();
        srand(1);
    }

    void TearDown() override
    {
        FreshWorldTest::TearDown();
        ASSERT_EQ(chdir(mOldDir.c_str()), 0);
    }

private:
    std::string mOldDir;
};

#endif
