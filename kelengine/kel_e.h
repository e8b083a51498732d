#ifndef KEL_E_H
#define KEL_E_H
// The world: the registry of objects by unique key, the owner of the spatial
// tree, the pathing grid and the sensory managers.

#include <map>
#include <set>
#include <string>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgrePlane.h>
#include <OGRE/OgrePlaneBoundedVolume.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSphere.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_define.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_variable.h"

namespace Kel
{
class World : public VariableContainer
{
public:
    typedef std::map<std::string, KelObjectPtr> EntityMap;

    static void init(const SensoryManagerFactory& factory);
    static World* get() { return sW; }
    static void destroy();

    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() override;

    // The world owns the object from then on. A key in use throws
    // "duplicate entity identifier detected: " and the key.
    void addEntity(const std::string& key, KelObject* object);
    void addEntity(const std::string& key, KelObjectPtr object);
    // Takes the object out of the registry and the tree; it stays valid until the process ends.
    void removeEntity(const std::string& key);
    KelObjectPtr getEntity(const std::string& key);
    // True for an object taken out of this world with removeEntity and not added again.
    bool hasLeft(const KelObject* object) const { return mDeparted.count(object) != 0; }
    void addEntityToTree(KelObjectPtr object);
    void removeEntityFromTree(KelObjectPtr object);

    EntityMap::const_iterator getIteratorBegin() const { return mMap.begin(); }
    EntityMap::const_iterator getIteratorEnd() const { return mMap.end(); }

    // Each returns a new list that the caller deletes.
    ObjectDistanceList* collide(const Ogre::AxisAlignedBox& box) const;
    ObjectDistanceList* collide(const Ogre::Plane& plane) const;
    ObjectDistanceList* collide(const Ogre::Plane& plane, Real near, Real far) const;
    ObjectDistanceList* collide(const Ogre::Vector3& point) const;
    ObjectDistanceList* collide(const Ogre::Ray& ray) const;
    ObjectDistanceList* collide(const Ogre::Ray& ray, Real near, Real far) const;
    ObjectDistanceList* collide(const Ogre::Sphere& sphere) const;
    ObjectDistanceList* collide(const Ogre::PlaneBoundedVolume& volume) const;

    // The manager of the sense, made on first request; null for an unknown sense.
    SensoryManager* getSensorManager(std::string sense);
    void updateSenses();
    void updatePathingMap();
    const Pathfinder* getPathing() const { return &mPath; }

    GTree* getTree() const { return mTree; }

private:
    explicit World(const SensoryManagerFactory& factory);

    EntityMap mMap;
    GTree* mTree;
    Pathfinder mPath;
    SensoryManagerFactory mSensoryMangerFactory;
    std::map<std::string, SensoryManager*> mManagers;
    std::set<const KelObject*> mDeparted;

    static World* sW;
};
}

#endif
