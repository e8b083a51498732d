/*
 * Unit tests for the engine's small math helpers: the identifier server's counting, the scaling of
 * one rand() draw into a range, the exception's message, the three-field Triplet's defaults and
 * equality, and the box and sphere helpers. The identifier and random singletons are set up with
 * init and torn down with destroy inside each test or fixture, so no state passes from one test to
 * the next. The table cases, kDrawCases and kSphereCases, are walked in a loop under SCOPED_TRACE,
 * so a failure names its row.
 */
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreSphere.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_m_exception.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"
#include "kelengine/kel_m_random.h"
#include "kelengine/kel_m_triplet.h"

namespace
{
// The expected floats in the tables below, such as 10.0f as the rounding of a draw just under 10,
// hold only for a 32-bit float Real.
static_assert(std::is_same<Real, float>::value, "the scalar type is a 32-bit float");
static_assert(sizeof(uint) == 4, "clock counts and identifiers are unsigned 32-bit");

// ---- identifiers ---------------------------------------------------------

TEST(IdServerTest, HandsOutOneThenTwoThenThree)
{
    // init must come before get. The first value handed out is 1, not 0, and each next() adds one.
    Kel::IdServer::init();
    ASSERT_NE(Kel::IdServer::get(), nullptr);
    EXPECT_EQ(Kel::IdServer::get()->next(), 1u);
    EXPECT_EQ(Kel::IdServer::get()->next(), 2u);
    EXPECT_EQ(Kel::IdServer::get()->next(), 3u);
    // destroy releases the singleton, so the next init starts a fresh counter, as the following
    // test checks.
    Kel::IdServer::destroy();
}

TEST(IdServerTest, ANewServerStartsAgainAtOne)
{
    Kel::IdServer::init();
    Kel::IdServer::get()->next();
    Kel::IdServer::destroy();
    // Re-creating after destroy discards the earlier count: the id drawn before destroy does not
    // carry over.
    Kel::IdServer::init();
    EXPECT_EQ(Kel::IdServer::get()->next(), 1u);
    Kel::IdServer::destroy();
}

// ---- random numbers ------------------------------------------------------

class RandomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Kel::Random::init();
        // Random::init runs first; the fixed seed then makes every test in this fixture draw the
        // same rand() sequence on every run.
        srand(20240611u);
    }
    // destroy pairs with the init in SetUp, so each test gets its own generator.
    void TearDown() override { Kel::Random::destroy(); }

    static const int kDraws = 100000;
};

TEST_F(RandomTest, TheGeneratorsLargestValueIsTwoToThe31MinusOne)
{
    // The scaling by 2^31 keeps every draw below max only for this range.
    EXPECT_EQ(RAND_MAX, 2147483647);
}

TEST_F(RandomTest, GenerateScalesOneDrawOfRand)
{
    // Reseeding with the same value before each call makes generate and generateExact use the very
    // draw r read here. The equalities show that each scales exactly one rand() result: generate
    // returns the scaling cast to Real, and generateExact returns it unrounded.
    srand(7u);
    const int r = rand();
    srand(7u);
    EXPECT_EQ(Kel::Random::get()->generate(-3.5f, 12.25f),
              static_cast<Real>(Kel::Random::scaleDraw(r, -3.5f, 12.25f)));
    srand(7u);
    EXPECT_EQ(Kel::Random::generateExact(-3.5f, 12.25f), Kel::Random::scaleDraw(r, -3.5f, 12.25f));
}

TEST_F(RandomTest, EqualBoundsGiveTheBound)
{
    // With min equal to max, every draw, whatever rand() returns, scales onto the bound.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Kel::Random::get()->generate(1.0f, 1.0f), 1.0f);
}

TEST_F(RandomTest, DrawsStayWithinTheirBounds)
{
    for (int i = 0; i < kDraws; ++i)
    {
        const Real v = Kel::Random::get()->generate(-200.0f, 200.0f);
        // The upper check is <= rather than <: as a Real, a draw just under max can round onto it,
        // as the [1, 10) row of kDrawCases shows.
        ASSERT_GE(v, -200.0f);
        ASSERT_LE(v, 200.0f);
    }
}

TEST_F(RandomTest, TruncatedExactDrawsStayBelowMax)
{
    for (int i = 0; i < kDraws; ++i)
    {
        // Truncating the unrounded result keeps it within 1..9 for [1, 10); the long double stays
        // below 10 where a Real may already have rounded to 10.
        const long a = static_cast<long>(Kel::Random::generateExact(1.0f, 10.0f));
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 9);
    }
}

// The extreme draws, through the scaling itself.
struct DrawCase
{
    // The value rand() returned, held as long double so that 2147483647 is exact.
    long double r;
    Real min;
    Real max;
    // The expected result of casting the exact value to long, which drops the fraction toward
    // zero.
    long truncated;
    // The expected result of rounding the exact value to Real.
    Real rounded;
};

// The rows cover the smallest draw 0, the largest 2147483647 and the half-way draw 2^30, over a
// positive range, a single-point range and a symmetric range. With the scaling by 2^31, the
// half-way row expects -200 + 400 × 2^30 / 2^31 = 0.
const DrawCase kDrawCases[] = {
    {0.0L, 1.0f, 10.0f, 1, 1.0f},
    {2147483647.0L, 1.0f, 10.0f, 9, 10.0f}, // exact result below 10, rounds to 10 as a Real
    {2147483647.0L, 1.0f, 5.0f, 4, 5.0f},
    {2147483647.0L, 1.0f, 1.0f, 1, 1.0f},
    {0.0L, -200.0f, 200.0f, -200, -200.0f},
    {2147483647.0L, -200.0f, 200.0f, 199, 200.0f},
    {1073741824.0L, -200.0f, 200.0f, 0, 0.0f}, // half way
};

TEST(RandomScalingTest, ExtremeDrawsTruncateBelowMaxYetMayRoundOntoIt)
{
    for (const DrawCase& c : kDrawCases)
    {
        SCOPED_TRACE(testing::Message() << "r=" << static_cast<double>(c.r) << " [" << c.min << ", " << c.max << ")");
        // scaleDraw is called directly, so no rand() call and no seeding is involved.
        const long double exact = Kel::Random::scaleDraw(c.r, c.min, c.max);
        EXPECT_GE(exact, static_cast<long double>(c.min));
        // Only a range with min below max can require a result below max; with equal bounds the
        // result is the bound itself.
        if (c.min < c.max)
        {
            EXPECT_LT(exact, static_cast<long double>(c.max));
        }
        EXPECT_EQ(static_cast<long>(exact), c.truncated);
        // Rounding, unlike truncation, may reach max: the largest draw over [1, 10) truncates to 9
        // yet rounds to 10.0f.
        EXPECT_EQ(static_cast<Real>(exact), c.rounded);
    }
}

// ---- exception -----------------------------------------------------------

TEST(KelExcepTest, WhatGivesTheMessage)
{
    // what() returns the message passed to either the C-string constructor or the std::string
    // constructor.
    EXPECT_STREQ(Kel::KelExcep("model file not found").what(), "model file not found");
    EXPECT_STREQ(Kel::KelExcep(std::string("variable name already in use")).what(), "variable name already in use");
}

TEST(KelExcepTest, IsCaughtAsAStandardException)
{
    try
    {
        // Throwing by value and catching as const std::exception& shows that KelExcep derives from
        // std::exception and that what() still gives the message through the base.
        throw Kel::KelExcep(std::string("found no path within island"));
    }
    catch (const std::exception& e)
    {
        EXPECT_STREQ(e.what(), "found no path within island");
        // Returning here leaves the FAIL below reachable only when nothing was caught.
        return;
    }
    FAIL() << "not caught as std::exception";
}

// ---- triplet -------------------------------------------------------------

TEST(TripletTest, DefaultIsZeroForEveryKindOfField)
{
    // Default construction value-initialises every field: zero for arithmetic types, null for
    // pointers and false for bool.
    const Kel::Triplet<Real, Real, Real> reals;
    EXPECT_EQ(reals.first, 0.0f);
    EXPECT_EQ(reals.second, 0.0f);
    EXPECT_EQ(reals.third, 0.0f);

    const Kel::Triplet<int*, int*, bool> edge;
    EXPECT_EQ(edge.first, nullptr);
    EXPECT_EQ(edge.second, nullptr);
    EXPECT_FALSE(edge.third);

    const Kel::Triplet<uchar, uchar, uchar> colour;
    // After promotion to int, the sum of three uchars is 0 only when each of them is 0, since none
    // can be negative.
    EXPECT_EQ(colour.first + colour.second + colour.third, 0);
}

TEST(TripletTest, EqualOnlyWhenAllThreeAreEqual)
{
    int a = 0, b = 0;
    typedef Kel::Triplet<int*, int*, bool> Edge;
    // Pointer fields compare by address, so a change to any one field alone makes two edges
    // unequal.
    const Edge edge(&a, &b, true);
    EXPECT_TRUE((edge == Edge(&a, &b, true)));
    EXPECT_FALSE((edge == Edge(&a, &b, false)));
    EXPECT_FALSE((edge == Edge(&b, &b, true)));
    EXPECT_FALSE((edge == Edge(&a, &a, true)));

    typedef Kel::Triplet<Real, Real, Real> Reals;
    Reals copy;
    // Assignment over a default-constructed triplet must copy all three fields for the equality
    // below to hold.
    copy = Reals(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(copy == Reals(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(copy == Reals(1.0f, 2.0f, 3.5f));
}

// ---- box and sphere tests ------------------------------------------------

struct SphereCase
{
    const char* what;
    Ogre::Vector3 centre;
    Real radius;
    // The expected result of sphereMeetsBox for this sphere against the unit box.
    bool meets;
};

// All cases test against the unit box [0,1]^3. The second row pins a per-axis test: its centre is
// 0.9 from the box on each axis, within radius 1, although its straight-line distance to the
// corner (1,1,1) is sqrt(3 × 0.81) ≈ 1.56. The third row shows that a gap exactly equal to the
// radius still counts as meeting, while 2.1 lies 1.1 away and does not.
const SphereCase kSphereCases[] = {
    {"centre inside", Ogre::Vector3(0.5f, 0.5f, 0.5f), 0.1f, true},
    {"corner outside the sphere, inside its cube", Ogre::Vector3(1.9f, 1.9f, 1.9f), 1.0f, true},
    {"exactly the radius away on one axis", Ogre::Vector3(2.0f, 0.5f, 0.5f), 1.0f, true},
    {"more than the radius above the maximum", Ogre::Vector3(2.1f, 0.5f, 0.5f), 1.0f, false},
    {"more than the radius below the minimum", Ogre::Vector3(0.5f, -1.5f, 0.5f), 1.0f, false},
    {"far on z only", Ogre::Vector3(0.5f, 0.5f, 5.0f), 1.0f, false},
};

TEST(SphereMeetsBoxTest, PerAxisTest)
{
    // makeBox takes the minimum corner first and the maximum corner second.
    const Ogre::AxisAlignedBox box = Kel::makeBox(Ogre::Vector3::ZERO, Ogre::Vector3(1, 1, 1));
    for (const SphereCase& c : kSphereCases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Kel::sphereMeetsBox(Ogre::Sphere(c.centre, c.radius), box), c.meets);
    }
}

TEST(SphereMeetsBoxTest, ANullBoxIsNeverMet)
{
    const Ogre::AxisAlignedBox nullBox; // corners -0.5 and 0.5, flagged null
    // A radius of 100 would cover the stored corners at ±0.5, yet the null flag alone makes the
    // result false.
    EXPECT_FALSE(Kel::sphereMeetsBox(Ogre::Sphere(Ogre::Vector3::ZERO, 100.0f), nullBox));
}

TEST(BoxContainsPointTest, BoundsIncludedAndNullFlagIgnored)
{
    const Ogre::AxisAlignedBox box = Kel::makeBox(Ogre::Vector3::ZERO, Ogre::Vector3(1, 1, 1));
    // Both bounds are inclusive: a point on the maximum face counts as inside, while a point 0.001
    // past it does not.
    EXPECT_TRUE(Kel::boxContainsPoint(box, Ogre::Vector3(1, 1, 1)));
    EXPECT_TRUE(Kel::boxContainsPoint(box, Ogre::Vector3(0, 0.5f, 1)));
    EXPECT_FALSE(Kel::boxContainsPoint(box, Ogre::Vector3(1.001f, 0.5f, 0.5f)));
    // The default box is flagged null, yet zero lies between its stored corners and counts as
    // inside, unlike the sphereMeetsBox result above.
    EXPECT_TRUE(Kel::boxContainsPoint(Ogre::AxisAlignedBox(), Ogre::Vector3::ZERO));
}

TEST(MakeBoxTest, KeepsInvertedCornersWithoutAsserting)
{
    // The corners are passed in reverse. makeBox stores them as given without swapping, and the
    // resulting box is finite, not null.
    const Ogre::AxisAlignedBox box = Kel::makeBox(Ogre::Vector3(1, 1, 1), Ogre::Vector3(-1, -1, -1));
    EXPECT_FALSE(box.isNull());
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(1, 1, 1));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(-1, -1, -1));
}
}
