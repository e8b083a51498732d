/*
 * Implements the combat and agent-driven faces. Each combat hook except the end-of-combat one
 * stamps the end of the current tick as the last event. Attack hooks start combat and record the
 * partner, and damage taken lowers current life. The periodic step ends a combat that has gone
 * quiet and then regrows life at the base object's heal rate, capped at the maximum. An
 * agent-driven object takes a new order only when the order's type is in its allowed set.
 */
#include "kelengine/kel_e_object_extensions.h"

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_exception.h"

namespace Kel
{
const Real ExtensionCombat::COMBAT_TIMEOUT = 5000000.0f;

ExtensionCombat::ExtensionCombat(Real attack, Real defense, Real life)
    : mInCombat(false), mInCombatWith(0), mLastEvent(0), mAttack(attack), mDefense(defense), mLife(life),
      mCurrentLife(life)
{
}

void ExtensionCombat::noteEvent()
{
    mLastEvent = static_cast<Real>(Tick::end());
}

void ExtensionCombat::triggerOnAttacked(ExtensionCombat* a)
{
    noteEvent();
    mInCombat = true;
    mInCombatWith = a;
}

void ExtensionCombat::triggerOnDamageTaken(ExtensionCombat* a, Real damage)
{
    (void)a;
    noteEvent();
    // Life is not clamped at zero here, and reaching zero does not itself call triggerOnDeath.
    mCurrentLife -= damage;
}

void ExtensionCombat::triggerOnAttack(ExtensionCombat* t)
{
    noteEvent();
    mInCombat = true;
    mInCombatWith = t;
}

void ExtensionCombat::triggerOnDamageDealt(ExtensionCombat* t, Real damage)
{
    (void)t;
    (void)damage;
    noteEvent();
}

void ExtensionCombat::triggerPeriodicEffects()
{
    updateInCombat();
    updateCurrentLife();
}

void ExtensionCombat::triggerOnDeath(ExtensionCombat* a)
{
    (void)a;
    noteEvent();
    // Death and the end of combat clear only the flag; mInCombatWith keeps the last partner, so
    // getOpponent still returns it.
    mInCombat = false;
}

void ExtensionCombat::triggerOnEndCombat(ExtensionCombat* t)
{
    (void)t;
    mInCombat = false;
}

void ExtensionCombat::updateInCombat()
{
    if (!mInCombat)
        return;
    // The recorded partner is passed on to triggerOnEndCombat, so an override can see who the
    // fight was with.
    if (Tick::elapsedSince(mLastEvent) > static_cast<double>(COMBAT_TIMEOUT))
        triggerOnEndCombat(mInCombatWith);
}

void ExtensionCombat::updateCurrentLife()
{
    const Real elapsed = static_cast<Real>(Tick::end() - Tick::begin());
    // The heal rate comes from the base object's property bag as a float, so each object with this
    // face must carry Property_Combat_Heal_Rate.
    const Real rate = readRequiredVar<float>(*getBase(), "Property_Combat_Heal_Rate");
    // Scales the rate by the length of the current tick divided by 1000000. Example: a rate of 2
    // and a tick lasting 500000 add 2 * 500000 / 1000000 = 1 life.
    mCurrentLife += rate * elapsed / 1000000;
    if (mCurrentLife > mLife)
        mCurrentLife = mLife;
}

ExtensionSmart::ExtensionSmart(AgentPtr agent, std::set<std::string> allowed)
    : mAi(agent), mAllowedOrderTypes(allowed)
{
}

ExtensionSmart::~ExtensionSmart() {}

void ExtensionSmart::setNextOrder(OrderPtr o)
{
    // The check runs before the replacement, so a rejected order leaves the current order in
    // place.
    if (mAllowedOrderTypes.find(o->type) == mAllowedOrderTypes.end())
        throw KelExcep("ExtensionSmart::setNextOrder: invalid order type " + o->type);
    setCurrentOrder(o);
}
}
