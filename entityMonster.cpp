/*
 * Builds the stationary monster: a fixed box, a combat extension with 10 life, its value and
 * combat properties stored as variables, and one sight percept fixed at its starting position. On
 * each tick, periodic effects run first, even out of combat. In combat, it keeps one attack order
 * against its current opponent and replaces it once it is done.
 */
#include "entityMonster.h"

#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

namespace
{
const Real MONSTER_LIFE = 10.0f;

Variable floatProperty(const std::string& name, float value)
{
    return Variable(name, VarAnyPtr(new boost::any(value)));
}
}

EntityMonster::EntityMonster(const std::string& id, const Ogre::Vector3& pos, Real gloryValue, Real greedValue,
                             Real attack, Real defense)
    : Kel::KelObject(id, pos, Ogre::Quaternion::IDENTITY,
                     Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1))),
      Kel::ExtensionCombat(attack, defense, MONSTER_LIFE),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_mob")), mSightPerceptId(0)
{
    addVar(floatProperty("Property_Value_Glory", gloryValue));
    addVar(floatProperty("Property_Value_Greed", greedValue));
    // Durations are in microseconds, so the monster strikes at most every half second; a heal rate
    // of zero means it never regains life.
    addVar(floatProperty("Property_Combat_Attack_Time", 500000.0f));
    addVar(floatProperty("Property_Combat_Heal_Rate", 0.0f));
    mSightPerceptId = Kel::IdServer::get()->next();
    // The percept records the position at construction, which stays valid because the monster
    // never moves.
    mSightPerceptList.push_back(Kel::Percept(mSightPerceptId, this, mPos, "Sight"));
}

// Fights as a sequence of one-blow attack orders against the current
// opponent; a failed order counts as done and is replaced at once.
void EntityMonster::updateState()
{
    triggerPeriodicEffects();
    if (!mInCombat)
        return;
    if (!mCurrentOrder || mCurrentOrder->isDone())
        mCurrentOrder.reset(new Kel::OrderAttack(this, mInCombatWith));
    mCurrentOrder->execute();
}

void EntityMonster::triggerOnDeath(Kel::ExtensionCombat* killer)
{
    (void)killer;
    // The time of death is the end of the current tick, stored as a Real in the inherited
    // last-event field.
    mLastEvent = static_cast<Real>(Kel::Tick::end());
}

void EntityMonster::render()
{
    mLooks->render(mPos, mDir, this);
}

PerceptList EntityMonster::getPerceptsOfType(const std::string& type) const
{
    (void)type;
    return mSightPerceptList;
}
