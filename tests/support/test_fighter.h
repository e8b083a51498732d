#ifndef TESTS_SUPPORT_TEST_FIGHTER_H
#define TESTS_SUPPORT_TEST_FIGHTER_H
// A bare world object with a combat face and a bag, for tests that need a
// fighter. Header-only, so that tests built with the debug layout can use it.

#include <string>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_m_math.h"

class TestFighter : public Kel::KelObject, public Kel::ExtensionCombat
{
public:
    // healRate < 0 leaves "Property_Combat_Heal_Rate" out of the bag.
    explicit TestFighter(const std::string& name = "fighter", Real life = 10.0f, Real healRate = 1.0f,
                         Real attack = 10.0f, Real defense = 5.0f)
        : Kel::KelObject(name, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                         Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1))),
          Kel::ExtensionCombat(attack, defense, life)
    {
        if (healRate >= 0.0f)
            Kel::writeVar(*this, "Property_Combat_Heal_Rate", healRate);
    }

    Kel::ExtensionCombat* getExtCombat() override { return this; }
    Kel::KelObject* getBase() override { return this; }
};

#endif
