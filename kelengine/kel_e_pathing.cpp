/*
 * Divides a box of the world into a grid of cells, each holding a passable flag and its centre,
 * and searches paths over those centres with A*. The constructor lays out every cell as
 * impassable; updatePathMap then sets each flag from the objects whose bounds meet that cell, so
 * it must run before a search can leave its start cell. Queries map a point to its cell through
 * getCell. getPathTo expands neighbours in up to 26 directions, orders the open list by f and
 * marks expanded cells in a flat vector.
 */
#include "kelengine/kel_e_pathing.h"

#include <boost/any.hpp>
#include <boost/make_shared.hpp>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_m_exception.h"
#include "kelengine/kel_m_heap.h"
#include "kelengine/kel_m_math.h"

namespace Kel
{
namespace
{
// The cell index along one axis of a point known to lie in the box; a point on
// the maximum face (quotient equal to the count) belongs to the last cell.
int axisIndex(Real v, Real min, Real size, int count)
{
    // Example: min 0, size 2.5, count 4: v = 9.9 gives q = 3.96 and cell 3, while v = 10 gives q =
    // 4, which is clamped to cell 3. Callers keep v at or above min, so q is never negative.
    const Real q = (v - min) / size;
    return q < count ? static_cast<int>(q) : count - 1;
}

// Ogre's vector comparisons hold only when they hold on every axis, so this refuses a
// point below the box on all three axes or above it on all three; getCell refuses
// whatever else lies outside, with its own message.
void throwIfWhollyOutside(const Ogre::Vector3& v, const Ogre::Vector3& min, const Ogre::Vector3& max,
                          const char* message)
{
    if (v < min || v > max)
        throw KelExcep(message);
}
}

// Nodes are equal when their cells are, whatever their parents or costs, so two routes to one cell
// compare equal.
bool operator==(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b)
{
    return a.first == b.first;
}

bool operator!=(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b)
{
    return !(a == b);
}

bool operator<(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b)
{
    return a.third < b.third;
}

// Example: xmin 0, xmax 10 and xRes 4 give cells 2.5 wide, with centres at 1.25, 3.75, 6.25 and
// 8.75.
Pathfinder::Pathfinder(Real xmin, Real ymin, Real zmin, Real xmax, Real ymax, Real zmax, int xRes, int yRes,
                       int zRes)
    : mXCellSize((xmax - xmin) / xRes), mYCellSize((ymax - ymin) / yRes), mZCellSize((zmax - zmin) / zRes),
      mXCellCount(xRes), mYCellCount(yRes), mZCellCount(zRes), mMin(xmin, ymin, zmin), mMax(xmax, ymax, zmax)
{
    // Without a cell on some axis no point could be looked up.
    if (xRes <= 0 || yRes <= 0 || zRes <= 0)
        throw KelExcep("Pathfinder: cell counts must be positive");
    mPathMap.resize(xRes);
    for (int i = 0; i < xRes; ++i)
    {
        mPathMap[i].resize(yRes);
        for (int j = 0; j < yRes; ++j)
        {
            mPathMap[i][j].reserve(zRes);
            for (int k = 0; k < zRes; ++k)
            {
                // Computed in Real throughout, like the cell sizes.
                const Ogre::Vector3 centre(xmin + (i + Real(0.5)) * mXCellSize, ymin + (j + Real(0.5)) * mYCellSize,
                                           zmin + (k + Real(0.5)) * mZCellSize);
                // Every cell starts with flag 0, impassable, until updatePathMap sets it.
                mPathMap[i][j].push_back(PathingCell(0, centre));
            }
        }
    }
}

const PathingCell& Pathfinder::getCell(const Ogre::Vector3& v) const
{
    // Written so that a coordinate that is not a number is refused too.
    const bool inside = v.x >= mMin.x && v.x <= mMax.x && v.y >= mMin.y && v.y <= mMax.y && v.z >= mMin.z &&
                        v.z <= mMax.z;
    if (!inside)
        throw KelExcep("Pathfinder::getCell: invalid vector");
    // Indexing stays in range because the check above keeps each quotient at or above 0 and
    // axisIndex clamps it below the count.
    return mPathMap[axisIndex(v.x, mMin.x, mXCellSize, mXCellCount)][axisIndex(v.y, mMin.y, mYCellSize, mYCellCount)]
                   [axisIndex(v.z, mMin.z, mZCellSize, mZCellCount)];
}

bool Pathfinder::isPassable(const Ogre::Vector3& destination) const
{
    throwIfWhollyOutside(destination, mMin, mMax, "Pathfinder::isPassable(): out of bounds destination");
    return getCell(destination).first != 0;
}

bool Pathfinder::isValidDestination(const Ogre::Vector3& destination, const Ogre::Vector3& location) const
{
    throwIfWhollyOutside(destination, mMin, mMax, "Pathfinder::isValidDestination(): out of bounds destination");
    throwIfWhollyOutside(location, mMin, mMax, "Pathfinder::isValidDestination(): out of bounds location");
    const PathingCell& here = getCell(location);
    const PathingCell& there = getCell(destination);
    // Compares only the flags, so any two passable cells match, and so do any two impassable ones.
    return here.first == there.first;
}

bool Pathfinder::isWithinSameCell(const Ogre::Vector3& destination, const Ogre::Vector3& location) const
{
    throwIfWhollyOutside(destination, mMin, mMax, "Pathfinder::isWithinSameCell(): out of bounds destination");
    throwIfWhollyOutside(location, mMin, mMax, "Pathfinder::isWithinSameCell(): out of bounds location");
    const PathingCell& there = getCell(destination);
    const PathingCell& here = getCell(location);
    // PathingCell is a std::pair, so this compares flag and centre; with positive cell sizes,
    // distinct cells have distinct centres.
    return there == here;
}

std::list<PathingCell>* Pathfinder::getNeighbours(const PathingCell& cell) const
{
    // The indices are recovered from the centre, which lies half a cell inside, so truncation
    // lands on the cell itself.
    const int ci = axisIndex(cell.second.x, mMin.x, mXCellSize, mXCellCount);
    const int cj = axisIndex(cell.second.y, mMin.y, mYCellSize, mYCellCount);
    const int ck = axisIndex(cell.second.z, mMin.z, mZCellSize, mZCellCount);
    // The caller owns and deletes the returned list.
    std::list<PathingCell>* result = new std::list<PathingCell>();
    // Bounds are clipped at the grid's faces, so a corner cell gets 7 neighbours and an inner one
    // 26.
    for (int i = (ci > 0 ? ci - 1 : ci); i <= (ci < mXCellCount - 1 ? ci + 1 : ci); ++i)
        for (int j = (cj > 0 ? cj - 1 : cj); j <= (cj < mYCellCount - 1 ? cj + 1 : cj); ++j)
            for (int k = (ck > 0 ? ck - 1 : ck); k <= (ck < mZCellCount - 1 ? ck + 1 : ck); ++k)
                if (i != ci || j != cj || k != ck)
                    result->push_back(mPathMap[i][j][k]);
    return result;
}

Pathfinder::Path* Pathfinder::getPathTo(const Ogre::Vector3& destination, const Ogre::Vector3& location) const
{
    throwIfWhollyOutside(destination, mMin, mMax, "Pathfinder::getPathTo(): out of bounds destination");
    throwIfWhollyOutside(location, mMin, mMax, "Pathfinder::getPathTo(): out of bounds location");

    const PathingCell& startCell = getCell(location);
    const PathingCell& targetCell = getCell(destination);
    // In the same cell the only waypoint is the destination itself, and no search runs, even if
    // the cell is impassable.
    if (startCell == targetCell)
        return new Path(1, destination);

    StraightDistanceHeuristic heuristic;
    heuristic.setCurrentGoal(destination);
    // Open may hold several nodes for one cell, pushed from different parents; instead of updating
    // an entry, copies of cells already closed are dropped as they are popped.
    Heap<ParentedPricedPathingCellPtr, HeapComparator> open((HeapComparator()));
    // Closed cells by linear index; a cell is closed once its neighbours have been pushed.
    std::vector<bool> closed(static_cast<size_t>(mXCellCount) * mYCellCount * mZCellCount, false);
    const auto closedIndex = [this](const PathingCell& c) {
        const size_t i = axisIndex(c.second.x, mMin.x, mXCellSize, mXCellCount);
        const size_t j = axisIndex(c.second.y, mMin.y, mYCellSize, mYCellCount);
        const size_t k = axisIndex(c.second.z, mMin.z, mZCellSize, mZCellCount);
        // Row-major index: with 3 cells on y and 4 on z, cell (1, 2, 3) maps to (1 * 3 + 2) * 4 +
        // 3 = 23.
        return (i * mYCellCount + j) * mZCellCount + k;
    };

    // The start node has no parent and costs 0; the start cell is expanded even if it is
    // impassable.
    ParentedPricedPathingCellPtr current =
        boost::make_shared<ParentedPricedPathingCell>(startCell, ParentedPricedPathingCellPtr(), 0, 0);
    // An impassable target cell is never pushed, so the search runs out of open nodes and throws.
    while (current->first != targetCell)
    {
        const std::list<PathingCell>* neighbours = getNeighbours(current->first);
        for (std::list<PathingCell>::const_iterator n = neighbours->begin(); n != neighbours->end(); ++n)
        {
            if (n->first == 0)
                continue;
            // g adds the straight distance between centres, so a diagonal step in a grid of unit
            // cubes costs about 1.73.
            const Real g = (current->first.second - n->second).length() + current->fourth;
            // h measures to the destination point, not to the target cell's centre.
            const Real f = heuristic.estimateCost(*n) + g;
            open.push(boost::make_shared<ParentedPricedPathingCell>(*n, current, f, g));
        }
        delete neighbours;
        // The cell is closed after its neighbours are pushed, so the pop below cannot return this
        // same cell.
        closed[closedIndex(current->first)] = true;

        ParentedPricedPathingCellPtr next;
        // Pops in f order until a cell not yet expanded turns up; an empty open list leaves next
        // null.
        while (!open.empty())
        {
            ParentedPricedPathingCellPtr candidate = open.pop();
            if (!closed[closedIndex(candidate->first)])
            {
                next = candidate;
                break;
            }
        }
        if (!next)
            throw KelExcep("found no path within island");
        current = next;
    }

    Path* path = new Path();
    // Walking the parents back and pushing to the front puts the start centre first; a one-step
    // search yields start centre, target centre, destination.
    for (ParentedPricedPathingCellPtr node = current; node; node = node->second)
        path->push_front(node->first.second);
    path->push_back(destination);
    return path;
}

void Pathfinder::updatePathMap(GTree* worldMap)
{
    ObjectDistanceList found;
    // Half a cell each way, so each query box matches the cell exactly.
    const Ogre::Vector3 half(mXCellSize / 2, mYCellSize / 2, mZCellSize / 2);
    for (int i = 0; i < mXCellCount; ++i)
        for (int j = 0; j < mYCellCount; ++j)
            for (int k = 0; k < mZCellCount; ++k)
            {
                PathingCell& cell = mPathMap[i][j][k];
                // The list is reused across cells and emptied before each query.
                found.clear();
                Ogre::Vector3 centre = cell.second;
                worldMap->find(makeBox(centre - half, centre + half), &found, centre);
                bool impassable = false;
                // Every object is examined, so a wrongly typed property fails even behind a wall.
                for (ObjectDistanceList::iterator o = found.begin(); o != found.end(); ++o)
                {
                    const Variable v = o->first->findVar("Property_Pathing_Impassable");
                    if (v.second && boost::any_cast<bool>(*v.second))
                        impassable = true;
                }
                // Every flag is rewritten on each call, so a cell whose blocking objects have gone
                // becomes passable again.
                cell.first = impassable ? 0 : 1;
            }
}

Triplet<Real, Real, Real> Pathfinder::getCellSize() const
{
    return Triplet<Real, Real, Real>(mXCellSize, mYCellSize, mZCellSize);
}

Triplet<int, int, int> Pathfinder::getCellCount() const
{
    return Triplet<int, int, int>(mXCellCount, mYCellCount, mZCellCount);
}

std::pair<Ogre::Vector3, Ogre::Vector3> Pathfinder::getBounds() const
{
    return std::make_pair(mMin, mMax);
}

#if PRINTING_NEEDED
void Pathfinder::put(std::ostream& out) const
{
    out << "Pathing Map [" << mXCellCount << "/" << mXCellSize << ";" << mYCellCount << "/" << mYCellSize << ";"
        << mZCellCount << "/" << mZCellSize << "]" << std::endl;
    // The cell lines go to the debug stream, whatever stream the frame goes to.
    for (int i = 0; i < mXCellCount; ++i)
        for (int j = 0; j < mYCellCount; ++j)
            for (int k = 0; k < mZCellCount; ++k)
            {
                const PathingCell& cell = mPathMap[i][j][k];
                SETTING_DEBUG_OUT << "PathingCell[" << i << "][" << j << "][" << k << "]"
                                  << " = (" << static_cast<int>(cell.first) << "/" << cell.second.x << ";"
                                  << cell.second.y << ";" << cell.second.z << ")" << std::endl;
            }
    out << "End Pathing Map" << std::endl;
}

std::ostream& operator<<(std::ostream& out, const Pathfinder& p)
{
    p.put(out);
    return out;
}
#endif
}
