/*
 * Implements the competence modules of the action network: each module's share of an
 * activation-spreading pass, and the orders that the modules hand the body. A module's node holds
 * flagged edges: edges from a symbol to the module are its preconditions, and flagged edges from
 * the module to a symbol add that symbol, unflagged ones delete it. spreadEnergy reads only
 * mSnapshot from every module and writes only mActivation, so each module's mSnapshot must be set
 * before any module spreads. Path-walking modules own their planned path and free it when they
 * replan or are destroyed.
 */
#include "competences.h"

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_order.h"
#include "selectors.h"
#include "symbols.h"

bool CompetenceModuleTemplate::executable() const
{
    // With no precondition edge the loop never narrows the result, so a module with no
    // preconditions is always executable; once a false symbol is seen, the short-circuit stops
    // looking up further symbols.
    bool result = true;
    for (Node::const_iterator e = mNode->begin(); e != mNode->end(); ++e)
    {
        if (e->second == mNode)
            result = result && symbolAt(e->first)->mValue;
    }
    return result;
}

namespace
{
// Whether `module` would undo a true precondition of `other`: it has a
// delete-list edge to a true symbol that is a precondition of `other`.
bool undoesPreconditionOf(const Node* module, const Node* other)
{
    for (Node::const_iterator e = module->begin(); e != module->end(); ++e)
    {
        // Only unflagged edges leaving the module, its delete list, can undo anything; a symbol
        // that is already false has nothing left to undo.
        if (e->first != module || e->third)
            continue;
        const Node* symbol = e->second;
        if (!symbolAt(symbol)->mValue)
            continue;
        for (Node::const_iterator f = symbol->begin(); f != symbol->end(); ++f)
        {
            if (f->first == symbol && f->second == other && f->third)
                return true;
        }
    }
    return false;
}
}

// Amounts are formed in double precision and every sum is stored back as Real.
void CompetenceModuleTemplate::spreadEnergy()
{
    // Every amount is taken from the snapshot and not from mActivation, so what a module gives or
    // takes does not depend on which modules have already spread in this pass.
    const double snapshot = mSnapshot;
    for (Node::const_iterator e = mNode->begin(); e != mNode->end(); ++e)
    {
        if (!e->third)
            continue;
        if (e->first == mNode)
        {
            // Forward: an executable module feeds the modules that need one
            // of its effects that does not hold yet.
            const Node* effect = e->second;
            // Example of the forward amount: snapshot 8, an effect feeding 2 modules (mOutTrue 2),
            // and a successor with mInTrue 4 get 8 / 2 / 2 / 4 = 0.5.
            if (symbolAt(effect)->mValue || !executable())
                continue;
            for (Node::const_iterator f = effect->begin(); f != effect->end(); ++f)
            {
                if (f->first != effect || !f->third)
                    continue;
                CompetenceModuleTemplate* successor = moduleAt(f->second);
                successor->mActivation = successor->mActivation + snapshot / 2 /
                    static_cast<Real>(effect->mOutTrue) / static_cast<Real>(f->second->mInTrue);
            }
        }
        else
        {
            const Node* precondition = e->first;
            if (!symbolAt(precondition)->mValue)
            {
                // Backward: feed the modules that would make a missing
                // precondition true.
                for (Node::const_iterator f = precondition->begin(); f != precondition->end(); ++f)
                {
                    // Flagged edges into the missing precondition come from modules whose add list
                    // makes it true; each one gets the full snapshot, not half, split over the
                    // precondition's adders and over that module's own effects.
                    if (f->second != precondition || !f->third)
                        continue;
                    CompetenceModuleTemplate* predecessor = moduleAt(f->first);
                    predecessor->mActivation = predecessor->mActivation + snapshot /
                        static_cast<Real>(precondition->mInTrue) / static_cast<Real>(f->first->mOutTrue);
                }
            }
            else
            {
                // Conflict: hold back the modules that would make a true
                // precondition false, sparing a stronger one that this module
                // would itself undo.
                for (Node::const_iterator f = precondition->begin(); f != precondition->end(); ++f)
                {
                    if (f->second != precondition || f->third)
                        continue;
                    CompetenceModuleTemplate* rival = moduleAt(f->first);
                    // A rival is spared only when it is stronger at the start of the pass and this
                    // module would itself destroy one of the rival's true preconditions.
                    if (rival->mSnapshot > mSnapshot && undoesPreconditionOf(mNode, f->first))
                        continue;
                    rival->mActivation = rival->mActivation - snapshot / 2 /
                        static_cast<Real>(precondition->mInFalse) / static_cast<Real>(f->first->mOutFalse);
                }
            }
        }
    }
}

bool CompetencePathWalker::isDone()
{
    return !mPath || mPath->empty();
}

void CompetencePathWalker::nextOrder()
{
    if (!mPath || mPath->empty())
        return;
    mSmart->setNextOrder(Kel::OrderPtr(new Kel::OrderWalk(mSmart->getBase()->getExtMovable(), mPath->front())));
    mPath->pop_front();
}

void CompetencePathWalker::planPathTo(const Ogre::Vector3& destination)
{
    // The pointer is cleared before planning, so that if getPathTo throws, the destructor does not
    // free the old path a second time.
    delete mPath;
    mPath = 0;
    // The path runs from the body's current position; a null result makes isDone true at once.
    mPath = Kel::World::get()->getPathing()->getPathTo(destination, mSmart->getBase()->getPos());
}

CompetenceMoveToSelect::CompetenceMoveToSelect(Kel::ExtensionSmart* smart, Selector* selector)
    : CompetencePathWalker("move select (" + selector->name() + ")", smart), mSelector(selector)
{
}

void CompetenceMoveToSelect::activate()
{
    planPathTo(mSelector->mPos);
    mActivation = 0;
}

CompetenceFightSelect::CompetenceFightSelect(Kel::ExtensionSmart* smart, Selector* selector)
    : CompetenceModuleTemplate("fight select (" + selector->name() + ")", smart), mSelector(selector)
{
}

bool CompetenceFightSelect::isDone()
{
    Kel::ExtensionCombat* self = mSmart->getBase()->getExtCombat();
    Kel::ExtensionCombat* opponent = self ? self->getOpponent() : 0;
    if (!opponent)
        return true;
    // Each side's odds are its attack divided by the other's defence and remaining life. Example:
    // own attack 6 against defence 2 and life 3 gives 1; their attack 4 against defence 2 and life
    // 4 gives 0.5, so the fight goes on. Equal odds end it.
    const Real ownOdds = self->getAttack() / opponent->getDefense() / opponent->getCurrentLife();
    const Real theirOdds = opponent->getAttack() / self->getDefense() / self->getCurrentLife();
    return !(ownOdds > theirOdds);
}

void CompetenceFightSelect::nextOrder()
{
    // One attack order is issued per call, so the agent calls this again after each blow while
    // isDone stays false.
    mSmart->setNextOrder(Kel::OrderPtr(
        new Kel::OrderAttack(mSmart->getBase()->getExtCombat(), mSelector->mTarget->getExtCombat())));
}

CompetencePickUpSelect::CompetencePickUpSelect(Kel::ExtensionSmart* smart, Selector* selector)
    : CompetenceModuleTemplate("pickup select (" + selector->name() + ")", smart), mSelector(selector)
{
}

void CompetencePickUpSelect::nextOrder()
{
    mSmart->setNextOrder(Kel::OrderPtr(
        new Kel::OrderPickUp(mSmart->getBase()->getExtHandler(), mSelector->mTarget->getExtItem())));
}

void CompetenceFlee::activate()
{
    // The point is drawn before the old path is freed.
    const Ogre::Vector3 point = drawReachablePoint(mSmart);
    // Resetting the activation means the module must gather energy again before it can be picked
    // another time.
    planPathTo(point);
    mActivation = 0;
}
