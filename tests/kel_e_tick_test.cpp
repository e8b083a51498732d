/*
 * Tests Kel::Tick, a shared window of clock counts read through begin() and end(), which starts as
 * 0 and 1. Each setCurrent call makes its count the new end and normally makes the previous end
 * the new begin. When the unsigned gap is larger than MAX_TICK_TIME, which the tests take as
 * 100000, begin is moved up so the gap is exactly that long. The tests also check that reset()
 * brings back the start values and that elapsedSince reads a float moment against the current end
 * modulo 2^32.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kelengine/kel_e_tick.h"
#include "tests/support/test_clock.h"

namespace
{
// This is the largest uint, so adding one count to it wraps to 0; the wrap cases below are built
// from it.
const uint kWrap32Minus = 4294967295u; // 2^32 - 1

using TickTest = ClockTest;

TEST_F(TickTest, StartsAtZeroAndOne)
{
    EXPECT_EQ(Kel::Tick::begin(), 0u);
    EXPECT_EQ(Kel::Tick::end(), 1u);
}

TEST_F(TickTest, RealClockGivesATickOfAtMostTheLongestLength)
{
    Kel::Tick::setCurrent();
    EXPECT_LE(Kel::Tick::end() - Kel::Tick::begin(), Kel::Tick::MAX_TICK_TIME);
}

// Each case: the previous tick end (set first), the new end, and the begin expected.
struct TickCase
{
    const char* what;
    uint previous;
    uint now;
    uint expectedBegin;
};

// For example, in "2 seconds apart across the wrap" the previous end is 4293967296 and the new end
// is 1000000, so the unsigned gap is 2000000. That is over the limit, so begin becomes 1000000 -
// 100000 = 900000. In the case after it, begin is 50000 - 100000, which wraps to 4294917296.
const TickCase kTickCases[] = {
    {"30000 apart: begins where the last ended", 5000000u, 5030000u, 5000000u},
    {"exactly 100000 apart: keeps the last end", 5000000u, 5100000u, 5000000u},
    {"100001 apart: cut to 100000", 5000000u, 5100001u, 5000001u},
    {"2 seconds apart: cut to 100000", 5000000u, 7000000u, 6900000u},
    {"no time passed: a tick of length 0", 5000000u, 5000000u, 5000000u},
    {"30000 apart across the wrap", kWrap32Minus - 9999u, 20000u, kWrap32Minus - 9999u},
    {"2 seconds apart across the wrap", kWrap32Minus - 999999u, 1000000u, 900000u},
    {"a long gap ending just after the wrap: begins before it", kWrap32Minus - 999999u, 50000u, 4294917296u},
    {"exactly 100000 apart across the wrap", kWrap32Minus - 49999u, 50000u, kWrap32Minus - 49999u},
};

TEST_F(TickTest, TickBeginsAtThePreviousEndButNeverMoreThan100000Before)
{
    for (const TickCase& c : kTickCases)
    {
        SCOPED_TRACE(c.what);
        // The first call only sets the end that the second call reads as the previous one; the
        // begin it produces is never checked.
        Kel::Tick::setCurrent(c.previous);
        Kel::Tick::setCurrent(c.now);
        EXPECT_EQ(Kel::Tick::end(), c.now);
        EXPECT_EQ(Kel::Tick::begin(), c.expectedBegin);
        // The subtraction is unsigned, so this bound also holds for the cases whose begin is
        // before the wrap and whose end is after it.
        EXPECT_LE(Kel::Tick::end() - Kel::Tick::begin(), Kel::Tick::MAX_TICK_TIME);
    }
}

TEST_F(TickTest, FirstTickIsCutTo100000WhenTheCountIsAbove100001)
{
    // The start end is 1, so the gap is 100001, which is one past the limit: begin becomes 100002
    // - 100000 = 2.
    Kel::Tick::setCurrent(100002u);
    EXPECT_EQ(Kel::Tick::begin(), 2u);
    EXPECT_EQ(Kel::Tick::end() - Kel::Tick::begin(), 100000u);
}

TEST_F(TickTest, FirstTickAtExactly100001BeginsAtTheStartEnd)
{
    // Here the gap is exactly 100000, which is not over the limit, so begin keeps the previous end
    // of 1.
    Kel::Tick::setCurrent(100001u);
    EXPECT_EQ(Kel::Tick::begin(), 1u);
}

TEST_F(TickTest, FirstTickBelowTheStartEndIsTakenAsALongGap)
{
    // 0 - 1 wraps to 2^32 - 1, far more than the longest tick.
    Kel::Tick::setCurrent(0u);
    EXPECT_EQ(Kel::Tick::begin(), 0u - Kel::Tick::MAX_TICK_TIME);
    EXPECT_EQ(Kel::Tick::end() - Kel::Tick::begin(), Kel::Tick::MAX_TICK_TIME);
}

TEST_F(TickTest, ResetRestoresTheStartValues)
{
    // The value is set first so that reset has something to undo.
    Kel::Tick::setCurrent(123456789u);
    Kel::Tick::reset();
    EXPECT_EQ(Kel::Tick::begin(), 0u);
    EXPECT_EQ(Kel::Tick::end(), 1u);
}

TEST_F(TickTest, PerceptTimesAreTheFloatInfinities)
{
    EXPECT_TRUE(std::isinf(Kel::Tick::SINCE_LAST_TICK));
    EXPECT_LT(Kel::Tick::SINCE_LAST_TICK, 0.0f);
    EXPECT_TRUE(std::isinf(Kel::Tick::UP_TO_NOW));
    EXPECT_GT(Kel::Tick::UP_TO_NOW, 0.0f);
}

// Each case: a stored moment, the current tick end, and the microseconds between them.
struct ElapsedCase
{
    const char* what;
    Real when;
    uint now;
    double expected;
};

// Modulo 2^32, differences that fall within 100000 below a full turn read as negative, and the
// rest read as forward. For example, 4294967290 - 4294967296 is -6, and 4294867296 - 0 is 2^32 -
// 100000, which reads as -100000.
const ElapsedCase kElapsedCases[] = {
    {"plain", 1000000.0f, 6000001u, 5000001.0},
    {"same moment", 4096.0f, 4096u, 0.0},
    {"moment stored rounded up, just before it", 4294967040.0f, 4294967000u, -40.0},
    {"moment rounded up to 2^32, before the wrap", 4294967296.0f, 4294967290u, -6.0},
    {"moment rounded up to 2^32, after the wrap", 4294967296.0f, 5000000u, 5000000.0},
    {"across the wrap", 4292919296.0f, 2952001u, 5000001.0},
    {"a pause of 40 minutes", 1000000.0f, 2401000000u, 2400000000.0},
    {"a pause of 40 minutes across the wrap", 4000000000.0f, 2105032704u, 2400000000.0},
    {"almost a full turn of the clock", 0.0f, 4294867295u, 4294867295.0},
    {"a full turn less 100000 reads as 100000 ahead", 0.0f, 4294867296u, -100000.0},
};

TEST_F(TickTest, ElapsedSinceReadsStoredMomentsAcrossTheWrap)
{
    for (const ElapsedCase& c : kElapsedCases)
    {
        SCOPED_TRACE(c.what);
        Kel::Tick::setCurrent(c.now);
        // Every expected value is a whole number that a double holds exactly, so an exact
        // comparison is enough.
        EXPECT_EQ(Kel::Tick::elapsedSince(c.when), c.expected);
    }
}

TEST_F(TickTest, ElapsedBetweenReadingsIsUnsignedAcrossTheWrap)
{
    // The result is 99999 - 4294967295 modulo 2^32, which is 100000.
    EXPECT_EQ(Kel::Tick::elapsed(kWrap32Minus, 99999u), 100000u);
    EXPECT_EQ(Kel::Tick::elapsed(10u, 30u), 20u);
}
}
