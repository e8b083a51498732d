// The headless engine that the fixtures and benchmarks stand on, and the
// model files' folder helper: what a run repeats and what it leaves behind.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"
#include "tests/support/headless_engine.h"
#include "tests/support/model_files_directory.h"

namespace
{
// What one seeded run draws and hands out after leaving a clock behind.
std::vector<double> seededRun(unsigned seed)
{
    HeadlessEngine engine(seed);
    std::vector<double> seen = {static_cast<double>(Kel::Tick::begin()), static_cast<double>(Kel::Tick::end())};
    for (int i = 0; i < 3; ++i)
        seen.push_back(Kel::Random::get()->generate(-200, 200));
    for (int i = 0; i < 2; ++i)
        seen.push_back(Kel::IdServer::get()->next());
    Kel::Tick::setCurrent(7000000u);
    return seen;
}

TEST(HeadlessEngineTest, RunsWithOneSeedRepeatFromTheClockOnward)
{
    const std::vector<double> first = seededRun(42);
    EXPECT_EQ(first, seededRun(42));
    EXPECT_NE(first, seededRun(43));
    // The clock at its start values and identifiers from 1, whatever ran before.
    EXPECT_EQ(0.0, first[0]);
    EXPECT_EQ(1.0, first[1]);
    EXPECT_EQ(1.0, first[5]);
    EXPECT_EQ(2.0, first[6]);
}

TEST(HeadlessEngineTest, LeavesNoWorldAndTheClockAtItsStartValues)
{
    {
        HeadlessEngine engine;
        ASSERT_NE(nullptr, HeadlessEngine::world());
        EXPECT_NE(nullptr, HeadlessEngine::world()->getSensorManager("Sight"));
        Kel::Tick::setCurrent(5000000u);
    }
    EXPECT_EQ(nullptr, Kel::World::get());
    EXPECT_EQ(0u, Kel::Tick::begin());
    EXPECT_EQ(1u, Kel::Tick::end());
}

TEST(HeadlessEngineTest, StopsCleanlyWhenTheWorldWasDestroyedBefore)
{
    {
        HeadlessEngine engine;
        Kel::World::destroy();
    }
    EXPECT_EQ(nullptr, Kel::World::get());
    HeadlessEngine next;
    EXPECT_NE(nullptr, HeadlessEngine::world());
}

TEST(ModelFilesDirectoryTest, RunsItsScopeInTheModelFilesAndGoesBackEvenOnAThrow)
{
    // Started elsewhere than the model files, so that the two folders tell apart.
    const std::filesystem::path original = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const std::filesystem::path start = std::filesystem::current_path();
    try
    {
        ModelFilesDirectory inModels;
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), TESTBED_MODELS_DIR));
        throw std::runtime_error("leaving early");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(start, std::filesystem::current_path());
    std::filesystem::current_path(original);
}
}
