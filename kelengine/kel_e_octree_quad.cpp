/*
 * Implements the three two-axis split nodes, each halving its box at the centre of two axes and
 * keeping the third whole. Each class feeds its two split axes, in one fixed order, to the
 * TreeSplit helpers: the constructor takes half values from QUAD_HALVES, cellFor uses
 * quadSpanCell, and the queries use visitQuad and quadPointCell, all indexing QUAD_CELL the same
 * way. That order must match in all four places of a class, or objects would be inserted into one
 * cell and searched for in another. After the children, each query tests the node's own objects
 * and returns the caller's list.
 */
#include "kelengine/kel_e_octree.h"

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree_split.h"

namespace Kel
{
using namespace TreeSplit;

// ---------------------------------------------------------------- QuadXTree

QuadXTree::QuadXTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                     Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cy((miny + maxy) / 2), cz((minz + maxz) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    // Only the y and z entries of mid are read; x keeps its whole extent through half[0] = -1.
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {0, cy, cz};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        int half[3] = {-1, -1, -1};
        // y is the first axis and z the second, so cells 0..3 are (y, z) low-low, high-low,
        // high-high, low-high, the inverse of QUAD_CELL.
        half[1] = QUAD_HALVES[i][0];
        half[2] = QUAD_HALVES[i][1];
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

QuadXTree::~QuadXTree()
{
    deleteCells(mCells, CELLS);
}

GTree* QuadXTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const Ogre::Vector3& lo = bounds.getMinimum();
    const Ogre::Vector3& hi = bounds.getMaximum();
    // Both spans must lie strictly on one side of their centres; with cy = cz = 0, bounds y 1..2
    // and z -3..-1 give QUAD_CELL[1][0] = 1, while touching either plane keeps the object at this
    // node.
    const int i = quadSpanCell(cy, lo.y, hi.y, cz, lo.z, hi.z);
    return i < 0 ? 0 : mCells[i];
}

ObjectDistanceList* QuadXTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    const Ogre::Vector3& lo = b.getMinimum();
    const Ogre::Vector3& hi = b.getMaximum();
    // visitQuad uses strict tests on the box extent, so a box with lo.y == cy skips the low y
    // cells; the cells reached are searched low y before high y, and low z before high z within
    // each.
    visitQuad(cy, lo.y, hi.y, cz, lo.z, hi.z, [&](int i) { mCells[i]->find(b, l, c); });
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* QuadXTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    // A point on either centre plane searches no cell, since cell objects lie strictly inside one
    // quadrant.
    const int i = quadPointCell(cy, v.y, cz, v.z);
    if (i >= 0)
        mCells[i]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* QuadXTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Ogre::Vector3& p = s.getCenter();
    const Real r = s.getRadius();
    // The sphere is widened to its bounding square in y and z, so a cell is searched when that
    // square reaches its quadrant, even where the sphere itself does not.
    visitQuad(cy, p.y - r, p.y + r, cz, p.z - r, p.z + r, [&](int i) { mCells[i]->find(s, l); });
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void QuadXTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- QuadXTree Node[";
    putWholeAxis(out, mx, Mx);
    out << "/";
    putSplitAxis(out, my, cy, My);
    out << "/";
    putSplitAxis(out, mz, cz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif

// ---------------------------------------------------------------- QuadYTree

QuadYTree::QuadYTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                     Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cx((minx + maxx) / 2), cz((minz + maxz) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {cx, 0, cz};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        // z is taken first and x second here, matching cellFor and the queries below, so cell 1 is
        // high z with low x, and cell 3 is low z with high x.
        int half[3] = {-1, -1, -1};
        half[2] = QUAD_HALVES[i][0];
        half[0] = QUAD_HALVES[i][1];
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

QuadYTree::~QuadYTree()
{
    deleteCells(mCells, CELLS);
}

GTree* QuadYTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const Ogre::Vector3& lo = bounds.getMinimum();
    const Ogre::Vector3& hi = bounds.getMaximum();
    // Arguments go z first, then x, the same order as the constructor's half assignment.
    const int i = quadSpanCell(cz, lo.z, hi.z, cx, lo.x, hi.x);
    return i < 0 ? 0 : mCells[i];
}

ObjectDistanceList* QuadYTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    const Ogre::Vector3& lo = b.getMinimum();
    const Ogre::Vector3& hi = b.getMaximum();
    visitQuad(cz, lo.z, hi.z, cx, lo.x, hi.x, [&](int i) { mCells[i]->find(b, l, c); });
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* QuadYTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    const int i = quadPointCell(cz, v.z, cx, v.x);
    if (i >= 0)
        mCells[i]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* QuadYTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Ogre::Vector3& p = s.getCenter();
    const Real r = s.getRadius();
    // Same bounding-square test as the QuadXTree sphere query, on z and x.
    visitQuad(cz, p.z - r, p.z + r, cx, p.x - r, p.x + r, [&](int i) { mCells[i]->find(s, l); });
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void QuadYTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- QuadYTree Node[";
    putSplitAxis(out, mx, cx, Mx);
    out << "/";
    putWholeAxis(out, my, My);
    out << "/";
    putSplitAxis(out, mz, cz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif

// ---------------------------------------------------------------- QuadZTree

QuadZTree::QuadZTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                     Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cx((minx + maxx) / 2), cy((miny + maxy) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {cx, cy, 0};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        int half[3] = {-1, -1, -1};
        // x first, y second: cells 0..3 are (x, y) low-low, high-low, high-high, low-high.
        half[0] = QUAD_HALVES[i][0];
        half[1] = QUAD_HALVES[i][1];
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

QuadZTree::~QuadZTree()
{
    deleteCells(mCells, CELLS);
}

GTree* QuadZTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const Ogre::Vector3& lo = bounds.getMinimum();
    const Ogre::Vector3& hi = bounds.getMaximum();
    const int i = quadSpanCell(cx, lo.x, hi.x, cy, lo.y, hi.y);
    return i < 0 ? 0 : mCells[i];
}

ObjectDistanceList* QuadZTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    const Ogre::Vector3& lo = b.getMinimum();
    const Ogre::Vector3& hi = b.getMaximum();
    visitQuad(cx, lo.x, hi.x, cy, lo.y, hi.y, [&](int i) { mCells[i]->find(b, l, c); });
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* QuadZTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    const int i = quadPointCell(cx, v.x, cy, v.y);
    if (i >= 0)
        mCells[i]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* QuadZTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Ogre::Vector3& p = s.getCenter();
    const Real r = s.getRadius();
    // With cx = cy = 0, a sphere centred at (3, 3) with radius 1 spans 2..4 on both axes, so only
    // QUAD_CELL[1][1] = 2 is searched.
    visitQuad(cx, p.x - r, p.x + r, cy, p.y - r, p.y + r, [&](int i) { mCells[i]->find(s, l); });
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void QuadZTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- QuadZTree Node[";
    putSplitAxis(out, mx, cx, Mx);
    out << "/";
    putSplitAxis(out, my, cy, My);
    out << "/";
    putWholeAxis(out, mz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif
}
