/*
 * Implements the spatial tree behind world queries. makeNode builds each region as a leaf or as a
 * node that splits those axes whose extent is at least twice the minimum cell size, one level
 * shallower at each step. Insertion and removal ask cellFor for a child cell and keep the object
 * at the current node when none is named. Box, point and sphere queries gather hits from child
 * cells and the node's own objects into one list, each hit paired with a distance. Plane, ray and
 * volume queries return the list as passed.
 */
#include "kelengine/kel_e_octree.h"

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_octree_split.h"
#include "kelengine/kel_m_math.h"

namespace Kel
{
using namespace TreeSplit;

// ---------------------------------------------------------------- GTree

ObjectDistanceList* GTree::find(const Ogre::Plane&, ObjectDistanceList* l) const
{
    // At every node, plane queries add nothing, so the caller gets back its own list, empty if it
    // was new.
    return l;
}

ObjectDistanceList* GTree::find(const Ogre::Plane&, Real, Real, ObjectDistanceList* l) const
{
    return l;
}

ObjectDistanceList* GTree::find(const Ogre::Ray& r, ObjectDistanceList* l) const
{
    // Forwards with limits 0 and 0; the ranged version adds nothing either way.
    return find(r, 0, 0, l);
}

ObjectDistanceList* GTree::find(const Ogre::Ray&, Real, Real, ObjectDistanceList* l) const
{
    return l;
}

ObjectDistanceList* GTree::find(const Ogre::PlaneBoundedVolume&, ObjectDistanceList* l, Ogre::Vector3&) const
{
    return l;
}

GTree* GTree::makeTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                       Real minSubdivSize)
{
    // The root is just the first node; subdivisions counts the levels of splitting allowed below
    // it.
    return makeNode(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
}

GTree* GTree::makeNode(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                       Real minSubdivSize)
{
    // Depth used up: the node becomes a leaf whatever its size.
    if (subdivisions <= 0)
        return new UniTree();
    // Strict: an extent of exactly twice the minimum is split, and so is one that is not a number.
    const bool splitX = !(2 * minSubdivSize > (maxx - minx));
    const bool splitY = !(2 * minSubdivSize > (maxy - miny));
    const bool splitZ = !(2 * minSubdivSize > (maxz - minz));
    // Example: a 400 x 400 x 10 region with a minimum of 20 compares each extent with 40, so x and
    // y split and z does not, and the result is a QuadZTree.
    if (splitX && splitY && splitZ)
        return new OctTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitY && splitZ)
        return new QuadXTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitX && splitZ)
        return new QuadYTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitX && splitY)
        return new QuadZTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitX)
        return new BinXTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitY)
        return new BinYTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    if (splitZ)
        return new BinZTree(minx, miny, minz, maxx, maxy, maxz, subdivisions, minSubdivSize);
    // No axis is long enough to split: a leaf even with depth left.
    return new UniTree();
}

GTree* GTree::makeCell(const Real lo[3], const Real mid[3], const Real hi[3], const int half[3], int subdivisions,
                       Real minSubdivSize)
{
    Real a[3], b[3];
    for (int axis = 0; axis < 3; ++axis)
    {
        // half 0 takes lo..mid and 1 takes mid..hi. Any other value keeps the full lo..hi on that
        // axis, which lets a node that splits fewer axes build its cells.
        a[axis] = half[axis] == 1 ? mid[axis] : lo[axis];
        b[axis] = half[axis] == 0 ? mid[axis] : hi[axis];
    }
    // Each cell gets one level less, so the recursion stops after at most subdivisions levels.
    return makeNode(a[0], a[1], a[2], b[0], b[1], b[2], subdivisions - 1, minSubdivSize);
}

void GTree::appendBoxHits(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, const Ogre::Vector3& c) const
{
    // Distances run from each object's position to the query centre c, not from its box.
    for (KelObjectList::const_iterator i = mObjects.begin(); i != mObjects.end(); ++i)
        if (b.intersects((*i)->getBounds()))
            l->push_back(ObjectDistance(*i, ((*i)->getPos() - c).length()));
}

void GTree::appendPointHits(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    // A hit needs the point inside the object's world box; the distance is from the object's
    // position to the point.
    for (KelObjectList::const_iterator i = mObjects.begin(); i != mObjects.end(); ++i)
        if (boxContainsPoint((*i)->getBounds(), v))
            l->push_back(ObjectDistance(*i, ((*i)->getPos() - v).length()));
}

void GTree::appendSphereHits(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    for (KelObjectList::const_iterator i = mObjects.begin(); i != mObjects.end(); ++i)
        if (sphereMeetsBox(s, (*i)->getBounds()))
            l->push_back(ObjectDistance(*i, ((*i)->getPos() - s.getCenter()).length()));
}

GTree& SplitTree::insert(KelObjectPtr po)
{
    // The object's current bounds choose the cell, so it must be removed before its position or
    // box changes; otherwise removal looks in a different cell.
    if (GTree* cell = cellFor(po->getBounds()))
        cell->insert(po);
    else
        mObjects.push_back(po);
    return *this;
}

GTree& SplitTree::remove(KelObjectPtr po)
{
    if (GTree* cell = cellFor(po->getBounds()))
        cell->remove(po);
    else
        mObjects.remove(po);
    return *this;
}

void GTree::deleteCells(GTree* const* cells, int count)
{
    // Each node owns its cells, so deleting the root frees the whole tree.
    for (int i = 0; i < count; ++i)
        delete cells[i];
}

#if PRINTING_NEEDED
void GTree::putObjectsAndCells(std::ostream& out, const std::string& prefix, GTree* const* cells, int count,
                               bool recurse) const
{
    // The node's own objects come first; then, when recurse is set, each cell is printed one
    // indent deeper.
    putObjects(out, prefix);
    if (recurse)
        for (int i = 0; i < count; ++i)
            cells[i]->indentedPut(out, prefix + TreeSplit::CHILD_INDENT, true);
}

void GTree::putObjects(std::ostream& out, const std::string& prefix) const
{
    for (KelObjectList::const_iterator i = mObjects.begin(); i != mObjects.end(); ++i)
    {
        out << prefix << "   |-- ";
        (*i)->put(out);
        out << std::endl;
    }
}
#endif

// ---------------------------------------------------------------- OctTree

OctTree::OctTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize)
    : mx(minx), my(miny), mz(minz), cx((minx + maxx) / 2), cy((miny + maxy) / 2), cz((minz + maxz) / 2), Mx(maxx),
      My(maxy), Mz(maxz)
{
    const Real lo[3] = {mx, my, mz};
    const Real mid[3] = {cx, cy, cz};
    const Real hi[3] = {Mx, My, Mz};
    // OCT_HALVES[i] gives cell i its low or high half on each axis, and makeCell turns that into
    // the cell's bounds.
    for (int i = 0; i < CELLS; ++i)
        mCells[i] = makeCell(lo, mid, hi, OCT_HALVES[i], subdivisions, minSubdivSize);
}

OctTree::~OctTree()
{
    deleteCells(mCells, CELLS);
}

GTree* OctTree::cellFor(const Ogre::AxisAlignedBox& bounds) const
{
    const Ogre::Vector3& lo = bounds.getMinimum();
    const Ogre::Vector3& hi = bounds.getMaximum();
    // A negative result on any axis stops the search there, and the caller keeps the object at
    // this node.
    const int hx = spanHalf(cx, lo.x, hi.x);
    if (hx < 0)
        return 0;
    const int hy = spanHalf(cy, lo.y, hi.y);
    if (hy < 0)
        return 0;
    const int hz = spanHalf(cz, lo.z, hi.z);
    if (hz < 0)
        return 0;
    // OCT_CELL maps the three half choices back to the index of the matching cell.
    return mCells[OCT_CELL[hx][hy][hz]];
}

ObjectDistanceList* OctTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    // Every cell is searched with no pruning by the box; hits from the cells come before those at
    // this node.
    for (int i = 0; i < CELLS; ++i)
        mCells[i]->find(b, l, c);
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* OctTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    // A coordinate on a centre plane counts as the high half.
    const int hx = cx > v.x ? 0 : 1;
    const int hy = cy > v.y ? 0 : 1;
    const int hz = cz > v.z ? 0 : 1;
    // Only the cell holding the point is searched, plus the objects kept at this node. Example: a
    // point with x exactly at cx takes hx = 1.
    mCells[OCT_CELL[hx][hy][hz]]->find(v, l);
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* OctTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    const Ogre::Vector3& p = s.getCenter();
    const Real r = s.getRadius();
    const Real centre[3] = {cx, cy, cz};
    for (int i = 0; i < CELLS; ++i)
    {
        bool reached = true;
        for (int axis = 0; axis < 3 && reached; ++axis)
            reached = OCT_HALVES[i][axis] == 0 ? centre[axis] > p[axis] - r : p[axis] + r > centre[axis];
        if (reached)
            mCells[i]->find(s, l);
    }
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void OctTree::indentedPut(std::ostream& out, std::string prefix, bool recurse) const
{
    out << prefix << "-- OctTree Node[";
    putSplitAxis(out, mx, cx, Mx);
    out << "/";
    putSplitAxis(out, my, cy, My);
    out << "/";
    putSplitAxis(out, mz, cz, Mz);
    out << "]" << std::endl;
    // Stored objects print first, then each cell when recurse is set.
    putObjectsAndCells(out, prefix, mCells, CELLS, recurse);
}
#endif

// ---------------------------------------------------------------- UniTree

GTree& UniTree::insert(KelObjectPtr po)
{
    // A leaf keeps every object it is given, without checking for duplicates or whether the box
    // fits.
    mObjects.push_back(po);
    return *this;
}

GTree& UniTree::remove(KelObjectPtr po)
{
    mObjects.remove(po);
    return *this;
}

ObjectDistanceList* UniTree::find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const
{
    // A leaf has no cells, so only its own objects are tested.
    appendBoxHits(b, l, c);
    return l;
}

ObjectDistanceList* UniTree::find(const Ogre::Vector3& v, ObjectDistanceList* l) const
{
    appendPointHits(v, l);
    return l;
}

ObjectDistanceList* UniTree::find(const Ogre::Sphere& s, ObjectDistanceList* l) const
{
    appendSphereHits(s, l);
    return l;
}

#if PRINTING_NEEDED
void UniTree::indentedPut(std::ostream& out, std::string prefix, bool) const
{
    out << prefix << "-- UniTree (leaf) Node[;;/;;/;;]" << std::endl;
    putObjects(out, prefix);
}
#endif
}
