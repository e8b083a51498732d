// With the debug lines on, a blow prints who hit whom for how much and both
// fighters' lives after it.

#include <cstdlib>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kelengine/kel_e_order.h"
#include "tests/support/test_entities.h"
#include "tests/support/test_entity_world_test.h"

TEST_F(TestEntityWorldTest, BlowPrintsTwoLines)
{
    TestEntity* a = add("a", Ogre::Vector3(20, 20, 0), TestFaces::COMBAT, 1.0f);
    TestEntity* t = add("t", Ogre::Vector3(20, 20, 0), TestFaces::COMBAT, 1.0f);
    // The attack time is 500000 µs; built at tick 1000 and run at 600000, the 599000 µs gap
    // exceeds it, so this single execute delivers the blow.
    Kel::writeVar(*a, "Property_Combat_Attack_Time", 500000.0f);
    a->setCurrentLife(42.5f);
    Kel::Tick::setCurrent(1000);
    Kel::OrderAttack attack(a, t);
    Kel::Tick::setCurrent(600000);

    // Seeding fixes the damage draws, and the expected text reads the damage back from lastDamage,
    // so it need not be known here.
    srand(9);
    testing::internal::CaptureStdout();
    attack.execute();
    const std::string printed = testing::internal::GetCapturedStdout();

    std::ostringstream expected;
    // Built with the same stream operators as the printing code, so float formatting matches.
    expected << *a << " hits " << *t << " for " << a->lastDamage << "\n"
             << "current health " << 42.5f << " - " << t->getCurrentLife() << "\n";
    EXPECT_EQ(expected.str(), printed);
    EXPECT_NE(std::string::npos, printed.find("KelObject("));
    EXPECT_EQ(100.0f - a->lastDamage, t->getCurrentLife());
}
