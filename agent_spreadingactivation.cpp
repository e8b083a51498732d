/*
 * Runs an actor's body through a behaviour network. The constructors build a fixed network of
 * state symbols, competence modules and goal symbols in four blocks (glory, greed, staying alive,
 * exploring) and link them. Every symbol and module of the glory and greed blocks holds a pointer
 * to that block's selector, and the explore move and its at-symbol hold the explore selector's.
 * Each update first refreshes the memory of valuable percepts. When neither the current module nor
 * the body's order has work left, it re-runs the selectors, updates every symbol against memory
 * and lowers the threshold until a module is picked; otherwise the running module only gets its
 * next order.
 */
#include "agent_spreadingactivation.h"

#include <boost/any.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_variable.h"

// Both goals get the same weight, 1.0, so neither glory nor greed is favoured.
AgentSpreading::AgentSpreading(Kel::ExtensionSmart* smart) : mSmart(smart), mLastPassCount(0)
{
    buildNetwork(1.0, 1.0);
}

AgentSpreading::AgentSpreading(Kel::ExtensionSmart* smart, Real gloryFactor, Real greedFactor)
    : mSmart(smart), mLastPassCount(0)
{
    buildNetwork(gloryFactor, greedFactor);
}

AgentSpreading::~AgentSpreading() {}

// Only the two goal symbols take the factors; the state symbols and modules of a block share its
// selector by address, and modules also get mSmart to issue orders through.
void AgentSpreading::buildNetwork(Real gloryFactor, Real greedFactor)
{
    // Nodes are shared pointers so that the same node object inserted here can be named again when
    // the links are added below.
    typedef boost::shared_ptr<Symbol> S;
    typedef boost::shared_ptr<CompetenceModuleTemplate> M;

    // The glory block.
    S knowGlory(new StateSymbolKnowSelect(&mGlorySelector));
    S dontKnowGlory(new StateSymbolDontKnowSelect(&mGlorySelector));
    S atGlory(new StateSymbolAtSelect(&mGlorySelector));
    S atMonsterGlory(new StateSymbolAtMonsterSelect(&mGlorySelector));
    S atItemGlory(new StateSymbolAtItemSelect(&mGlorySelector));
    insert(knowGlory);
    insert(dontKnowGlory);
    insert(atGlory);
    insert(atMonsterGlory);
    insert(atItemGlory);
    M moveGlory(new CompetenceMoveToSelect(mSmart, &mGlorySelector));
    M fightGlory(new CompetenceFightSelect(mSmart, &mGlorySelector));
    M pickUpGlory(new CompetencePickUpSelect(mSmart, &mGlorySelector));
    insert(moveGlory);
    insert(fightGlory);
    insert(pickUpGlory);
    S goalGlory(new GoalSymbolSelect(&mGlorySelector, gloryFactor));
    insert(goalGlory);

    // The greed block.
    S knowGreed(new StateSymbolKnowSelect(&mGreedSelector));
    S dontKnowGreed(new StateSymbolDontKnowSelect(&mGreedSelector));
    S atGreed(new StateSymbolAtSelect(&mGreedSelector));
    S atMonsterGreed(new StateSymbolAtMonsterSelect(&mGreedSelector));
    S atItemGreed(new StateSymbolAtItemSelect(&mGreedSelector));
    insert(knowGreed);
    insert(dontKnowGreed);
    insert(atGreed);
    insert(atMonsterGreed);
    insert(atItemGreed);
    M moveGreed(new CompetenceMoveToSelect(mSmart, &mGreedSelector));
    M fightGreed(new CompetenceFightSelect(mSmart, &mGreedSelector));
    M pickUpGreed(new CompetencePickUpSelect(mSmart, &mGreedSelector));
    insert(moveGreed);
    insert(fightGreed);
    insert(pickUpGreed);
    S goalGreed(new GoalSymbolSelect(&mGreedSelector, greedFactor));
    insert(goalGreed);

    // Staying alive.
    S dying(new StateSymbolDying());
    S notSafe(new StateSymbolNotSafe());
    insert(dying);
    insert(notSafe);
    M flee(new CompetenceFlee(mSmart));
    insert(flee);
    S alive(new GoalSymbolAlive());
    insert(alive);

    // Exploring.
    S atExplore(new StateSymbolAtSelect(&mExploreSelector));
    insert(atExplore);
    M moveExplore(new CompetenceMoveToSelect(mSmart, &mExploreSelector));
    M explore(new CompetenceExplore(mSmart));
    insert(moveExplore);
    insert(explore);

    // Each call links its first node to its second: the glory chain runs knowGlory, moveGlory,
    // atGlory, then fightGlory or pickUpGlory, and both reach goalGlory; fighting is also linked
    // to dying.
    insert(knowGlory, moveGlory, true);
    insert(moveGlory, atGlory, true);
    insert(atGlory, fightGlory, true);
    insert(atMonsterGlory, fightGlory, true);
    insert(fightGlory, goalGlory, true);
    insert(fightGlory, dying, true);
    insert(atGlory, pickUpGlory, true);
    insert(atItemGlory, pickUpGlory, true);
    insert(pickUpGlory, goalGlory, true);

    insert(knowGreed, moveGreed, true);
    insert(moveGreed, atGreed, true);
    insert(atGreed, fightGreed, true);
    insert(atMonsterGreed, fightGreed, true);
    insert(fightGreed, goalGreed, true);
    insert(fightGreed, dying, true);
    insert(atGreed, pickUpGreed, true);
    insert(atItemGreed, pickUpGreed, true);
    insert(pickUpGreed, goalGreed, true);

    // Fleeing is reached from dying or notSafe and leads only to the alive goal.
    insert(dying, flee, true);
    insert(notSafe, flee, true);
    insert(flee, alive, true);

    insert(moveExplore, atExplore, true);
    insert(atExplore, explore, true);
    // Exploring is linked into the know-symbols of both blocks, which ties the explore chain to
    // the glory and greed chains.
    insert(explore, knowGlory, true);
    insert(explore, knowGreed, true);
}

void AgentSpreading::processPercepts()
{
    const PerceptList& seen = mSmart->getAllPercepts();
    Kel::KelObject* body = mSmart->getBase();

    // Forget what should be in sight at its remembered place but is not seen there.
    if (!mMemory.empty())
    {
        const Ogre::Vector3 bodyPos = body->getPos();
        const Real sightRange = Kel::readRequiredVar<float>(*body, "Property_Senses_Sight_Range");
        std::set<Kel::Percept>::iterator p = mMemory.begin();
        while (p != mMemory.end())
        {
            bool stillSeen = false;
            // The scan stops at the first equal percept.
            for (PerceptList::const_iterator s = seen.begin(); s != seen.end() && !stillSeen; ++s)
                stillSeen = *s == *p;
            if (!stillSeen && bodyPos.distance(p->getPos()) < sightRange)
                p = mMemory.erase(p);
            else
                ++p;
        }
    }

    // Remember everything of positive greed or glory where it is seen now.
    for (PerceptList::const_iterator s = seen.begin(); s != seen.end(); ++s)
    {
        Kel::KelObject* object = s->getParent();
        const Variable greedVar = object->findVar("Property_Value_Greed");
        // An object without the variable counts as 0, so it is skipped below unless the other
        // value is above 0.
        const Real greed = greedVar.second ? boost::any_cast<float>(*greedVar.second) : 0;
        const Variable gloryVar = object->findVar("Property_Value_Glory");
        const Real glory = gloryVar.second ? boost::any_cast<float>(*gloryVar.second) : 0;
        if (!(greed > 0 || glory > 0))
            continue;
        // When the stored entry matches under the set's ordering but differs under operator!=, it
        // is replaced, since set elements cannot be changed in place; the iterator that erase
        // returns serves as the insertion hint.
        std::set<Kel::Percept>::iterator known = mMemory.find(*s);
        if (known == mMemory.end())
        {
            mMemory.insert(*s);
        }
        else if (*known != *s)
        {
            known = mMemory.erase(known);
            mMemory.insert(known, *s);
        }
    }
}

void AgentSpreading::generateNetwork()
{
    for (SymbolList::iterator s = mSymbols.begin(); s != mSymbols.end(); ++s)
        (*s)->update(mMemory, mSmart);
}

bool AgentSpreading::decide()
{
    // The threshold strictly falls with every pass until it reaches the
    // smallest value that 0.9 no longer lowers, so a network in which no
    // module can win ends after about a thousand passes.
    mLastPassCount = 0;
    // Every pass lowers the threshold by a factor of 0.9 before spreading, so after seven passes
    // it stands at about 0.478 of where it began.
    for (;;)
    {
        const Real lowered = static_cast<Real>(mThreshold * 0.9);
        // Once rounding leaves 0.9 times the threshold no smaller, the loop gives up; the
        // threshold is left lowered and update resets it.
        if (!(lowered < mThreshold))
            return false;
        mThreshold = lowered;
        spreadActivation();
        ++mLastPassCount;
        if (pickNextAction())
            return true;
    }
}

void AgentSpreading::update()
{
    processPercepts();

    // A replan needs both conditions: no module, or a finished one, and also no order on the body,
    // or a finished one.
    bool replan = !mCurrent || mCurrent->isDone();
    if (replan)
    {
        Kel::OrderPtr order = mSmart->getCurrentOrder();
        replan = !order || order->isDone();
    }

    if (replan)
    {
        // The selectors run before generateNetwork; explore uses find, while greed and glory use
        // findBest.
        mExploreSelector.find(mMemory, mSmart);
        mGreedSelector.findBest(mMemory, mSmart);
        mGlorySelector.findBest(mMemory, mSmart);
        generateNetwork();
        const bool picked = decide();
        // The reset happens whether or not a module was picked, so the next replanning starts from
        // the initial threshold rather than the lowered one.
        mThreshold = INITIAL_THRESHOLD;
        if (picked)
        {
            // The winner is activated before it is asked for its first order.
            mCurrent->activate();
            mCurrent->nextOrder();
        }
        return;
    }

    // A module still at work gets the next order once the last one is done;
    // a body without any order is treated as done with it.
    Kel::OrderPtr order = mSmart->getCurrentOrder();
    if (mCurrent && (!order || order->isDone()))
        mCurrent->nextOrder();
}
