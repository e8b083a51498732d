/*
 * Holds the selectors' shared target state and the searches that fill it: exploring draws random
 * reachable points, and the greed and glory searches score each remembered object by a property,
 * its combat odds and its reachability. The value searches write mPos, mTarget and mValue
 * together, or reset all three when nothing qualifies; exploring sets only the point and clears
 * the target.
 */
#include "selectors.h"

#include <cstdlib>

#include <boost/any.hpp>
#include <OGRE/OgreMath.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"

Selector::Selector() : mPos(Ogre::Vector3::ZERO), mTarget(0), mValue(1.0)
{
    // reset replaces the initializer list's zero point with minus infinity, so a new selector
    // starts with no target.
    reset();
}

void Selector::reset()
{
    mPos = Ogre::Vector3(Ogre::Math::NEG_INFINITY, Ogre::Math::NEG_INFINITY, Ogre::Math::NEG_INFINITY);
    mTarget = 0;
    mValue = 1.0;
}

namespace
{
// One coordinate from -200 to 200, formed in extended precision.
Real drawCoordinate()
{
    const long double r = rand();
    // r = 1073741824 gives -200 + 400 times 0.5 = 0.
    return static_cast<Real>(-200.0L + 400.0L * r / 2147483648.0L);
}
}

Ogre::Vector3 drawReachablePoint(Kel::ExtensionSmart* smart)
{
    const Kel::Pathfinder* pathing = Kel::World::get()->getPathing();
    for (;;)
    {
        const Real x = drawCoordinate();
        const Real y = drawCoordinate();
        const Ogre::Vector3 point(x, y, 0);
        // Each failed try consumes two more rand() results; the loop has no other exit.
        if (pathing->isValidDestination(point, smart->getBase()->getPos()))
            return point;
    }
}

void SelectExplore::find(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart)
{
    (void)memory;
    mPos = drawReachablePoint(smart);
    mTarget = 0;
}

void SelectBestGreed::findBest(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart)
{
    findBestByValue(*this, "Property_Value_Greed", memory, smart);
}

void SelectBestGlory::findBest(const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart)
{
    findBestByValue(*this, "Property_Value_Glory", memory, smart);
}

void findBestByValue(Selector& selector, const std::string& valueName,
                     const std::set<Kel::Percept>& memory, Kel::ExtensionSmart* smart)
{
    Kel::KelObject* body = smart->getBase();
    const Kel::Pathfinder* pathing = Kel::World::get()->getPathing();
    Real best = 1.0;
    Kel::KelObject* chosen = 0;
    for (std::set<Kel::Percept>::const_iterator i = memory.begin(); i != memory.end(); ++i)
    {
        Kel::KelObject* object = i->getParent();
        Variable property = object->findVar(valueName);
        if (!property.second)
            continue;
        // boost::any_cast throws boost::bad_any_cast when the property holds anything other than a
        // float.
        Real v = boost::any_cast<float>(*property.second);
        if (Kel::ExtensionCombat* other = object->getExtCombat())
        {
            if (other->isInCombat())
            {
                // An opponent already in combat scores 0, which never beats best.
                v = 0;
            }
            else
            {
                // Rewards targets that the body is likely to beat.
                Kel::ExtensionCombat* self = body->getExtCombat();
                const Real ownOdds = self->getAttack() / other->getDefense() / other->getCurrentLife();
                const Real theirOdds = other->getAttack() / self->getDefense() / self->getCurrentLife();
                // Attack 10 against defense 5 and life 2 gives 1; their attack 4 against defense 2
                // and life 4 gives 0.5, so v grows by half.
                v = v * (1 + (ownOdds - theirOdds));
            }
        }
        // Reachability is tested after scoring, so an unreachable object is zeroed whatever its
        // odds.
        if (!pathing->isValidDestination(object->getPos(), body->getPos()))
            v = 0;
        if (v > best)
        {
            best = v;
            chosen = object;
        }
    }
    if (chosen)
    {
        selector.mPos = chosen->getPos();
        selector.mTarget = chosen;
        selector.mValue = best;
    }
    else
    {
        // With no candidate above 1.0 the previous target is dropped, not kept.
        selector.reset();
    }
}
