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
class GTree
{
public:
    virtual ~GTree() {}
    virtual GTree& insert(KelObjectPtr po) = 0;
    virtual GTree& remove(KelObjectPtr po) = 0;
    // Box query; c is the reference point for the distances.
    virtual ObjectDistanceList* find(const Ogre::AxisAlignedBox& b, ObjectDistanceList* l, Ogre::Vector3& c) const = 0;
    virtual ObjectDistanceList* find(const Ogre::Plane& p, ObjectDistanceList* l) const;
    virtual ObjectDistanceList* find(const Ogre::Plane& p, Real near, Real far, ObjectDistanceList* l) const;
    // Point query.
    virtual ObjectDistanceList* find(const Ogre::Vector3& v, ObjectDistanceList* l) const = 0;
    virtual ObjectDistanceList* find(const Ogre::Ray& r, ObjectDistanceList* l) const;
    virtual ObjectDistanceList* find(const Ogre::Ray& r, Real near, Real far, ObjectDistanceList* l) const;
    // Sphere query.
    virtual ObjectDistanceList* find(const Ogre::Sphere& s, ObjectDistanceList* l) const = 0;
    virtual ObjectDistanceList* find(const Ogre::PlaneBoundedVolume& v, ObjectDistanceList* l, Ogre::Vector3& c) const;
#if PRINTING_NEEDED
    virtual void indentedPut(std::ostream& out, std::string prefix, bool recurse) const = 0;
#endif

    static GTree* makeTree(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                           Real minSubdivSize);

    const KelObjectList& getObjects() const { return mObjects; }

protected:
    static GTree* makeNode(Real minx, Real miny, Real minz, Real maxx, Real maxy, Real maxz, int subdivisions,
                           Real minSubdivSize);

    KelObjectList mObjects;
};
}

#endif
