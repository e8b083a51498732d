#ifndef TESTS_SUPPORT_TEST_CLOCK_H
#define TESTS_SUPPORT_TEST_CLOCK_H
// A fixture whose tests start and end with the clock at its start values
// (begin 0, end 1), whatever ran before them in the same process.

#include <gtest/gtest.h>

#include "kelengine/kel_e_tick.h"

class ClockTest : public testing::Test
{
protected:
    void SetUp() override { Kel::Tick::reset(); }
    void TearDown() override { Kel::Tick::reset(); }
};

#endif
