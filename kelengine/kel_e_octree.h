#ifndef KEL_E_OCTREE_H
#define KEL_E_OCTREE_H
// The spatial tree family: a fixed hierarchy of nodes that split a box at its
// centre along one, two or three axes. Every object is stored at the deepest
// node whose split planes it neither crosses nor touches.

#include <list>
#include <ostream>
#include <string>
#include <utility>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgrePlane.h>
#include <OGRE/OgrePlaneBoundedVolume.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSphere.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "settings.h"

// One query hit: the object and the distance from the query's reference point to its position.
typedef std::pair<KelObjectPtr, Real> ObjectDistance;
typedef std::list<ObjectDistance> ObjectDistanceList;

namespace Kel
{
// The abstract node. Every find appends its hits to the caller's list (entries
// already there stay in front) and returns that list.
class GTree
{
public:
    GTree() {}
    GTree(const GTree&) = delete;
    GTree& operator=(const GTree&) = delete;
    virtual ~GTree() {}

    // Stores the object at the deepest node whose split planes it does not cross or touch.
    virtual GTree& insert(KelObjectPtr po) = 0;
    // Follows the object's current bounds down and drops every entry of it there.
    virtual GTree& remove(KelObjectPtr po) = 0;
    // Box query; c is the reference point for the distances.
    virtual ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const = 0;
    // The plane, ray and plane-bounded-volume queries report nothing.
    virtual ObjectDistanceList* find(const Ogre::Plane& p, ObjectDistanceList* l) const;
    virtual ObjectDistanceList* find(const Ogre::Plane& p, Real near, Real far, ObjectDistanceList* l) const;
    // Point query.
    virtual ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const = 0;
    virtual ObjectDistanceList* find(const Ogre::Ray& r, ObjectDistanceList* l) const;
    virtual ObjectDistanceList* find(const Ogre::Ray& r, Real near, Real far, ObjectDistanceList* l) const;
    // Sphere query with the per-axis test: a box inside the sphere's bounding cube counts as met.
    virtual ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const = 0;
    virtual ObjectDistanceList* find(const Ogre::PlaneBoundedVolume& v, ObjectDistanceList* l, Ogre::Vector3& c) const;
#if PRINTING_NEEDED
    // The debug listing: a header line, one line per stored object, then the children when recurse is set.
    virtual void indentedPut(std::ostream& out, std::string prefix, bool recurse) const = 0;
#endif

    static GTree* makeTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                           Real minSubdivSize);

    const KelObjectList& getObjects() const { return mObjects; }

protected:
    static GTree* makeNode(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                           Real minSubdivSize);
    // One child of a split node: per axis, half -1 keeps the whole extent, 0 the low and 1 the high half.
    static GTree* makeCell(const Real lo[3], const Real mid[3], const Real hi[3], const int half[3],
                           int subdivisions, Real minSubdivSize);

    // The node's own objects, tested after the children by every query.
    void appendBoxHits(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, const Ogre::Vector3& c) const;
    void appendPointHits(const Ogre::Vector3& v, ObjectDistanceList* l) const;
    void appendSphereHits(const Ogre::Sphere& s, ObjectDistanceList* l) const;
#if PRINTING_NEEDED
    void putObjects(std::ostream& out, const std::string& prefix) const;
    // The lines after a split node's header: its objects, then, when recurse is set, its cells in order.
    void putObjectsAndCells(std::ostream& out, const std::string& prefix, GTree* const* cells, int count,
                            bool recurse) const;
#endif

    static void deleteCells(GTree* const* cells, int count);

    KelObjectList mObjects;
};

// What the split kinds share: an object goes down to the child whose part of the box takes it,
// and stays at this node when it crosses or touches a split plane.
class SplitTree : public GTree
{
public:
    GTree& insert(KelObjectPtr po) override;
    GTree& remove(KelObjectPtr po) override;

protected:
    // The child that takes an object with these bounds, or null for this node.
    virtual GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const = 0;
};

// Splits x, y and z. Cells by (x, y, z): lll, lhl, hhl, hll, hhh, lhh, llh, hlh.
class OctTree : public SplitTree
{
public:
    OctTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~OctTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 8;
    GTree* getCell(int i) const { return mCells[i]; }
    Ogre::Vector3 getCentre() const { return Ogre::Vector3(cx, cy, cz); }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cx, cy, cz;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits y and z. Cells by (y, z): ll, hl, hh, lh.
class QuadXTree : public SplitTree
{
public:
    QuadXTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~QuadXTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 4;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreY() const { return cy; }
    Real getCentreZ() const { return cz; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cy, cz;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits x and z. Cells by (x, z): ll, lh, hh, hl.
class QuadYTree : public SplitTree
{
public:
    QuadYTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~QuadYTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 4;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreX() const { return cx; }
    Real getCentreZ() const { return cz; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cx, cz;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits x and y. Cells by (x, y): ll, hl, hh, lh.
class QuadZTree : public SplitTree
{
public:
    QuadZTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~QuadZTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 4;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreX() const { return cx; }
    Real getCentreY() const { return cy; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cx, cy;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits x only: [0] low x, [1] high x.
class BinXTree : public SplitTree
{
public:
    BinXTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~BinXTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 2;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreX() const { return cx; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cx;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits y only: [0] low y, [1] high y.
class BinYTree : public SplitTree
{
public:
    BinYTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~BinYTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 2;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreY() const { return cy; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cy;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// Splits z only: [0] low z, [1] high z.
class BinZTree : public SplitTree
{
public:
    BinZTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions, Real minSubdivSize);
    ~BinZTree() override;
    using GTree::find;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
    static const int CELLS = 2;
    GTree* getCell(int i) const { return mCells[i]; }
    Real getCentreZ() const { return cz; }

private:
    GTree* cellFor(const Ogre::AxisAlignedBox& bounds) const override;

    Real mx, my, mz;
    Real cz;
    Real Mx, My, Mz;
    GTree* mCells[CELLS];
};

// A leaf: keeps no box and stores everything given to it.
class UniTree : public GTree
{
public:
    using GTree::find;
    GTree& insert(KelObjectPtr po) override;
    GTree& remove(KelObjectPtr po) override;
    ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const override;
    ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const override;
    ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const override;
#if PRINTING_NEEDED
    void indentedPut(std::ostream& out, std::string prefix, bool recurse) const override;
#endif
};
}

#endif
