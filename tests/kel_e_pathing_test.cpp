/*
 * Checks the grid pathfinder on the five-wall world and on small hand-built grids. A tree is
 * filled with objects, updatePathMap marks the cells they block, and the point queries and
 * getPathTo then read that map. Before the first update every cell reads as impassable, so the
 * update has to come first. Paths are compared with an independent Dijkstra search over cell
 * centres, and out-of-bounds input is checked by the exact exception message each query gives. The
 * search heap and its node type are also tested on their own for order and equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_m_exception.h"
#include "kelengine/kel_m_heap.h"
#include "kelengine/kel_m_math.h"
#include "tests/support/walls.h"

using Kel::Pathfinder;

namespace
{
const int CELLS = 15;
// 400 units over 15 cells on x and y, about 26.667, matching the world grid.
const Real CELL_SIZE = 400.0f / 15;

// The world's grid over the world's tree holding the five walls.
struct WorldGrid
{
    // The walls go in before the single updatePathMap call, so the grid reflects all of them.
    WorldGrid()
        : tree(Kel::GTree::makeTree(-200, -200, -5, 200, 200, 5, 3, 20)), grid(-200, -200, -5, 200, 200, 5, 15, 15, 1)
    {
        for (const KelObjectPtr& wall : TestWalls::makeWorldWalls())
            tree->insert(wall);
        grid.updatePathMap(tree.get());
    }
    std::unique_ptr<Kel::GTree> tree;
    Pathfinder grid;
};

Ogre::Vector3 centreOf(int i, int j)
{
    // Cell (7,7) gives -200 + 7.5 × 26.667 = 0, the origin.
    return Ogre::Vector3(-200 + (i + 0.5f) * CELL_SIZE, -200 + (j + 0.5f) * CELL_SIZE, 0);
}

std::set<std::pair<int, int> > impassableCellsOf(const Pathfinder& grid)
{
    // Each cell is sampled once, at its centre, through isPassable.
    std::set<std::pair<int, int> > cells;
    for (int i = 0; i < CELLS; ++i)
        for (int j = 0; j < CELLS; ++j)
            if (!grid.isPassable(centreOf(i, j)))
                cells.insert(std::make_pair(i, j));
    return cells;
}

// The message of the KelExcep that f throws, or "" when it throws none.
std::string messageOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const Kel::KelExcep& e)
    {
        return e.what();
    }
    return "";
}

typedef std::unique_ptr<Pathfinder::Path> PathPtr;

std::vector<Ogre::Vector3> asVector(const Pathfinder::Path& path)
{
    // Copied into a vector so that whole paths compare with ==.
    return std::vector<Ogre::Vector3>(path.begin(), path.end());
}
}

TEST(PathfinderGrid, AccessorsDescribeTheWorldGrid)
{
    Pathfinder grid(-200, -200, -5, 200, 200, 5, 15, 15, 1);
    // The z size is the full depth of 10 over one cell.
    EXPECT_TRUE((Kel::Triplet<Real, Real, Real>(CELL_SIZE, CELL_SIZE, 10.0f) == grid.getCellSize()));
    EXPECT_TRUE((Kel::Triplet<int, int, int>(15, 15, 1) == grid.getCellCount()));
    EXPECT_EQ(Ogre::Vector3(-200, -200, -5), grid.getBounds().first);
    EXPECT_EQ(Ogre::Vector3(200, 200, 5), grid.getBounds().second);
}

TEST(PathfinderGrid, EveryCellIsImpassableBeforeTheFirstUpdate)
{
    Pathfinder grid(-200, -200, -5, 200, 200, 5, 15, 15, 1);
    EXPECT_EQ(225u, impassableCellsOf(grid).size());
    // Two impassable points still make a valid destination, since the check compares the two flags
    // for equality.
    EXPECT_TRUE(grid.isValidDestination(Ogre::Vector3(-190, -190, 0), Ogre::Vector3(190, 190, 0)));
}

TEST(PathfinderGrid, TheFiveWallsBlockExactlyThirtyOneCells)
{
    WorldGrid world;
    std::set<std::pair<int, int> > expected;
    for (int j = 5; j <= 9; ++j)
        expected.insert(std::make_pair(7, j)); // the wall across the origin
    for (int i = 0; i <= 3; ++i)
        expected.insert(std::make_pair(i, 5));
    for (int i = 11; i <= 14; ++i)
        expected.insert(std::make_pair(i, 9));
    for (int i = 10; i <= 12; ++i)
        for (int j = 2; j <= 4; ++j)
            expected.insert(std::make_pair(i, j));
    for (int i = 2; i <= 4; ++i)
        for (int j = 10; j <= 12; ++j)
            expected.insert(std::make_pair(i, j));
    // 5 + 4 + 4 + 9 + 9 cells, with none shared.
    ASSERT_EQ(31u, expected.size());
    EXPECT_EQ(expected, impassableCellsOf(world.grid));
}

TEST(PathfinderGrid, AWallThatOnlyTouchesACellBlocksIt)
{
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(0, 0, 0, 4, 1, 1, 0, 1));
    // Spans x 1..2 exactly: the first cell's high face and the third cell's low face.
    tree->insert(TestWalls::makeWall("touching", Ogre::Vector3(1.5f, 0.5f, 0.5f), Ogre::Vector3(1, 0.5f, 0.5f)));
    Pathfinder grid(0, 0, 0, 4, 1, 1, 4, 1, 1);
    grid.updatePathMap(tree.get());
    // Touching counts. Cell 0 meets the wall only at x = 1 and cell 2 only at x = 2, yet both are
    // blocked, leaving only cell 3 open.
    const bool expected[4] = {false, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], grid.isPassable(Ogre::Vector3(i + 0.5f, 0.5f, 0.5f))) << "cell " << i;
}

TEST(PathfinderGrid, ImpassableFalseOrAbsentDoesNotBlock)
{
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(0, 0, 0, 2, 1, 1, 0, 1));
    tree->insert(TestWalls::makeWall("open", Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f), false));
    // This object has no pathing variable at all.
    tree->insert(KelObjectPtr(
        new Kel::KelObject("plain", Ogre::Vector3(1.5f, 0.5f, 0.5f), Ogre::Quaternion::IDENTITY,
                           Kel::makeBox(Ogre::Vector3(-0.1f, -0.1f, -0.1f), Ogre::Vector3(0.1f, 0.1f, 0.1f)))));
    Pathfinder grid(0, 0, 0, 2, 1, 1, 2, 1, 1);
    grid.updatePathMap(tree.get());
    EXPECT_TRUE(grid.isPassable(Ogre::Vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(grid.isPassable(Ogre::Vector3(1.5f, 0.5f, 0.5f)));
}

TEST(PathfinderGrid, AWronglyTypedImpassableValueFailsTheUpdate)
{
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(0, 0, 0, 2, 1, 1, 0, 1));
    tree->insert(TestWalls::makeWall("wall", Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f)));
    KelObjectPtr odd(
        new Kel::KelObject("odd", Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Quaternion::IDENTITY,
                           Kel::makeBox(Ogre::Vector3(-0.1f, -0.1f, -0.1f), Ogre::Vector3(0.1f, 0.1f, 0.1f))));
    // A float sits where a bool is read, so the update throws boost::bad_any_cast.
    odd->addVar(Variable("Property_Pathing_Impassable", VarAnyPtr(new boost::any(1.0f))));
    tree->insert(odd);
    Pathfinder grid(0, 0, 0, 2, 1, 1, 2, 1, 1);
    // Found behind a wall that already blocks the cell, it is still examined.
    EXPECT_THROW(grid.updatePathMap(tree.get()), boost::bad_any_cast);
}

TEST(PathfinderGrid, PointsOnTheBoxFacesBelongToTheEdgeCells)
{
    Pathfinder grid(-200, -200, -5, 200, 200, 5, 15, 15, 1);
    // Points exactly on the outer faces, such as x = 200 or z = 5, fall in the edge cells rather
    // than outside the grid.
    EXPECT_TRUE(grid.isWithinSameCell(Ogre::Vector3(200, 0, 0), centreOf(14, 7)));
    EXPECT_TRUE(grid.isWithinSameCell(Ogre::Vector3(-200, 0, 0), centreOf(0, 7)));
    EXPECT_TRUE(grid.isWithinSameCell(Ogre::Vector3(200, 200, 5), centreOf(14, 14)));
    EXPECT_TRUE(grid.isWithinSameCell(Ogre::Vector3(-200, -200, -5), centreOf(0, 0)));
    // Cell 7 spans about -13.33 to 13.33, so x = 12 and y = -12 share it with (1,1), while x = 14
    // is in cell 8.
    EXPECT_TRUE(grid.isWithinSameCell(Ogre::Vector3(1, 1, 0), Ogre::Vector3(12, -12, 0)));
    EXPECT_FALSE(grid.isWithinSameCell(Ogre::Vector3(1, 1, 0), Ogre::Vector3(14, 1, 0)));
}

TEST(PathfinderGrid, OutOfBoundsPointsAreRefusedWithTheQuerysMessage)
{
    WorldGrid world;
    const Pathfinder& g = world.grid;
    // A point outside on every axis gets the query's own message. A point outside on x alone
    // passes that check and is refused later by the cell lookup.
    const Ogre::Vector3 in(10, 10, 0), allBelow(-300, -300, -10), allAbove(300, 300, 10), beyondX(250, 0, 0);
    const std::string getCell = "Pathfinder::getCell: invalid vector";
    struct Case
    {
        std::function<void()> call;
        std::string message;
    };
    // getPathTo hands back an owned pointer, so each call deletes the result in case it does not
    // throw. Where both points are out, the destination, which is the first argument, is reported
    // first.
    const Case cases[] = {
        {[&] { g.isPassable(allBelow); }, "Pathfinder::isPassable(): out of bounds destination"},
        {[&] { g.isPassable(allAbove); }, "Pathfinder::isPassable(): out of bounds destination"},
        {[&] { g.isPassable(beyondX); }, getCell},
        {[&] { g.isValidDestination(allBelow, in); }, "Pathfinder::isValidDestination(): out of bounds destination"},
        {[&] { g.isValidDestination(in, allAbove); }, "Pathfinder::isValidDestination(): out of bounds location"},
        {[&] { g.isValidDestination(allBelow, allAbove); },
         "Pathfinder::isValidDestination(): out of bounds destination"},
        {[&] { g.isValidDestination(beyondX, in); }, getCell},
        {[&] { g.isValidDestination(in, beyondX); }, getCell},
        {[&] { g.isWithinSameCell(allAbove, in); }, "Pathfinder::isWithinSameCell(): out of bounds destination"},
        {[&] { g.isWithinSameCell(in, allBelow); }, "Pathfinder::isWithinSameCell(): out of bounds location"},
        {[&] { g.isWithinSameCell(beyondX, in); }, getCell},
        {[&] { g.isWithinSameCell(in, beyondX); }, getCell},
        {[&] { delete g.getPathTo(allBelow, in); }, "Pathfinder::getPathTo(): out of bounds destination"},
        {[&] { delete g.getPathTo(in, allAbove); }, "Pathfinder::getPathTo(): out of bounds location"},
        {[&] { delete g.getPathTo(beyondX, in); }, getCell},
        {[&] { delete g.getPathTo(in, beyondX); }, getCell},
        // A coordinate that is not a number lies in no cell.
        {[&] { g.isPassable(Ogre::Vector3(std::numeric_limits<Real>::quiet_NaN(), 0, 0)); }, getCell},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(cases[i].message, messageOf(cases[i].call)) << "case " << i;
}

TEST(PathfinderGrid, ValidDestinationComparesTheTwoFlags)
{
    WorldGrid world;
    const Ogre::Vector3 open(-150, -150, 0), otherOpen(150, 150, 0), wall4(100, -100, 0), wall5(-100, 100, 0);
    EXPECT_TRUE(world.grid.isValidDestination(otherOpen, open));
    // wall4 against open ground differs in either order, so both calls are false. wall5 and wall4
    // are both blocked, so that pair is valid.
    EXPECT_FALSE(world.grid.isValidDestination(wall4, open));
    EXPECT_FALSE(world.grid.isValidDestination(open, wall4));
    EXPECT_TRUE(world.grid.isValidDestination(wall5, wall4));
}

TEST(PathfinderGrid, ConstructionRefusesAnAxisWithoutCells)
{
    // A zero or negative cell count on a tested axis is refused at construction.
    EXPECT_THROW(Pathfinder(0, 0, 0, 1, 1, 1, 0, 1, 1), Kel::KelExcep);
    EXPECT_THROW(Pathfinder(0, 0, 0, 1, 1, 1, 1, 1, -1), Kel::KelExcep);
}

// ------------------------------------------------------------------ paths

TEST(PathfinderPaths, WithinOneCellThePathIsTheDestinationAlone)
{
    WorldGrid world;
    const Ogre::Vector3 cases[][2] = {
        {Ogre::Vector3(-150, -150, 0), Ogre::Vector3(-148, -152, 0)}, // passable cell
        {Ogre::Vector3(100, -100, 0), Ogre::Vector3(101, -99, 0)},    // inside wall4
    };
    for (const auto& c : cases)
    {
        // Within one cell the path skips every centre, even inside wall4.
        PathPtr path(world.grid.getPathTo(c[0], c[1]));
        EXPECT_EQ(std::vector<Ogre::Vector3>{c[0]}, asVector(*path));
    }
}

TEST(PathfinderPaths, NeighbouringCellsGiveBothCentresThenTheDestination)
{
    WorldGrid world;
    const Ogre::Vector3 location(-195, -195, 0), destination(-165, -170, 0);
    // The destination is the first argument and the location the second. The path runs from the
    // start cell's centre through cell centres to the destination itself.
    PathPtr path(world.grid.getPathTo(destination, location));
    EXPECT_EQ((std::vector<Ogre::Vector3>{centreOf(0, 0), centreOf(1, 1), destination}), asVector(*path));

    // A search may start in an impassable cell: its first waypoint is that cell's centre.
    const Ogre::Vector3 inWall(0, 60, 0), beside(20, 60, 0);
    path.reset(world.grid.getPathTo(beside, inWall));
    EXPECT_EQ((std::vector<Ogre::Vector3>{centreOf(7, 9), centreOf(8, 9), beside}), asVector(*path));
}

TEST(PathfinderPaths, CentresAreWorkedOutInReal)
{
    // Computed in double and rounded once, the middle column would sit at -4.8e-06
    // and column 2 at -133.333328 instead of -133.333344.
    WorldGrid world;
    PathPtr path(world.grid.getPathTo(Ogre::Vector3(-130, 5, 0), Ogre::Vector3(5, 5, 0)));
    const std::vector<Ogre::Vector3> points = asVector(*path);
    ASSERT_LE(2u, points.size());
    // The path starts at the centre of cell (7,7), which must be exactly the origin.
    EXPECT_EQ(Ogre::Vector3(0, 0, 0), points.front());
    // The last centre before the destination is cell 2's x, as Real arithmetic gives it.
    EXPECT_EQ(-133.333344f, points[points.size() - 2].x);
}

TEST(PathfinderPaths, StepsDiagonallyBetweenTwoBlockedCells)
{
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(0, 0, 0, 2, 2, 1, 0, 1));
    // Walls in cells (0,1) and (1,0) leave only the diagonal from (0,0) to (1,1), which the search
    // takes across their shared corner.
    tree->insert(TestWalls::makeWall("a", Ogre::Vector3(0.5f, 1.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f)));
    tree->insert(TestWalls::makeWall("b", Ogre::Vector3(1.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f)));
    Pathfinder grid(0, 0, 0, 2, 2, 1, 2, 2, 1);
    grid.updatePathMap(tree.get());
    const Ogre::Vector3 destination(1.8f, 1.8f, 0.5f);
    PathPtr path(grid.getPathTo(destination, Ogre::Vector3(0.2f, 0.2f, 0.5f)));
    EXPECT_EQ(
        (std::vector<Ogre::Vector3>{Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Vector3(1.5f, 1.5f, 0.5f), destination}),
        asVector(*path));
}

TEST(PathfinderPaths, NoPathIntoAnotherImpassableCellOrAnEnclosedIsland)
{
    WorldGrid world;
    // From open ground into wall4, an impassable destination cell, no path is found.
    EXPECT_EQ("found no path within island", messageOf([&] {
                  delete world.grid.getPathTo(Ogre::Vector3(100, -100, 0), Ogre::Vector3(-150, -150, 0));
              }));

    // A passable centre cell ringed by impassable cells.
    std::unique_ptr<Kel::GTree> tree(Kel::GTree::makeTree(0, 0, 0, 5, 5, 1, 0, 1));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (i != 2 || j != 2)
                tree->insert(TestWalls::makeWall("ring", Ogre::Vector3(i + 0.5f, j + 0.5f, 0.5f),
                                                 Ogre::Vector3(0.5f, 0.5f, 0.5f)));
    Pathfinder grid(0, 0, 0, 5, 5, 1, 5, 5, 1);
    grid.updatePathMap(tree.get());
    ASSERT_TRUE(grid.isPassable(Ogre::Vector3(2.5f, 2.5f, 0.5f)));
    // All eight neighbours of the centre cell are blocked, so no path leads in or out.
    EXPECT_EQ("found no path within island", messageOf([&] {
                  delete grid.getPathTo(Ogre::Vector3(2.5f, 2.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f));
              }));
    EXPECT_EQ("found no path within island", messageOf([&] {
                  delete grid.getPathTo(Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Vector3(2.5f, 2.5f, 0.5f));
              }));
}

namespace
{
// Least centre-to-centre cost from cell (si, sj) to every cell, over passable
// cells and eight neighbours, the start cell itself allowed to be impassable.
std::vector<std::vector<double> > dijkstra(const Pathfinder& grid, int si, int sj)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Every cell starts unreachable at infinity, which later marks the pairs that have no path.
    std::vector<std::vector<double> > cost(CELLS, std::vector<double>(CELLS, inf));
    typedef std::pair<double, std::pair<int, int> > Entry;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry> > open;
    cost[si][sj] = 0;
    open.push(Entry(0, std::make_pair(si, sj)));
    while (!open.empty())
    {
        const Entry top = open.top();
        open.pop();
        const int i = top.second.first, j = top.second.second;
        // A stale queue entry, whose cost has since been lowered, is skipped.
        if (top.first > cost[i][j])
            continue;
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
            {
                const int ni = i + di, nj = j + dj;
                if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= CELLS || nj >= CELLS)
                    continue;
                // Passability is checked only for cells being entered, so the start cell may be
                // impassable.
                if (!grid.isPassable(centreOf(ni, nj)))
                    continue;
                // A straight step costs about 26.667 and a diagonal step about 37.712.
                const double step = (centreOf(i, j) - centreOf(ni, nj)).length();
                if (cost[i][j] + step < cost[ni][nj])
                {
                    cost[ni][nj] = cost[i][j] + step;
                    open.push(Entry(cost[ni][nj], std::make_pair(ni, nj)));
                }
            }
    }
    return cost;
}
}

TEST(PathfinderPaths, PathsHaveLeastCentreToCentreLength)
{
    WorldGrid world;
    srand(1234);
    // Draws stay inside ±199.5, within the grid bounds, so no query throws for being out of
    // bounds.
    const auto draw = [] { return static_cast<Real>(rand()) / RAND_MAX * 399.0f - 199.5f; };
    int planned = 0;
    for (int n = 0; n < 200; ++n)
    {
        const Ogre::Vector3 location(draw(), draw(), 0), destination(draw(), draw(), 0);
        // Coordinates are shifted to be non-negative, so truncation acts as flooring and gives the
        // cell index.
        const int si = static_cast<int>((location.x + 200) / CELL_SIZE),
                  sj = static_cast<int>((location.y + 200) / CELL_SIZE);
        const int ti = static_cast<int>((destination.x + 200) / CELL_SIZE),
                  tj = static_cast<int>((destination.y + 200) / CELL_SIZE);
        const double best = dijkstra(world.grid, si, sj)[ti][tj];
        // Same-cell, blocked-destination and unreachable pairs are skipped here, since other tests
        // cover them.
        if ((si == ti && sj == tj) || !world.grid.isPassable(destination) || std::isinf(best))
            continue;
        PathPtr path(world.grid.getPathTo(destination, location));
        ++planned;
        std::vector<Ogre::Vector3> points = asVector(*path);
        ASSERT_GE(points.size(), 3u);
        // The path begins at the centre of the location's cell, not at the location itself.
        EXPECT_EQ(centreOf(si, sj), points.front());
        EXPECT_EQ(centreOf(ti, tj), points[points.size() - 2]);
        EXPECT_EQ(destination, points.back());
        double length = 0;
        // The last leg to the destination is left out, to match the centre-to-centre costs of the
        // Dijkstra search.
        for (size_t k = 1; k + 1 < points.size(); ++k)
        {
            const Ogre::Vector3 step = points[k] - points[k - 1];
            // Each step goes to a neighbouring passable cell.
            EXPECT_LE(std::abs(step.x), CELL_SIZE * 1.001f);
            EXPECT_LE(std::abs(step.y), CELL_SIZE * 1.001f);
            EXPECT_TRUE(world.grid.isPassable(points[k]));
            length += step.length();
        }
        // A relative tolerance of one in a thousand allows for float centres against the double
        // search.
        EXPECT_NEAR(best, length, 1e-3 * best) << "from " << location << " to " << destination;
    }
    // Most draws must yield a path, so that the comparison is actually exercised.
    EXPECT_GT(planned, 100);
}

TEST(PathfinderPaths, CornerToCornerWithTheWallsInPlace)
{
    WorldGrid world;
    const Ogre::Vector3 from(-199, -199, 0), to(199, 199, 0);
    PathPtr path(world.grid.getPathTo(to, from));
    // Corner cells (0,0) and (14,14) hold the two points.
    const double best = dijkstra(world.grid, 0, 0)[14][14];
    std::vector<Ogre::Vector3> points = asVector(*path);
    double length = 0;
    for (size_t k = 1; k + 1 < points.size(); ++k)
        length += (points[k] - points[k - 1]).length();
    EXPECT_NEAR(best, length, 1e-3 * best);
}

TEST(PathfinderHeap, PopsTheNodeWithTheSmallestEstimateFirst)
{
    Kel::Heap<Kel::ParentedPricedPathingCellPtr, Kel::HeapComparator> heap((Kel::HeapComparator()));
    const Real estimates[] = {5, 1, 9, 3, 7, 2, 8, 4, 6, 0, 11, 10, 13, 12, 15, 14, 17, 16, 19, 18, 21, 20, 22};
    for (Real f : estimates)
        heap.push(Kel::ParentedPricedPathingCellPtr(new Kel::ParentedPricedPathingCell(
            Kel::PathingCell(1, Ogre::Vector3::ZERO), Kel::ParentedPricedPathingCellPtr(), f, 0)));
    for (int expected = 0; expected <= 22; ++expected)
    {
        ASSERT_FALSE(heap.empty());
        // The estimates come out 0 through 22 whatever the push order, so pop returns the least
        // first.
        EXPECT_EQ(expected, heap.pop()->third);
    }
    EXPECT_TRUE(heap.empty());
}

TEST(PathfinderHeap, SearchNodesAreEqualByTheirCellAlone)
{
    const Kel::PathingCell cell(1, Ogre::Vector3(1, 2, 3));
    const Kel::ParentedPricedPathingCell a(cell, Kel::ParentedPricedPathingCellPtr(), 5, 1);
    const Kel::ParentedPricedPathingCell b(cell, Kel::ParentedPricedPathingCellPtr(), 9, 2);
    const Kel::ParentedPricedPathingCell c(Kel::PathingCell(0, Ogre::Vector3(1, 2, 3)),
                                           Kel::ParentedPricedPathingCellPtr(), 5, 1);
    EXPECT_TRUE(a == b);
    // c differs only in the passable flag and is unequal, so the cell's equality includes that
    // flag.
    EXPECT_TRUE(a != c);
    // Ordering uses the estimate, 5 before 9, even though a and b compare equal.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
}
