#ifndef AGENT_SPREADINGACTIVATION_H
#define AGENT_SPREADINGACTIVATION_H
// The behaviour network agent: the mind of an actor. It remembers valuable
// objects, lets its selectors pick targets, and runs the module that wins
// the spreading of activation over its network.

#include <set>

#include "classes.h"
#include "kelengine/kel_e_agent.h"
#include "kelengine/kel_e_percept.h"
#include "network.h"
#include "selectors.h"

class AgentSpreading : public Kel::Agent, public BehaviourNetwork
{
public:
    // Calls nothing on `smart`, so the body may still be under construction.
    explicit AgentSpreading(Kel::ExtensionSmart* smart);
    // Weighs the glory goal by gloryFactor and the greed goal by greedFactor.
    AgentSpreading(Kel::ExtensionSmart* smart, Real gloryFactor, Real greedFactor);
    ~AgentSpreading() override;

    // One decision step.
    void update() override;

    // Updates the memory from the percepts that the body received this tick.
    void processPercepts();
    // Updates every symbol, in list order.
    void generateNetwork();

    const std::set<Kel::Percept>& getMemory() const { return mMemory; }
    const SelectExplore& getExploreSelector() const { return mExploreSelector; }
    const SelectBestGreed& getGreedSelector() const { return mGreedSelector; }
    const SelectBestGlory& getGlorySelector() const { return mGlorySelector; }
    // Passes run by the last replanning; 0 before the first.
    unsigned getLastPassCount() const { return mLastPassCount; }

private:
    void buildNetwork(Real gloryFactor, Real greedFactor);
    // Lowers the threshold and spreads until a module wins; false when the
    // threshold can fall no further without a winner.
    bool decide();

    Kel::ExtensionSmart* mSmart;
    std::set<Kel::Percept> mMemory;
    SelectExplore mExploreSelector;
    SelectBestGreed mGreedSelector;
    SelectBestGlory mGlorySelector;
    unsigned mLastPassCount;
};

#endif
