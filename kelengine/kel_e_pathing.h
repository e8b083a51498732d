#ifndef KEL_E_PATHING_H
#define KEL_E_PATHING_H
// A uniform grid of passable and impassable cells over a box of the world,
// and A* paths over the centres of passable cells.

#include <list>
#include <ostream>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_m_triplet.h"
#include "settings.h"

namespace Kel
{
typedef unsigned char uint8;
// A grid cell: the flag (1 passable, 0 impassable) and the cell's centre.
typedef std::pair<uint8, Ogre::Vector3> PathingCell;

class ParentedPricedPathingCell;
typedef boost::shared_ptr<ParentedPricedPathingCell> ParentedPricedPathingCellPtr;

// A search node: its cell, the node it was reached from, f = g + h and g.
class ParentedPricedPathingCell
{
public:
    ParentedPricedPathingCell(const PathingCell& cell, ParentedPricedPathingCellPtr parent, Real f, Real g)
        : first(cell), second(parent), third(f), fourth(g)
    {
    }
    PathingCell first;
    ParentedPricedPathingCellPtr second;
    Real third;
    Real fourth;
};

bool operator==(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b);
bool operator!=(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b);
bool operator<(const ParentedPricedPathingCell& a, const ParentedPricedPathingCell& b);

// Orders the open list so that its top is the node with the smallest f.
struct HeapComparator
{
    bool operator()(const ParentedPricedPathingCellPtr& a, const ParentedPricedPathingCellPtr& b) const
    {
        return a->third > b->third;
    }
};

// The straight distance from a cell's centre to the point the search heads for.
class StraightDistanceHeuristic
{
public:
    StraightDistanceHeuristic() : mOrigin(Ogre::Vector3::ZERO) {}
    void setCurrentGoal(const Ogre::Vector3& goal) { mOrigin = goal; }
    Real estimateCost(const PathingCell& cell) const { return (cell.second - mOrigin).length(); }

private:
    Ogre::Vector3 mOrigin;
};

class Pathfinder
{
public:
    // The waypoints to walk, in order.
    typedef std::list<Ogre::Vector3> Path;

    Pathfinder(Real xmin, Real ymin, Real zmin, Real xmax, Real ymax, Real zmax, int xRes, int yRes, int zRes);

    // In every query the destination comes first, the caller's location second.
    bool isPassable(const Ogre::Vector3& destination) const;
    bool isValidDestination(const Ogre::Vector3& destination, const Ogre::Vector3& location) const;
    bool isWithinSameCell(const Ogre::Vector3& destination, const Ogre::Vector3& location) const;
    // A new path that the caller owns; throws "found no path within island".
    Path* getPathTo(const Ogre::Vector3& destination, const Ogre::Vector3& location) const;
    void updatePathMap(GTree* worldMap);

    Triplet<Real, Real, Real> getCellSize() const;
    Triplet<int, int, int> getCellCount() const;
    std::pair<Ogre::Vector3, Ogre::Vector3> getBounds() const;

#if PRINTING_NEEDED
    void put(std::ostream& out) const;
#endif

private:
    std::list<PathingCell>* getNeighbours(const PathingCell& cell) const;
    const PathingCell& getCell(const Ogre::Vector3& v) const;

    std::vector<std::vector<std::vector<PathingCell> > > mPathMap;
    Real mXCellSize, mYCellSize, mZCellSize;
    int mXCellCount, mYCellCount, mZCellCount;
    Ogre::Vector3 mMin, mMax;
};

#if PRINTING_NEEDED
std::ostream& operator<<(std::ostream& out, const Pathfinder& p);
#endif
}

#endif
