#include "kelengine/kel_e.h"

#include <vector>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_m_exception.h"

namespace Kel
{
World* World::sW = 0;

namespace
{
// Objects that left the world and trees of destroyed worlds. Percepts, orders
// and combat partners may still point at them, so they live until the process
// ends; holding them from a static keeps them reachable, never destroyed.
KelObjectList& retiredObjects()
{
    static KelObjectList* objects = new KelObjectList();
    return *objects;
}

std::vector<GTree*>& retiredTrees()
{
    static std::vector<GTree*>* trees = new std::vector<GTree*>();
    return *trees;
}

const Real WORLD_MIN_X = -(WORLD_SIZE_X / 2.0f);
const Real WORLD_MIN_Y = -(WORLD_SIZE_Y / 2.0f);
const Real WORLD_MIN_Z = -(WORLD_SIZE_Z / 2.0f);
const Real WORLD_MAX_X = WORLD_SIZE_X / 2.0f;
const Real WORLD_MAX_Y = WORLD_SIZE_Y / 2.0f;
const Real WORLD_MAX_Z = WORLD_SIZE_Z / 2.0f;
const int TREE_SUBDIVISIONS = 3;
const Real TREE_MIN_SUBDIV_SIZE = 20.0f;
}

World::World(const SensoryManagerFactory& factory)
    : mTree(GTree::makeTree(WORLD_MIN_X, WORLD_MIN_Y, WORLD_MIN_Z, WORLD_MAX_X, WORLD_MAX_Y, WORLD_MAX_Z,
                            TREE_SUBDIVISIONS, TREE_MIN_SUBDIV_SIZE)),
      mPath(WORLD_MIN_X, WORLD_MIN_Y, WORLD_MIN_Z, WORLD_MAX_X, WORLD_MAX_Y, WORLD_MAX_Z, PATHFINDER_RES_X,
            PATHFINDER_RES_Y, PATHFINDER_RES_Z),
      mSensoryMangerFactory(factory)
{
}

World::~World()
{
    for (std::map<std::string, SensoryManager*>::iterator i = mManagers.begin(); i != mManagers.end(); ++i)
        delete i->second;
    mManagers.clear();
    // No entity's destructor may run from here on (an actor's reaches into
    // the sight manager): the tree and everything still registered stay alive.
    retiredTrees().push_back(mTree);
    for (EntityMap::iterator i = mMap.begin(); i != mMap.end(); ++i)
        retiredObjects().push_back(i->second);
}

void World::init(const SensoryManagerFactory& factory)
{
    sW = new World(factory);
}

void World::destroy()
{
    if (sW)
    {
        delete sW;
        sW = 0;
    }
}

void World::addEntity(const std::string& key, KelObject* object)
{
    addEntity(key, KelObjectPtr(object));
}

void World::addEntity(const std::string& key, KelObjectPtr object)
{
    if (!mMap.insert(EntityMap::value_type(key, object)).second)
        throw KelExcep("duplicate entity identifier detected: " + key);
    mDeparted.erase(object.get());
    mTree->insert(object);
}

void World::removeEntity(const std::string& key)
{
    EntityMap::iterator i = mMap.find(key);
    if (i == mMap.end())
        return;
    KelObjectPtr object = i->second;
    mTree->remove(object);
    mMap.erase(i);
    mDeparted.insert(object.get());
    retiredObjects().push_back(object);
}

KelObjectPtr World::getEntity(const std::string& key)
{
    EntityMap::const_iterator i = mMap.find(key);
    if (i == mMap.end())
        return KelObjectPtr();
    return i->second;
}

// An empty pointer (the look-up of a key that is not registered) is ignored:
// the tree cannot place or find an object that is not there.
void World::addEntityToTree(KelObjectPtr object)
{
    if (object)
        mTree->insert(object);
}

void World::removeEntityFromTree(KelObjectPtr object)
{
    if (object)
        mTree->remove(object);
}

ObjectDistanceList* World::collide(const Ogre::AxisAlignedBox& box) const
{
    // The centre from the corners: getCenter refuses a null box.
    Ogre::Vector3 centre = (box.getMinimum() + box.getMaximum()) * 0.5f;
    return mTree->find(box, new ObjectDistanceList(), centre);
}

ObjectDistanceList* World::collide(const Ogre::Plane& plane) const
{
    return mTree->find(plane, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::Plane& plane, Real near, Real far) const
{
    return mTree->find(plane, near, far, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::Vector3& point) const
{
    return mTree->find(point, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::Ray& ray) const
{
    return mTree->find(ray, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::Ray& ray, Real near, Real far) const
{
    return mTree->find(ray, near, far, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::Sphere& sphere) const
{
    return mTree->find(sphere, new ObjectDistanceList());
}

ObjectDistanceList* World::collide(const Ogre::PlaneBoundedVolume& volume) const
{
    Ogre::Vector3 origin = Ogre::Vector3::ZERO;
    return mTree->find(volume, new ObjectDistanceList(), origin);
}

SensoryManager* World::getSensorManager(std::string sense)
{
    std::map<std::string, SensoryManager*>::iterator i = mManagers.find(sense);
    if (i != mManagers.end())
        return i->second;
    SensoryManager* manager = mSensoryMangerFactory.createSensoryManger(sense);
    if (manager)
        mManagers[sense] = manager;
    return manager;
}

void World::updateSenses()
{
    for (std::map<std::string, SensoryManager*>::iterator i = mManagers.begin(); i != mManagers.end(); ++i)
        i->second->updateSensors();
}

void World::updatePathingMap()
{
    mPath.updatePathMap(mTree);
}
}
