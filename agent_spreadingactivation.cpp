#include "agent_spreadingactivation.h"

AgentSpreading::AgentSpreading(Kel::ExtensionSmart* smart) : mSmart(smart) {}

AgentSpreading::AgentSpreading(Kel::ExtensionSmart* smart, Real gloryFactor, Real greedFactor)
    : mSmart(smart)
{
    (void)gloryFactor;
    (void)greedFactor;
}

AgentSpreading::~AgentSpreading() {}

void AgentSpreading::update() {}
