/*
 * Gives each symbol kind its update rule, which derives mValue (and for goals mStrength) from a
 * selector, the body or the seen percepts, and the two spreading rules by which symbols add to or
 * subtract from module activations. State symbols push along their outgoing true edges, goal
 * symbols along edges arriving from modules; each amount is divided by the edge counters of both
 * end nodes.
 */
#include "symbols.h"

#include "competences.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "selectors.h"

// Amounts are formed in double precision and every sum is stored back as Real.

void StateSymbol::spreadEnergy() const
{
    // A false edge from a state symbol is counted by neither end's true
    // counters, so it carries nothing; the truth value is not looked at.
    for (Node::const_iterator e = mNode->begin(); e != mNode->end(); ++e)
    {
        if (e->first != mNode || !e->third)
            continue;
        CompetenceModuleTemplate* module = moduleAt(e->second);
        // A symbol with mOutTrue 2 feeding a module with mInTrue 3 adds 1 / 2 / 3, about 0.167.
        module->mActivation = module->mActivation +
            1.0 / static_cast<Real>(mNode->mOutTrue) / static_cast<Real>(e->second->mInTrue);
    }
}

void GoalSymbol::spreadEnergy() const
{
    for (Node::const_iterator e = mNode->begin(); e != mNode->end(); ++e)
    {
        // Only edges that arrive at this goal, that is, edges from a module, are looked at.
        if (e->second != mNode)
            continue;
        CompetenceModuleTemplate* module = moduleAt(e->first);
        if (e->third && !mValue)
        {
            // Strength 1.5 with mInTrue 1 and the module's mOutTrue 2 adds 2 times 1.5 / 1 / 2 =
            // 1.5.
            module->mActivation = module->mActivation +
                2.0 * mStrength / static_cast<Real>(mNode->mInTrue) / static_cast<Real>(e->first->mOutTrue);
        }
        else if (!e->third && mValue)
        {
            // A module that would undo an achieved goal is held back.
            module->mActivation = module->mActivation -
                static_cast<double>(mStrength) / static_cast<Real>(mNode->mInFalse) /
                    static_cast<Real>(e->first->mOutFalse);
        }
    }
}

namespace
{
std::string nameOn(const std::string& kind, const Selector* selector)
{
    return kind + " (" + selector->name() + ")";
}

bool bodyAt(const Selector* selector, Kel::ExtensionSmart* smart)
{
    const Ogre::Vector3 pos = smart->getBase()->getPos();
    // Exact float comparison with no tolerance; a reset selector's point at minus infinity matches
    // no finite position.
    return pos.x == selector->mPos.x && pos.y == selector->mPos.y && pos.z == selector->mPos.z;
}
}

StateSymbolKnowSelect::StateSymbolKnowSelect(Selector* selector)
    : StateSymbol(nameOn("know select", selector), false), mSelector(selector)
{
}

void StateSymbolKnowSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart*)
{
    mValue = mSelector->mTarget != 0;
}

StateSymbolDontKnowSelect::StateSymbolDontKnowSelect(Selector* selector)
    : StateSymbol(nameOn("dont know select", selector), true), mSelector(selector)
{
}

void StateSymbolDontKnowSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart*)
{
    mValue = mSelector->mTarget == 0;
}

StateSymbolAtSelect::StateSymbolAtSelect(Selector* selector)
    : StateSymbol(nameOn("at select", selector), false), mSelector(selector)
{
}

void StateSymbolAtSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart* smart)
{
    mValue = bodyAt(mSelector, smart);
}

StateSymbolAtMonsterSelect::StateSymbolAtMonsterSelect(Selector* selector)
    : StateSymbol(nameOn("at monster select", selector), false), mSelector(selector)
{
}

void StateSymbolAtMonsterSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart* smart)
{
    // The target is checked first, so getExtCombat is never called through a null target.
    mValue = mSelector->mTarget != 0 && bodyAt(mSelector, smart) && mSelector->mTarget->getExtCombat() != 0;
}

StateSymbolAtItemSelect::StateSymbolAtItemSelect(Selector* selector)
    : StateSymbol(nameOn("at item select", selector), false), mSelector(selector)
{
}

void StateSymbolAtItemSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart* smart)
{
    mValue = mSelector->mTarget != 0 && bodyAt(mSelector, smart) && mSelector->mTarget->getExtItem() != 0;
}

void StateSymbolDying::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart* smart)
{
    Kel::ExtensionCombat* combat = smart->getBase()->getExtCombat();
    // A body without combat keeps whatever value the symbol last had.
    if (combat)
        mValue = combat->getCurrentLife() / combat->getLife() < 0.5;
}

void StateSymbolNotSafe::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart* smart)
{
    mValue = false;
    // Reads the body's percepts from smart, not the memory argument.
    const PerceptList& seen = smart->getAllPercepts();
    for (PerceptList::const_iterator p = seen.begin(); p != seen.end(); ++p)
    {
        if (p->getParent()->getExtCombat())
        {
            mValue = true;
            return;
        }
    }
}

GoalSymbolSelect::GoalSymbolSelect(Selector* selector, Real factor)
    : GoalSymbol(nameOn("goal select", selector)), mSelector(selector), mFactor(factor)
{
}

void GoalSymbolSelect::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart*)
{
    mValue = false;
    // Recomputed each tick from the selector's score: factor 10 gives 10 with a reset selector's
    // 1.0, and 15 with a score of 1.5.
    mStrength = mFactor * mSelector->mValue;
}

void GoalSymbolAlive::update(const std::set<Kel::Percept>&, Kel::ExtensionSmart*)
{
    // Always false, so the goal feeds its achieving modules on every pass.
    mValue = false;
}
