/*
 * Tests the name-keyed variable bag, the property read and write helpers, and KelObject. The bag
 * holds named boost::any pointers sorted by name, and a lookup of an absent name returns an empty
 * pointer without inserting anything. KelObject serves as a bag of its own. Its non-const findVar
 * also builds "position", "direction" and "bounds" from the current geometry when no stored entry
 * has that name. getBounds moves the relative box by the position and ignores the orientation. The
 * helpers build float variables and check the text of thrown KelExcep errors.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_variable.h"
#include "kelengine/kel_m_exception.h"
#include "kelengine/kel_m_math.h"

namespace
{
// Each call allocates a new boost::any, so a Variable copied before a later setVar still points at
// its own, older value.
Variable makeVar(const std::string& name, float value)
{
    return Variable(name, VarAnyPtr(new boost::any(value)));
}

// Dereferences the pointer, so it must only be given a found variable; any_cast throws
// boost::bad_any_cast if the stored value is not a float.
float floatOf(const Variable& v)
{
    return boost::any_cast<float>(*v.second);
}

// Names come out in the bag's iteration order, so comparing the returned vector also checks that
// order; KelObjects are passed here as bags too.
std::vector<std::string> namesOf(const Kel::VariableContainer& bag)
{
    std::vector<std::string> names;
    for (Kel::VariableContainer::VarMap::const_iterator i = bag.getVarBegin(); i != bag.getVarEnd(); ++i)
        names.push_back(i->first);
    return names;
}

// If the action throws a KelExcep, only its what() text is compared and the helper returns. If
// nothing is thrown, a failure is recorded and the test goes on. Exceptions of any other type
// escape and fail the test through gtest.
void expectKelExcep(const std::function<void()>& action, const std::string& message)
{
    try
    {
        action();
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_EQ(std::string(e.what()), message);
        return;
    }
    ADD_FAILURE() << "no Kel::KelExcep \"" << message << "\"";
}

Kel::KelObject makeObject(const Ogre::Vector3& pos, const Ogre::AxisAlignedBox& bounds,
                          const Ogre::Quaternion& dir = Ogre::Quaternion::IDENTITY)
{
    // Every object built here is named "thing"; only the position, bounds and, optionally, the
    // direction vary.
    return Kel::KelObject("thing", pos, dir, bounds);
}

// A relative box reaching 1 unit from the origin on each axis, so getBounds of an object at (10,
// 0, 0) is (9, -1, -1) to (11, 1, 1).
const Ogre::AxisAlignedBox kUnitBox = Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1));

// ---- the bag -------------------------------------------------------------

TEST(VariableContainerTest, FindingAnAbsentNameGivesItEmptyAndAddsNothing)
{
    Kel::VariableContainer bag;
    // Both the non-const and the const findVar return the asked-for name with an empty pointer,
    // and neither inserts an entry.
    const Variable v = bag.findVar("State_Order_Done");
    EXPECT_EQ(v.first, "State_Order_Done");
    EXPECT_FALSE(v.second);
    const Kel::VariableContainer& constBag = bag;
    EXPECT_FALSE(constBag.findVar("State_Order_Done").second);
    EXPECT_TRUE(namesOf(bag).empty());
}

TEST(VariableContainerTest, AddingAPresentNameThrowsAndKeepsTheOldValue)
{
    Kel::VariableContainer bag;
    bag.addVar(makeVar("Property_Combat_Heal_Rate", 1.0f));
    EXPECT_EQ(floatOf(bag.findVar("Property_Combat_Heal_Rate")), 1.0f);
    // The second add throws before anything is replaced, so the name still holds 1.0 and the bag
    // keeps a single entry.
    expectKelExcep([&] { bag.addVar(makeVar("Property_Combat_Heal_Rate", 2.0f)); }, "variable name already in use");
    EXPECT_EQ(floatOf(bag.findVar("Property_Combat_Heal_Rate")), 1.0f);
    EXPECT_EQ(namesOf(bag).size(), 1u);
}

TEST(VariableContainerTest, SettingReplacesTheValueAndEarlierCopiesKeepTheOldOne)
{
    Kel::VariableContainer bag;
    bag.addVar(makeVar("Property_Value_Glory", 3.0f));
    // This copy shares the stored 3.0 any; setVar swaps in the replacement pointer instead of
    // writing into the old any, so the copy still reads 3.0.
    const Variable before = bag.findVar("Property_Value_Glory");
    const Variable replacement = makeVar("Property_Value_Glory", 4.0f);
    bag.setVar(replacement);
    EXPECT_EQ(floatOf(bag.findVar("Property_Value_Glory")), 4.0f);
    EXPECT_EQ(floatOf(before), 3.0f);
    // The stored pointer is the caller's: both share one value.
    EXPECT_EQ(bag.findVar("Property_Value_Glory").second.get(), replacement.second.get());
}

TEST(VariableContainerTest, SettingAnAbsentNameAddsIt)
{
    Kel::VariableContainer bag;
    // setVar inserts when the name is absent, unlike addVar, which throws only on a present name.
    bag.setVar(makeVar("Property_Value_Greed", 9.0f));
    EXPECT_EQ(floatOf(bag.findVar("Property_Value_Greed")), 9.0f);
}

TEST(VariableContainerTest, RemovingErasesAndIgnoresAbsentNames)
{
    Kel::VariableContainer bag;
    bag.addVar(makeVar("A", 1.0f));
    bag.addVar(makeVar("B", 2.0f));
    // Removing an absent name is a no-op and throws nothing.
    bag.removeVar("C");
    EXPECT_EQ(namesOf(bag), (std::vector<std::string>{"A", "B"}));
    bag.removeVar("A");
    EXPECT_EQ(namesOf(bag), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(bag.findVar("A").second);
}

TEST(VariableContainerTest, EntriesComeInByteOrderOfTheirNames)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    const char* inserted[] = {"State_Order_Done", "position", "Property_Combat_Heal_Rate", "Zebra",
                              "Property_Combat_Attack_Time", "State_Order_Failed", "Property_Combat_Attack"};
    for (const char* name : inserted)
        object.addVar(makeVar(name, 0.0f));
    // Plain byte order: all uppercase letters sort before lowercase ones, so "Zebra" precedes
    // "position", and a name precedes every longer name it is a prefix of.
    const std::vector<std::string> expected = {"Property_Combat_Attack", "Property_Combat_Attack_Time",
                                               "Property_Combat_Heal_Rate", "State_Order_Done",
                                               "State_Order_Failed", "Zebra", "position"};
    EXPECT_EQ(namesOf(object), expected);

    // The mutable iterators walk the same sorted order as the const ones.
    std::vector<std::string> mutableOrder;
    for (Kel::VariableContainer::VarMap::iterator i = object.getVarBegin(); i != object.getVarEnd(); ++i)
        mutableOrder.push_back(i->first);
    EXPECT_EQ(mutableOrder, expected);
}

// ---- writing and reading properties ------------------------------------

TEST(PropertyHelpersTest, WriteAddsAnAbsentPropertyAndReplacesAPresentOne)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    // writeVar adds the name when it is absent and replaces it when it is present, each time with
    // a new boost::any holding the given type.
    Kel::writeVar(object, "State_Order_Done", false);
    const Variable first = object.findVar("State_Order_Done");
    EXPECT_FALSE(boost::any_cast<bool>(*first.second));
    Kel::writeVar(object, "State_Order_Done", true);
    EXPECT_TRUE(Kel::readRequiredVar<bool>(object, "State_Order_Done"));
    // The new value is a new boost::any: an earlier copy keeps the old one.
    EXPECT_FALSE(boost::any_cast<bool>(*first.second));
}

TEST(PropertyHelpersTest, AMissingRequiredPropertyIsReportedByName)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    expectKelExcep([&] { Kel::readRequiredVar<float>(object, "Property_Combat_Attack_Time"); },
                   "required property missing: Property_Combat_Attack_Time");
}

TEST(PropertyHelpersTest, AValueOfAnotherTypeThrowsBadAnyCast)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    // The literal 1.0 stores a double, and readRequiredVar<float> throws bad_any_cast rather than
    // a KelExcep, because only absence is reported by name.
    Kel::writeVar(object, "Property_Combat_Heal_Rate", 1.0); // a double, not a float
    EXPECT_THROW(Kel::readRequiredVar<float>(object, "Property_Combat_Heal_Rate"), boost::bad_any_cast);
    object.setVar(makeVar("Property_Combat_Heal_Rate", 1.0f));
    EXPECT_EQ(Kel::readRequiredVar<float>(object, "Property_Combat_Heal_Rate"), 1.0f);
}

// ---- the world object ----------------------------------------------------

TEST(KelObjectTest, KeepsItsNameAndGeometry)
{
    // Ogre's constructor takes w first; (0.5, 0.5, 0.5, 0.5) is a unit quaternion.
    const Ogre::Quaternion turned(0.5f, 0.5f, 0.5f, 0.5f);
    Kel::KelObject object("wall1", Ogre::Vector3(1, 2, 3), turned, kUnitBox);
    EXPECT_EQ(object.getId(), "wall1");
    EXPECT_EQ(object.getPos(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(object.getDir(), turned);
    object.setPos(Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(object.getPos(), Ogre::Vector3(4, 5, 6));
    EXPECT_TRUE(namesOf(object).empty());
}

TEST(KelObjectTest, HasNoExtensions)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    // An object built only from a name and its geometry has a null pointer for every extension.
    EXPECT_EQ(object.getExtSenses(), nullptr);
    EXPECT_EQ(object.getExtCombat(), nullptr);
    EXPECT_EQ(object.getExtHandler(), nullptr);
    EXPECT_EQ(object.getExtItem(), nullptr);
    EXPECT_EQ(object.getExtMovable(), nullptr);
    EXPECT_EQ(object.getExtRenderable(), nullptr);
    EXPECT_EQ(object.getExtSmart(), nullptr);
    EXPECT_EQ(object.getExtTangible(), nullptr);
}

TEST(KelObjectTest, PseudoPropertiesAreSnapshotsOfTheGeometry)
{
    const Ogre::Quaternion turned(0.0f, 1.0f, 0.0f, 0.0f);
    const Ogre::AxisAlignedBox relative = Kel::makeBox(Ogre::Vector3(-2, -1, 0), Ogre::Vector3(2, 1, 3));
    // The relative box is asymmetric, so a test that finds it moved by the position (10, 20, 0)
    // would show a shifted snapshot.
    Kel::KelObject object("thing", Ogre::Vector3(10, 20, 0), turned, relative);

    // Each pseudo-property lookup makes a new any from the geometry, so the returned pointer is a
    // copy and not a view of the object.
    Variable position = object.findVar("position");
    ASSERT_TRUE(position.second);
    EXPECT_EQ(boost::any_cast<Ogre::Vector3>(*position.second), Ogre::Vector3(10, 20, 0));
    EXPECT_EQ(boost::any_cast<Ogre::Quaternion>(*object.findVar("direction").second), turned);
    const Ogre::AxisAlignedBox bounds = boost::any_cast<Ogre::AxisAlignedBox>(*object.findVar("bounds").second);
    EXPECT_EQ(bounds.getMinimum(), Ogre::Vector3(-2, -1, 0)); // relative, not shifted
    EXPECT_EQ(bounds.getMaximum(), Ogre::Vector3(2, 1, 3));

    // Changing the snapshot does not move the object, and nothing was stored.
    *position.second = Ogre::Vector3(99, 99, 99);
    EXPECT_EQ(object.getPos(), Ogre::Vector3(10, 20, 0));
    EXPECT_TRUE(namesOf(object).empty());
    // Only the three geometry names are synthesised; any other absent name still gives an empty
    // pointer.
    EXPECT_FALSE(object.findVar("velocity").second);
}

TEST(KelObjectTest, AStoredPropertyHidesThePseudoProperty)
{
    Kel::KelObject object = makeObject(Ogre::Vector3(10, 0, 0), kUnitBox);
    // A stored entry wins over the pseudo-property of the same name, whatever its type; once it is
    // removed, the synthesised Vector3 comes back.
    object.addVar(Variable("position", VarAnyPtr(new boost::any(std::string("stored")))));
    EXPECT_EQ(boost::any_cast<std::string>(*object.findVar("position").second), "stored");
    object.removeVar("position");
    EXPECT_EQ(boost::any_cast<Ogre::Vector3>(*object.findVar("position").second), Ogre::Vector3(10, 0, 0));
}

TEST(KelObjectTest, TheConstLookUpKnowsNoPseudoProperties)
{
    // On a const object, findVar looks only at stored entries, so all three geometry names come
    // back empty.
    const Kel::KelObject object = makeObject(Ogre::Vector3(10, 0, 0), kUnitBox);
    for (const char* name : {"position", "direction", "bounds"})
    {
        SCOPED_TRACE(name);
        const Variable v = object.findVar(name);
        EXPECT_EQ(v.first, name);
        EXPECT_FALSE(v.second);
    }
}

TEST(KelObjectTest, AddingThroughTheObjectThrowsOnANameInUse)
{
    Kel::KelObject object = makeObject(Ogre::Vector3::ZERO, kUnitBox);
    // Adding through the object follows the bag's rule: a name in use throws and keeps the first
    // value.
    object.addVar(makeVar("Property_Senses_Sight_Range", 100.0f));
    expectKelExcep([&] { object.addVar(makeVar("Property_Senses_Sight_Range", 5.0f)); },
                   "variable name already in use");
    EXPECT_EQ(Kel::readRequiredVar<float>(object, "Property_Senses_Sight_Range"), 100.0f);
}

// ---- bounds in world coordinates -----------------------------------------

TEST(KelObjectTest, BoundsAreTheRelativeBoxShiftedByThePositionWhateverTheOrientation)
{
    // The second quaternion is a 90-degree turn about z. Rotating the unit box would still give
    // the same box, so the equal corners show only that the position is added.
    for (const Ogre::Quaternion& dir : {Ogre::Quaternion::IDENTITY, Ogre::Quaternion(0.7071f, 0.0f, 0.0f, 0.7071f)})
    {
        const Ogre::AxisAlignedBox b = makeObject(Ogre::Vector3(10, 0, 0), kUnitBox, dir).getBounds();
        EXPECT_FALSE(b.isNull());
        EXPECT_EQ(b.getMinimum(), Ogre::Vector3(9, -1, -1));
        EXPECT_EQ(b.getMaximum(), Ogre::Vector3(11, 1, 1));
    }
}

TEST(KelObjectTest, BoundsAreNeverNullEvenForANullRelativeBox)
{
    // A default box is null, with corners (-0.5, -0.5, -0.5) and (0.5, 0.5, 0.5).
    const Ogre::AxisAlignedBox b = makeObject(Ogre::Vector3(5, 5, 5), Ogre::AxisAlignedBox()).getBounds();
    // A default Ogre box is null, yet its corners moved by (5, 5, 5) give 4.5 to 5.5, and the
    // result is a finite box.
    EXPECT_FALSE(b.isNull());
    EXPECT_EQ(b.getMinimum(), Ogre::Vector3(4.5f, 4.5f, 4.5f));
    EXPECT_EQ(b.getMaximum(), Ogre::Vector3(5.5f, 5.5f, 5.5f));
}

TEST(KelObjectTest, BoundsKeepInvertedAndNaNCornersWithoutAsserting)
{
    // The corners go in swapped; each is moved by (10, 0, 0) and kept as given, so the minimum
    // (11, 1, 1) lies above the maximum (9, -1, -1).
    const Ogre::AxisAlignedBox inverted = Kel::makeBox(Ogre::Vector3(1, 1, 1), Ogre::Vector3(-1, -1, -1));
    const Ogre::AxisAlignedBox b = makeObject(Ogre::Vector3(10, 0, 0), inverted).getBounds();
    EXPECT_FALSE(b.isNull());
    EXPECT_EQ(b.getMinimum(), Ogre::Vector3(11, 1, 1));
    EXPECT_EQ(b.getMaximum(), Ogre::Vector3(9, -1, -1));

    // A NaN position makes the x corners NaN, while the y and z corners stay the unit box values.
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Ogre::AxisAlignedBox n = makeObject(Ogre::Vector3(nan, 0, 0), kUnitBox).getBounds();
    EXPECT_FALSE(n.isNull());
    EXPECT_TRUE(std::isnan(n.getMinimum().x));
    EXPECT_EQ(n.getMaximum().y, 1.0f);
}
}
