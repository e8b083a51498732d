#ifndef CLASSES_H
#define CLASSES_H
// Declarations shared by the engine, the agent and the entities.

#include <list>
#include <boost/shared_ptr.hpp>
#include <OGRE/OgrePrerequisites.h>

// The scalar type: lengths in world units, angles in radians, durations in microseconds.
typedef Ogre::Real Real;
typedef unsigned int uint;
typedef unsigned char uchar;

namespace Kel
{
class KelObject;
class GTree;
class Pathfinder;
class World;
class Order;
class Agent;
class Percept;
class ExtensionTangible;
class ExtensionSensitive;
class ExtensionRenderable;
class ExtensionMovable;
class ExtensionCombat;
class ExtensionSmart;
class ExtensionHandler;
class ExtensionItem;
class Kel3dModel;
}

typedef boost::shared_ptr<Kel::KelObject> KelObjectPtr;
typedef std::list<KelObjectPtr> KelObjectList;

#endif
