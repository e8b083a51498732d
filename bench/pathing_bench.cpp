// The pathing grid of the world: its update from the tree holding the five
// walls, and a path between opposite corners, each against a plain baseline.
#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <vector>

#include <boost/any.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_m_math.h"
#include "worldLayout.h"

namespace
{
// A wall is marked impassable by a true Property_Pathing_Impassable variable, the flag that the
// scan baseline reads.
KelObjectPtr makeWall(const Ogre::Vector3& pos, const Ogre::Vector3& sizes)
{
    const Ogre::Vector3 half = sizes / 2;
    KelObjectPtr wall(new Kel::KelObject("wall", pos, Ogre::Quaternion::IDENTITY, Kel::makeBox(-half, half)));
    wall->addVar(Variable("Property_Pathing_Impassable", VarAnyPtr(new boost::any(true))));
    return wall;
}

struct World
{
    // The tree and the grid span the same box, the grid in 15 by 15 cells; the map is updated
    // once, so path queries already see the walls.
    World()
        : tree(Kel::GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20)), grid(-200, -200, -5, 200, 200, 5, 15, 15, 1)
    {
        for (const Layout::Wall& w : Layout::PRELUDE_WALLS)
            walls.push_back(makeWall(Layout::positionOf(w), Layout::sizesOf(w)));
        for (const KelObjectPtr& w : walls)
            tree->insert(w);
        grid.updatePathMap(tree.get());
    }
    std::vector<KelObjectPtr> walls;
    std::unique_ptr<Kel::GTree> tree;
    Kel::Pathfinder grid;
};

// Each cell's width in x and y, 400 units over 15 cells, about 26.67.
const Real CELL = 400.0f / 15;

void BM_UpdatePathMap(benchmark::State& state)
{
    World w;
    for (auto _ : state)
        w.grid.updatePathMap(w.tree.get());
}

// Baseline: every cell's box tested against every wall, flags in a plain array.
void BM_ScanPathMap(benchmark::State& state)
{
    World w;
    // There is one flag per cell, 15 times 15.
    std::vector<unsigned char> flags(225);
    for (auto _ : state)
    {
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 15; ++j)
            {
                // This is the centre of cell (i, j); for i = 0 it is -200 + 0.5 × 26.67 ≈ -186.67.
                const Ogre::Vector3 centre(-200 + (i + 0.5f) * CELL, -200 + (j + 0.5f) * CELL, 0);
                // A half height of 5 makes the box cover the full z range of -5 to 5.
                const Ogre::Vector3 half(CELL / 2, CELL / 2, 5);
                const Ogre::AxisAlignedBox box = Kel::makeBox(centre - half, centre + half);
                bool blocked = false;
                for (const KelObjectPtr& o : w.walls)
                {
                    if (!box.intersects(o->getBounds()))
                        continue;
                    const Variable v = o->findVar("Property_Pathing_Impassable");
                    if (v.second && boost::any_cast<bool>(*v.second))
                        blocked = true;
                }
                // Flags are stored row by row at i*15+j, with 0 for blocked and 1 for passable.
                flags[i * 15 + j] = blocked ? 0 : 1;
            }
        benchmark::DoNotOptimize(flags.data());
    }
}

void BM_GetPathCornerToCorner(benchmark::State& state)
{
    World w;
    const Ogre::Vector3 from(-199, -199, 0), to(199, 199, 0);
    size_t waypoints = 0;
    for (auto _ : state)
    {
        // Each path is allocated by the call and deleted within the same iteration; the waypoint
        // count kept is the last one.
        Kel::Pathfinder::Path* path = w.grid.getPathTo(to, from);
        waypoints = path->size();
        delete path;
    }
    state.counters["waypoints"] = static_cast<double>(waypoints);
}

// Baseline: Dijkstra over the same grid with a standard priority queue.
void BM_DijkstraCornerToCorner(benchmark::State& state)
{
    World w;
    // Passability comes from the grid's own test at each cell centre, so both searches use the
    // same map.
    std::vector<unsigned char> passable(225);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j)
            passable[i * 15 + j] =
                w.grid.isPassable(Ogre::Vector3(-200 + (i + 0.5f) * CELL, -200 + (j + 0.5f) * CELL, 0));
    typedef std::pair<Real, int> Entry;
    for (auto _ : state)
    {
        std::vector<Real> cost(225, std::numeric_limits<Real>::infinity());
        std::vector<int> parent(225, -1);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry> > open;
        // The search starts at cell 0, (0, 0), which holds (-199, -199), and ends at cell 224,
        // (14, 14), which holds (199, 199).
        cost[0] = 0;
        open.push(Entry(0, 0));
        while (!open.empty())
        {
            const Entry top = open.top();
            open.pop();
            // It stops as soon as the target is popped; entries whose cost was beaten after they
            // were pushed are skipped.
            if (top.second == 224)
                break;
            if (top.first > cost[top.second])
                continue;
            const int i = top.second / 15, j = top.second % 15;
            for (int di = -1; di <= 1; ++di)
                for (int dj = -1; dj <= 1; ++dj)
                {
                    // All eight neighbours are tried; n is only used once the bounds checks have
                    // passed.
                    const int ni = i + di, nj = j + dj, n = ni * 15 + nj;
                    if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni > 14 || nj > 14 || !passable[n])
                        continue;
                    // A diagonal step costs CELL times √2, about 37.71, and a straight step costs
                    // CELL.
                    const Real c = top.first + ((di != 0 && dj != 0) ? CELL * 1.41421356f : CELL);
                    if (c < cost[n])
                    {
                        cost[n] = c;
                        parent[n] = top.second;
                        open.push(Entry(c, n));
                    }
                }
        }
        std::vector<Ogre::Vector3> path;
        // The path walks the parents back from the target until it reaches the start's parent of
        // -1.
        for (int n = 224; n >= 0; n = parent[n])
            path.push_back(Ogre::Vector3(-200 + (n / 15 + 0.5f) * CELL, -200 + (n % 15 + 0.5f) * CELL, 0));
        benchmark::DoNotOptimize(path.data());
    }
}
}

BENCHMARK(BM_UpdatePathMap);
BENCHMARK(BM_ScanPathMap);
BENCHMARK(BM_GetPathCornerToCorner);
BENCHMARK(BM_DijkstraCornerToCorner);
