/*
 * Tests for Kel::Percept pin down its value rules. The constructor fills id, parent, position and
 * type, and it leaves the validity window open from Tick::SINCE_LAST_TICK to Tick::UP_TO_NOW,
 * which equal minus and plus infinity. Ordering compares identifiers alone, as unsigned numbers,
 * while equality needs both identifier and position. So two percepts of one identifier at
 * different places are unequal yet equivalent under the order, and a std::set keeps only the first
 * one inserted.
 */
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_percept.h"
#include "kelengine/kel_e_tick.h"

namespace
{
// Percepts never reach through their object here, so any address will do.
Kel::KelObject* const kSomeObject = reinterpret_cast<Kel::KelObject*>(0x1000);
Kel::KelObject* const kOtherObject = reinterpret_cast<Kel::KelObject*>(0x2000);

// Builds a Sight percept in which only id and position vary per case; the parent defaults to the
// placeholder address.
Kel::Percept sight(uint id, const Ogre::Vector3& pos, Kel::KelObject* parent = kSomeObject)
{
    return Kel::Percept(id, parent, pos, "Sight");
}

TEST(PerceptTest, ConstructorSetsFieldsAndOpenValidity)
{
    const Kel::Percept p(7u, kSomeObject, Ogre::Vector3(1, 2, 3), "Sight");
    EXPECT_EQ(p.getId(), 7u);
    EXPECT_EQ(p.getParent(), kSomeObject);
    EXPECT_EQ(p.getPos(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(p.getType(), "Sight");
    // The ends are checked against the literal infinities and then against the Tick constants,
    // which ties those constants to minus and plus infinity.
    EXPECT_EQ(p.getStart(), -std::numeric_limits<Real>::infinity());
    EXPECT_EQ(p.getEnd(), std::numeric_limits<Real>::infinity());
    EXPECT_EQ(p.getStart(), Kel::Tick::SINCE_LAST_TICK);
    EXPECT_EQ(p.getEnd(), Kel::Tick::UP_TO_NOW);
}

TEST(PerceptTest, OrderedByIdentifierAsUnsignedNumbers)
{
    EXPECT_TRUE(sight(2u, Ogre::Vector3::ZERO) < sight(10u, Ogre::Vector3::ZERO));
    EXPECT_FALSE(sight(10u, Ogre::Vector3::ZERO) < sight(2u, Ogre::Vector3::ZERO));
    // Above 2^31 a signed comparison would put this first.
    EXPECT_TRUE(sight(1u, Ogre::Vector3::ZERO) < sight(3000000000u, Ogre::Vector3::ZERO));
    // The position plays no part in the order.
    EXPECT_TRUE(sight(2u, Ogre::Vector3(100, 0, 0)) < sight(3u, Ogre::Vector3(-100, 0, 0)));
}

// Each case: two percepts, whether they are equal.
struct EqualityCase
{
    // Label given to SCOPED_TRACE so that a failing row names itself.
    const char* what;
    Kel::Percept a;
    Kel::Percept b;
    bool equal;
};

TEST(PerceptTest, EqualWhenIdentifierAndPositionAreEqual)
{
    // A quiet NaN never compares equal to itself, so the row with NaN on both sides expects
    // inequality even though the components are identical.
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const EqualityCase cases[] = {
        {"same id and position", sight(4u, Ogre::Vector3(1, 2, 3)), sight(4u, Ogre::Vector3(1, 2, 3)), true},
        {"object and type not compared", sight(4u, Ogre::Vector3(1, 2, 3)),
         Kel::Percept(4u, kOtherObject, Ogre::Vector3(1, 2, 3), "Smell"), true},
        {"other id", sight(4u, Ogre::Vector3(1, 2, 3)), sight(5u, Ogre::Vector3(1, 2, 3)), false},
        {"z differs", sight(4u, Ogre::Vector3(1, 2, 3)), sight(4u, Ogre::Vector3(1, 2, 3.0001f)), false},
        {"x differs", sight(4u, Ogre::Vector3(1, 2, 3)), sight(4u, Ogre::Vector3(1.5f, 2, 3)), false},
        {"zero and minus zero are equal", sight(4u, Ogre::Vector3(0, 0, 0)), sight(4u, Ogre::Vector3(-0.0f, 0, 0)),
         true},
        {"a NaN component is never equal", sight(4u, Ogre::Vector3(nan, 0, 0)), sight(4u, Ogre::Vector3(nan, 0, 0)),
         false},
    };
    for (const EqualityCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both operators are checked in both argument orders, so == must be symmetric and != its
        // negation on every row.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(PerceptTest, SameObjectElsewhereIsUnequalYetNeitherSortsFirst)
{
    const Kel::Percept here = sight(9u, Ogre::Vector3(1, 2, 3));
    const Kel::Percept there = sight(9u, Ogre::Vector3(1, 2, 4));
    // Same id, z differs by one: equality fails on position, yet neither < holds because the order
    // reads ids only. Any ordered container treats these two as one key.
    EXPECT_FALSE(here == there);
    EXPECT_FALSE(here < there);
    EXPECT_FALSE(there < here);
}

TEST(PerceptTest, AnOrderedSetKeepsOnePerceptPerObject)
{
    std::set<Kel::Percept> memory;
    memory.insert(sight(10u, Ogre::Vector3(0, 0, 0)));
    memory.insert(sight(2u, Ogre::Vector3(0, 0, 0)));
    // Id 10 is already present, so insert finds an equivalent key and leaves the existing element;
    // the size stays at 2.
    memory.insert(sight(10u, Ogre::Vector3(5, 5, 5)));
    ASSERT_EQ(memory.size(), 2u);
    EXPECT_EQ(memory.begin()->getId(), 2u);
    // rbegin is the id-10 element, and its position is still the zero vector from the first
    // insert.
    EXPECT_EQ(memory.rbegin()->getPos(), Ogre::Vector3(0, 0, 0)); // the first one stays
}

TEST(PerceptTest, CopiesAreFieldByField)
{
    Kel::Percept p = sight(3u, Ogre::Vector3(1, 1, 1));
    const Kel::Percept q(4u, kOtherObject, Ogre::Vector3(2, 2, 2), "Sight");
    // Assignment copies every field, parent included; r below checks the copy constructor the same
    // way.
    p = q;
    EXPECT_EQ(p.getId(), 4u);
    EXPECT_EQ(p.getParent(), kOtherObject);
    EXPECT_TRUE(p == q);
    const Kel::Percept r(p);
    EXPECT_TRUE(r == q);
    EXPECT_EQ(r.getType(), "Sight");
}
}
