/*
 * Implements the three single-axis split nodes, which halve their box at the centre of x, y or z
 * and otherwise behave alike. The constructor builds both children through makeCell, insertion
 * routes an object with cellFor (a null result keeps it at this node), and each query descends
 * into the children whose half it can reach before testing the node's own objects. The half tests
 * come from TreeSplit, so a span or point on the centre plane is kept or answered by this node
 * alone. Queries append to the caller's list and return it.
 */
#include "kelengine/kel_e_octree.h"

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree_split.h"

namespace Kel
{
using namespace TreeSplit;

// ---------------------------------------------------------------- BinXTree

BinXTree::BinXTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                   Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cx((minx + maxx) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    // Only the x entry of mid is read, since half marks y and z with -1 (whole extent); cell 0
    // takes mx..cx and cell 1 takes cx..Mx.
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {cx, 0, 0};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        const int half[3] = {i, -1, -1};
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

BinXTree::~BinXTree()
{
    deleteCells(mCells, CELLS);
}

GTree* BinXTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    // spanHalf needs the span strictly on one side: with cx = 5, bounds x 1..4 give cell 0 and
    // 6..9 give cell 1, while 3..5 or 5..7 give -1, so the object stays at this node (null).
    const int h = spanHalf(cx, bounds.getMinimum().x, bounds.getMaximum().x);
    return h < 0 ? 0 : mCells[h];
}

ObjectDistanceList* BinXTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    // Both children are searched whatever the box's x extent; hits from cell 0 come before those
    // of cell 1, then this node's own.
    mCells[0]->find(b, l, c);
    mCells[1]->find(b, l, c);
#if SETTING_DEBUG
    // Debug build: each own object whose bounds meet the box is logged as "hit" and appended with
    // the distance from c to the object's position.
    for (KelObjectList::const_iterator i = mObjects.begin(); i != mObjects.end(); ++i)
        if (b.intersects((*i)->getBounds()))
        {
            SETTING_DEBUG_OUT << "hit" << std::endl;
            l->push_back(ObjectDistance(*i, ((*i)->getPos() - c).length()));
        }
#else
    appendBoxHits(b, l, c);
#endif
    return l;
}

ObjectDistanceList* BinXTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    // A point on the plane (v.x == cx) searches no child: children only hold objects lying
    // strictly on one side, so none can contain it.
    const int h = pointHalf(cx, v.x);
    if (h >= 0)
        mCells[h]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* BinXTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Real p = s.getCenter().x;
    const Real r = s.getRadius();
    // The sphere's x extent is p - r .. p + r; with cx = 10, p = 8, r = 2 only cell 0 is searched,
    // because a sphere that just touches the plane cannot meet high-side objects, whose bounds
    // start above cx.
    if (cx > p - r)
        mCells[0]->find(s, l);
    if (p + r > cx)
        mCells[1]->find(s, l);
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void BinXTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    // The header shows the split axis as lo;centre;hi and each unsplit axis as lo;;hi, separated
    // by slashes.
    out << prefix << "-- BinXTree Node[";
    putSplitAxis(out, mx, cx, Mx);
    out << "/";
    putWholeAxis(out, my, My);
    out << "/";
    putWholeAxis(out, mz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif

// ---------------------------------------------------------------- BinYTree

BinYTree::BinYTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                   Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cy((miny + maxy) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    // Same layout as BinXTree with y as the split axis: only mid[1] is read.
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {0, cy, 0};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        const int half[3] = {-1, i, -1};
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

BinYTree::~BinYTree()
{
    deleteCells(mCells, CELLS);
}

GTree* BinYTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const int h = spanHalf(cy, bounds.getMinimum().y, bounds.getMaximum().y);
    return h < 0 ? 0 : mCells[h];
}

ObjectDistanceList* BinYTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    // Unlike the point and sphere queries, both halves are always visited.
    mCells[0]->find(b, l, c);
    mCells[1]->find(b, l, c);
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* BinYTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    const int h = pointHalf(cy, v.y);
    if (h >= 0)
        mCells[h]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* BinYTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Real p = s.getCenter().y;
    const Real r = s.getRadius();
    if (cy > p - r)
        mCells[0]->find(s, l);
    if (p + r > cy)
        mCells[1]->find(s, l);
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void BinYTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- BinYTree Node[";
    putWholeAxis(out, mx, Mx);
    out << "/";
    putSplitAxis(out, my, cy, My);
    out << "/";
    putWholeAxis(out, mz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif

// ---------------------------------------------------------------- BinZTree

BinZTree::BinZTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                   Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cz((minz + maxz) / 2), Mx(maxx), My(maxy), Mz(maxz)
{
    const Real lo[3] = {mx, my, mz};
    // Same layout again with z split; cells 0 and 1 are the low and high z halves.
    const Real mid[3] = {0, 0, cz};
    const Real hi[3] = {Mx, My, Mz};
    for (int i = 0; i < CELLS; ++i)
    {
        const int half[3] = {-1, -1, i};
        mCells[i] = makeCell(lo, mid, hi, half, subdivisions, minSubdivSize);
    }
}

BinZTree::~BinZTree()
{
    deleteCells(mCells, CELLS);
}

GTree* BinZTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const int h = spanHalf(cz, bounds.getMinimum().z, bounds.getMaximum().z);
    return h < 0 ? 0 : mCells[h];
}

ObjectDistanceList* BinZTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    mCells[0]->find(b, l, c);
    mCells[1]->find(b, l, c);
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* BinZTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    const int h = pointHalf(cz, v.z);
    if (h >= 0)
        mCells[h]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* BinZTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    // Same strict tests as the BinXTree sphere query, applied to z.
    const Real p = s.getCenter().z;
    const Real r = s.getRadius();
    if (cz > p - r)
        mCells[0]->find(s, l);
    if (p + r > cz)
        mCells[1]->find(s, l);
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void BinZTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- BinZTree Node[";
    putWholeAxis(out, mx, Mx);
    out << "/";
    putWholeAxis(out, my, My);
    out << "/";
    putSplitAxis(out, mz, cz, Mz);
    out << "]" << std::endl;
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif
}
