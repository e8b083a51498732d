#ifndef TESTS_SUPPORT_FRESH_WORLD_TEST_H
#define TESTS_SUPPORT_FRESH_WORLD_TEST_H
// The base of the world fixtures: every test runs in a headless engine of its
// own (the clock at its start values, a random source, a fresh identifier
// server and an empty world), torn down afterwards. Without a seed rand is
// seeded from the time: fixtures or tests that draw pass one or seed rand.

#include <optional>

#include <gtest/gtest.h>

#include "tests/support/headless_engine.h"

class FreshWorldTest : public testing::Test
{
protected:
    FreshWorldTest() = default;
    explicit FreshWorldTest(unsigned seed) : mSeed(seed) {}

    void SetUp() override { mEngine.emplace(mSeed); }
    void TearDown() override { mEngine.reset(); }

    // The engine stopped and started afresh, with the same seed.
    void restartEngine()
    {
        mEngine.reset();
        mEngine.emplace(mSeed);
    }

    static Kel::World* world() { return HeadlessEngine::world(); }

private:
    std::optional<unsigned> mSeed;
    std::optional<HeadlessEngine> mEngine;
};

#endif
