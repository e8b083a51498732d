#ifndef TESTS_SUPPORT_MODEL_FILES_WORLD_TEST_H
#define TESTS_SUPPORT_MODEL_FILES_WORLD_TEST_H
// A fresh world for the program's own entities, which load model files: its
// tests run from the model files' folder with rand seeded (1 unless the
// fixture passes another seed), and the folder is restored afterwards.

#include <optional>

#include "tests/support/fresh_world_test.h"
#include "tests/support/model_files_directory.h"

class ModelFilesWorldTest : public FreshWorldTest
{
protected:
    explicit ModelFilesWorldTest(unsigned seed = 1) : FreshWorldTest(seed) {}

    void SetUp() override
    {
        mDirectory.emplace();
        FreshWorldTest::SetUp();
    }

    void TearDown() override
    {
        FreshWorldTest::TearDown();
        mDirectory.reset();
    }

private:
    std::optional<ModelFilesDirectory> mDirectory;
};

#endif
