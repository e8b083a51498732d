#include "kelengine/kel_e_order.h"

#include <cmath>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_e_variable.h"
#include "kelengine/kel_m_random.h"
#include "settings.h"

namespace Kel
{
namespace
{
const char* const DONE = "State_Order_Done";
const char* const FAILED = "State_Order_Failed";
const Real MICROSECONDS_PER_SECOND = 1000000;

bool readFlag(KelObject* executor, const char* flag)
{
    return readRequiredVar<bool>(*executor, flag);
}

void writeFlag(KelObject* executor, const char* flag, bool value)
{
    writeVar(*executor, flag, value);
}

void finishFailed(KelObject* executor)
{
    writeFlag(executor, DONE, true);
    writeFlag(executor, FAILED, true);
}

// Exact comparison: the attacker and the picker must stand exactly where their target stands.
bool samePosition(const KelObject* a, const KelObject* b)
{
    const Ogre::Vector3 p = a->getPos();
    const Ogre::Vector3 q = b->getPos();
    return p.x == q.x && p.y == q.y && p.z == q.z;
}

// A truncated draw in [1, max): the un-rounded draw is truncated, so it stays below max.
long double drawWhole(Real max)
{
    return std::trunc(Random::generateExact(1.0f, max));
}
}

// ---------------------------------------------------------------- walk

OrderWalk::OrderWalk(ExtensionMovable* walker, const Ogre::Vector3& destination)
    : Order(walker->getBase(), "Movement_Walk"), mDest(destination)
{
    writeFlag(mExecutor, DONE, false);
    writeFlag(mExecutor, FAILED, false);
}

bool OrderWalk::isDone() const
{
    return readFlag(mExecutor, DONE);
}

bool OrderWalk::isFailed() const
{
    return false;
}

void OrderWalk::execute() const
{
    if (isDone())
        return;
    World* world = World::get();
    // The tree places objects by their bounds: leave it before the move, re-enter after.
    world->removeEntityFromTree(world->getEntity(mExecutor->getId()));

    ExtensionMovable* movable = mExecutor->getExtMovable();
    const Real speed = movable->getMoveSpeed();
    const Ogre::Vector3 position = mExecutor->getPos();
    const Ogre::Vector3 diff = mDest - position;
    const Real distance = diff.length();
    const uint tickLength = Tick::end() - Tick::begin();

    // Strictly longer than the remaining distance: a step of exactly that
    // length lands (within rounding) on the destination and the next tick finishes.
    if (tickLength * (speed / MICROSECONDS_PER_SECOND) > distance || distance == 0)
    {
        mExecutor->setPos(mDest);
        writeFlag(mExecutor, DONE, true);
    }
    else
    {
        mExecutor->setPos(position + (diff / distance) * speed / MICROSECONDS_PER_SECOND * tickLength);
    }
    movable->triggerOnMoved();

    world->addEntityToTree(world->getEntity(mExecutor->getId()));
}

// ---------------------------------------------------------------- attack

// The attack time is read first, so an attacker without one fails to build
// the order before its flags or either fighter have changed.
OrderAttack::OrderAttack(ExtensionCombat* attacker, ExtensionCombat* target)
    : Order(attacker->getBase(), "Combat_Attack"), mTarget(target->getBase()), mTimeBegin(0),
      mTimeNeeded(readRequiredVar<float>(*attacker->getBase(), "Property_Combat_Attack_Time"))
{
    writeFlag(mExecutor, DONE, false);
    writeFlag(mExecutor, FAILED, false);
    mTimeBegin = static_cast<Real>(Tick::end());
    mExecutor->getExtCombat()->triggerOnAttack(mTarget->getExtCombat());
    mTarget->getExtCombat()->triggerOnAttacked(mExecutor->getExtCombat());
}

bool OrderAttack::isDone() const
{
    return readFlag(mExecutor, DONE);
}

bool OrderAttack::isFailed() const
{
    return readFlag(mExecutor, FAILED);
}

void OrderAttack::execute() const
{
    if (!samePosition(mExecutor, mTarget))
    {
        finishFailed(mExecutor);
        return;
    }
    // Elapsed time measured across the clock's wrap as if it had not wrapped.
    if (!(Tick::elapsedSince(mTimeBegin) > mTimeNeeded))
        return;

    ExtensionCombat* attacker = mExecutor->getExtCombat();
    ExtensionCombat* target = mTarget->getExtCombat();
    const long double a = drawWhole(attacker->getAttack());
    long double b = drawWhole(target->getDefense());
    // A defense below 1 can draw 0 (or less): such a blow counts as against
    // defense 1, so no blow is infinite. A defense of 1 or more always draws at least 1.
    if (!(b >= 1))
        b = 1;
    const Real damage = static_cast<Real>(a) / static_cast<Real>(b);

    attacker->triggerOnDamageDealt(target, damage);
    target->triggerOnDamageTaken(attacker, damage);
#if SETTING_DEBUG
    SETTING_DEBUG_OUT << *mExecutor << " hits " << *mTarget << " for " << damage << std::endl;
    SETTING_DEBUG_OUT << "current health " << attacker->getCurrentLife() << " - " << target->getCurrentLife()
                      << std::endl;
#endif
    if (target->getCurrentLife() <= 0)
    {
        target->triggerOnDeath(attacker);
        attacker->triggerOnEndCombat(target);
        World::get()->removeEntity(mTarget->getId());
    }
    writeFlag(mExecutor, DONE, true);
}

// ---------------------------------------------------------------- pick-up

OrderPickUp::OrderPickUp(ExtensionHandler* picker, ExtensionItem* item)
    : Order(picker->getBase(), "Handling_PickUp"), mTarget(item->getBase())
{
    writeFlag(mExecutor, DONE, false);
    writeFlag(mExecutor, FAILED, false);
}

bool OrderPickUp::isDone() const
{
    return readFlag(mExecutor, DONE);
}

bool OrderPickUp::isFailed() const
{
    return readFlag(mExecutor, FAILED);
}

void OrderPickUp::execute() const
{
    if (!samePosition(mExecutor, mTarget))
    {
        finishFailed(mExecutor);
        return;
    }
    World* world = World::get();
    KelObjectPtr registered = world->getEntity(mTarget->getId());
    // Already picked up, by somebody else or by an earlier order of this picker.
    if (!registered)
    {
        finishFailed(mExecutor);
        return;
    }
    world->removeEntityFromTree(registered);
    mExecutor->getExtHandler()->triggerOnPickUp(mTarget->getExtItem());
    mTarget->getExtItem()->triggerOnPickedUp(mExecutor);
    writeFlag(mExecutor, DONE, true);
}

// ---------------------------------------------------------------- drop

OrderDrop::OrderDrop(ExtensionHandler* dropper, ExtensionItem* item)
    : Order(dropper->getBase(), "Handling_Drop"), mTarget(item->getBase())
{
    writeFlag(mExecutor, DONE, false);
}

bool OrderDrop::isDone() const
{
    return readFlag(mExecutor, DONE);
}

bool OrderDrop::isFailed() const
{
    return false;
}

// An item that is no longer registered is moved and told, but stays out of
// the tree: the tree holds only registered objects.
void OrderDrop::execute() const
{
    mTarget->setPos(mExecutor->getPos());
    mExecutor->getExtHandler()->triggerOnDrop(mTarget->getExtItem());
    mTarget->getExtItem()->triggerOnDropped(mExecutor);
    World* world = World::get();
    world->addEntityToTree(world->getEntity(mTarget->getId()));
    writeFlag(mExecutor, DONE, true);
}
}
