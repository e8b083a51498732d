#ifndef AGENT_SPREADINGACTIVATION_H
#define AGENT_SPREADINGACTIVATION_H
// The behaviour network agent: the mind of an actor.

#include "classes.h"
#include "kelengine/kel_e_agent.h"

class AgentSpreading : public Kel::Agent
{
public:
    explicit AgentSpreading(Kel::ExtensionSmart* smart);
    // Weighs the glory goal by gloryFactor and the greed goal by greedFactor.
    AgentSpreading(Kel::ExtensionSmart* smart, Real gloryFactor, Real greedFactor);
    ~AgentSpreading() override;

    void update() override;

private:
    Kel::ExtensionSmart* mSmart;
};

#endif
