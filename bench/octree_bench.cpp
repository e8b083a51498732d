// Sphere queries of radius 100 on the world's tree against a scan of the same
// objects with the same per-axis test.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_m_math.h"
#include "scenarios/layout.h"

namespace
{
// The box spans -half to half and is handed to the object together with pos; the rotation is
// always the identity.
KelObjectPtr makeObject(const char* name, const Ogre::Vector3& pos, const Ogre::Vector3& half)
{
    return KelObjectPtr(new Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-half, half)));
}

// One query set-up, whose objects are kept alive by the shared pointers in the vector.
struct Scene
{
    std::unique_ptr<Kel::GTree> tree;
    std::vector<KelObjectPtr> objects;
    std::vector<Ogre::Vector3> centres; // where the queries are made, in turn
};

void addWalls(std::vector<KelObjectPtr>& objects)
{
    for (const Layout::Wall& w : Layout::PRELUDE_WALLS)
        objects.push_back(makeObject(w.key, Layout::positionOf(w), Layout::sizesOf(w) / 2));
}

// The tangible objects at the start of the crowd program; every actor queries around itself.
Scene crowdScene()
{
    // The crowd scene holds the walls, the actors with half size 0.5 and the monsters with half
    // size 1; only the actors' spots become query centres.
    Scene s;
    addWalls(s.objects);
    const Ogre::Vector3 actorHalf(0.5f, 0.5f, 0.5f), monsterHalf(1, 1, 1);
    for (int i = 0; i < Layout::CROWD_ACTOR_COUNT; ++i)
    {
        const Ogre::Vector3 pos = Layout::positionOf(Layout::crowdActorStart(i));
        s.objects.push_back(makeObject("actor", pos, actorHalf));
        s.centres.push_back(pos);
    }
    for (const Layout::Monster& m : Layout::CROWD_MONSTERS)
        s.objects.push_back(makeObject("monster", Layout::positionOf(m), monsterHalf));
    return s;
}

Real uniform(Real lo, Real hi)
{
    // rand() divided by RAND_MAX lies in 0 to 1, so the result lies in lo to hi; (-199, 199) keeps
    // objects inside the tree's ±200 bounds.
    return lo + (hi - lo) * static_cast<Real>(rand()) / RAND_MAX;
}

Scene uniformScene(int count)
{
    // The fixed seed makes the tree and scan benchmarks, which each call makeScene, build
    // identical scenes.
    srand(17);
    Scene s;
    for (int i = 0; i < count; ++i)
        s.objects.push_back(
            makeObject("thing", Ogre::Vector3(uniform(-199, 199), uniform(-199, 199), 0), Ogre::Vector3(1, 1, 1)));
    for (int i = 0; i < 64; ++i)
        s.centres.push_back(Ogre::Vector3(uniform(-199, 199), uniform(-199, 199), 0));
    return s;
}

Scene makeScene(int which)
{
    // 0 gives the crowd scene, 1 gives 650 objects, and any other value gives 6500.
    Scene s = which == 0 ? crowdScene() : uniformScene(which == 1 ? 650 : 6500);
    // The tree spans -200 to 200 in x and y and -5 to 5 in z, and every object is inserted before
    // timing starts.
    s.tree.reset(Kel::GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20));
    for (const KelObjectPtr& o : s.objects)
        s.tree->insert(o);
    return s;
}

void labelScene(benchmark::State& state, const Scene& s)
{
    state.SetLabel(std::to_string(s.objects.size()) + " objects");
}

void BM_TreeSphereQuery(benchmark::State& state)
{
    const Scene s = makeScene(static_cast<int>(state.range(0)));
    size_t next = 0, hits = 0;
    for (auto _ : state)
    {
        ObjectDistanceList l;
        s.tree->find(Ogre::Sphere(s.centres[next], 100), &l);
        hits += l.size();
        benchmark::DoNotOptimize(l);
        // The queries cycle through the centres, wrapping round to the first after the last.
        next = (next + 1) % s.centres.size();
    }
    state.counters["hits/query"] = static_cast<double>(hits) / state.iterations();
    labelScene(state, s);
}

void BM_ScanSphereQuery(benchmark::State& state)
{
    const Scene s = makeScene(static_cast<int>(state.range(0)));
    size_t next = 0, hits = 0;
    for (auto _ : state)
    {
        ObjectDistanceList l;
        const Ogre::Sphere sphere(s.centres[next], 100);
        // The baseline fills the list in the same ObjectDistance form, with the distance taken
        // from the sphere's centre to the object's position.
        for (const KelObjectPtr& o : s.objects)
            if (Kel::sphereMeetsBox(sphere, o->getBounds()))
                l.push_back(ObjectDistance(o, (o->getPos() - sphere.getCenter()).length()));
        hits += l.size();
        benchmark::DoNotOptimize(l);
        next = (next + 1) % s.centres.size();
    }
    state.counters["hits/query"] = static_cast<double>(hits) / state.iterations();
    labelScene(state, s);
}
}

// 0: the crowd start (65 objects); 1: 650 and 2: 6500 uniformly spread objects.
BENCHMARK(BM_TreeSphereQuery)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_ScanSphereQuery)->Arg(0)->Arg(1)->Arg(2);
