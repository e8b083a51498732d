// The agent's decision step that replans (a new agent's first decision, all
// of its spreading passes) and a single spreading pass, each beside a
// baseline in the same run.

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "agent_spreadingactivation.h"
#include "kelengine/kel_e.h"
#include "tests/support/agent_body.h"
#include "tests/support/headless_engine.h"

namespace
{
// An empty world, passable everywhere, with one body at (5, 5, 0).
class BenchWorld
{
public:
    BenchWorld()
    {
        Kel::World::get()->updatePathingMap();
        body = new AgentBody("body", Ogre::Vector3(5, 5, 0));
        Kel::World::get()->addEntity("body", body);
    }
    HeadlessEngine engine;
    AgentBody* body;
};

// Baseline: building a new agent and its network.
void BM_NewAgent(benchmark::State& state)
{
    BenchWorld world;
    for (auto _ : state)
    {
        std::unique_ptr<AgentSpreading> agent(new AgentSpreading(world.body));
        benchmark::DoNotOptimize(agent.get());
    }
}
BENCHMARK(BM_NewAgent);

// A new agent and its first decision: seven passes, a path and a walk order.
void BM_NewAgentAndFirstDecision(benchmark::State& state)
{
    BenchWorld world;
    for (auto _ : state)
    {
        srand(7);
        world.body->setCurrentOrder(Kel::OrderPtr());
        std::unique_ptr<AgentSpreading> agent(new AgentSpreading(world.body));
        agent->update();
        benchmark::DoNotOptimize(agent->getCurrent().get());
    }
}
BENCHMARK(BM_NewAgentAndFirstDecision);

// Baseline: a decision step that does not replan (the module walks, the
// body's order runs).
void BM_DecisionStepWithoutReplanning(benchmark::State& state)
{
    BenchWorld world;
    srand(7);
    AgentSpreading agent(world.body);
    agent.update();
    for (auto _ : state)
        agent.update();
}
BENCHMARK(BM_DecisionStepWithoutReplanning);

void BM_SpreadingPass(benchmark::State& state)
{
    BenchWorld world;
    AgentSpreading agent(world.body);
    for (auto _ : state)
        agent.spreadActivation();
    benchmark::DoNotOptimize(agent.getModules().front()->mActivation);
}
BENCHMARK(BM_SpreadingPass);

// Baseline: summing and scaling nine activations, the pass's last step alone.
void BM_ScaleNineActivations(benchmark::State& state)
{
    Real activations[9] = {0.75f, 0.9375f, 1.3125f, 0.75f, 0.9375f, 1.3125f, 2.25f, 0.0f, 0.75f};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(activations);
        double sum = 0;
        for (Real a : activations)
            sum += a;
        const double factor = 1.0 / (sum / 9);
        for (Real& a : activations)
            a = static_cast<Real>(a * factor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScaleNineActivations);
}
