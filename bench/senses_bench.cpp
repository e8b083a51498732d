// The sight manager's tick: one sphere query on the world's tree per sensor.
// Compared with a brute-force baseline that tests every object's bounds
// against every sensor's sphere and delivers the same percepts.
//
// Scenes: the crowd's first tick (50 sensors at (195, 20, 0), the 10
// monsters and the 5 walls as tangible objects, the 8 non-tangible prelude
// objects), and 500 or 5000 sensors spread over the world with the same
// 15 objects. Counters: time per sensor and per delivered percept.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreSphere.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"
#include "scenarios/layout.h"
#include "tests/support/headless_engine.h"

namespace
{
// A tangible object that may also sense; a sensor keeps only a count of what it was given.
class Body : public Kel::KelObject, public Kel::ExtensionTangible, public Kel::ExtensionSensitive
{
public:
    Body(const std::string& name, const Ogre::Vector3& pos, const Ogre::Vector3& half, bool tangible)
        : Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-half, half)), mTangible(tangible),
          mPerceptId(tangible ? Kel::IdServer::get()->next() : 0)
    {
        if (tangible)
            mOffered.push_back(Kel::Percept(mPerceptId, this, pos, "Sight"));
    }
    Kel::KelObject* getBase() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return mTangible ? this : 0; }
    Kel::ExtensionSensitive* getExtSenses() override { return this; }
    PerceptList getPerceptsOfType(const std::string& type) const override
    {
        return type == "Sight" ? mOffered : PerceptList();
    }
    void setPerceptsOfType(const std::string&) override {}
    void updateSenses(const std::string&, PerceptList& percepts) override { delivered += percepts.size(); }
    void clearSenses() override {}

    size_t delivered = 0;

private:
    bool mTangible;
    uint mPerceptId;
    PerceptList mOffered;
};

struct Scene
{
    std::vector<Body*> all;
    std::vector<Body*> sensors;
    Kel::SensoryManager* sight = nullptr;
};

void place(Scene& scene, Body* body)
{
    Kel::World::get()->addEntity(body->getId(), body);
    scene.all.push_back(body);
}

// The crowd's furniture and `count` sensors in the engine's fresh world: all at
// the crowd's spot, or spread uniformly over the world.
Scene buildScene(int count, bool spread)
{
    Scene scene;
    scene.sight = Kel::World::get()->getSensorManager("Sight");
    const Ogre::Vector3 none(0, 0, 0);

    for (const Layout::Marker& m : Layout::PRELUDE_MARKERS)
        place(scene, new Body(m.key, Layout::positionOf(m), Ogre::Vector3(1, 1, 1), false));
    place(scene, new Body("pathfinder_debug", none, none, false));
    const Ogre::Vector3 walkerSpot = Layout::positionOf(Layout::RANDOM_WALKER);
    place(scene, new Body(Layout::RANDOM_WALKER.key, walkerSpot, Ogre::Vector3(1, 1, 1), false));
    for (const Layout::Wall& w : Layout::PRELUDE_WALLS)
        place(scene, new Body(w.key, Layout::positionOf(w), Layout::sizesOf(w) * 0.5f, true));

    srand(1);
    for (int i = 0; i < count; ++i)
    {
        Ogre::Vector3 spot = walkerSpot;
        if (spread)
            spot = Ogre::Vector3(-195 + 390.0f * rand() / RAND_MAX, -195 + 390.0f * rand() / RAND_MAX, 0);
        Body* sensor = new Body("actor" + std::to_string(10000 + i), spot, Ogre::Vector3(0.5f, 0.5f, 0.5f), true);
        Kel::writeVar(*sensor, "Property_Senses_Sight_Range", 100.0f);
        place(scene, sensor);
        scene.sensors.push_back(sensor);
        scene.sight->registerSensor(sensor);
    }

    for (const Layout::Monster& m : Layout::CROWD_MONSTERS)
        place(scene, new Body(m.key, Layout::positionOf(m), Ogre::Vector3(1, 1, 1), true));
    return scene;
}

size_t deliveredSoFar(const Scene& scene)
{
    size_t n = 0;
    for (const Body* s : scene.sensors)
        n += s->delivered;
    return n;
}

void report(benchmark::State& state, const Scene& scene)
{
    const double sensors = static_cast<double>(scene.sensors.size());
    const double percepts = static_cast<double>(deliveredSoFar(scene));
    state.counters["per_sensor"] =
        benchmark::Counter(sensors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_percept"] =
        benchmark::Counter(percepts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["percepts_per_sensor"] = percepts / (sensors * static_cast<double>(state.iterations()));
}

void BM_SightManager(benchmark::State& state)
{
    HeadlessEngine engine;
    Scene scene = buildScene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        scene.sight->updateSensors();
    report(state, scene);
}

// Every object tested against every sensor's sphere, in registration order.
void BM_BruteForceBaseline(benchmark::State& state)
{
    HeadlessEngine engine;
    Scene scene = buildScene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
    {
        for (Body* s : scene.sensors)
        {
            const Ogre::Sphere sphere(s->getPos(), Kel::readRequiredVar<float>(*s, "Property_Senses_Sight_Range"));
            PerceptList delivery;
            for (Body* other : scene.all)
            {
                Kel::ExtensionTangible* t = other->getExtTangible();
                if (t && other != s && Kel::sphereMeetsBox(sphere, other->getBounds()))
                {
                    PerceptList offered = t->getPerceptsOfType("Sight");
                    delivery.splice(delivery.end(), offered);
                }
            }
            s->updateSenses("Sight", delivery);
        }
    }
    report(state, scene);
}

// Arguments: sensor count, spread (0: all at the crowd's spot).
BENCHMARK(BM_SightManager)->Args({50, 0})->Args({500, 1})->Args({5000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForceBaseline)->Args({50, 0})->Args({500, 1})->Args({5000, 1})->Unit(benchmark::kMicrosecond);
}
