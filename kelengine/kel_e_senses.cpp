/*
 * Keeps a list of sensors per sense and, for sight, gathers their percepts by a sphere query
 * around each sensor. For every registered sensor, the sight manager reads its range, asks the
 * world for the objects meeting that sphere, collects the "Sight" percepts the other tangible
 * objects offer into one list, and hands that list to the sensor.
 */
#include "kelengine/kel_e_senses.h"

#include <memory>

#include <OGRE/OgreSphere.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_variable.h"

namespace Kel
{
namespace
{
const char* const SIGHT = "Sight";
}

void SensoryManager::registerSensor(ExtensionSensitive* sensor)
{
    mSensors.push_back(sensor);
}

void SensoryManager::removeSensor(ExtensionSensitive* sensor)
{
    mSensors.remove(sensor);
}

void SightManager::updateSensors() const
{
    for (SensorList::const_iterator s = mSensors.begin(); s != mSensors.end(); ++s)
    {
        KelObject* self = (*s)->getBase();
        // The range is read on every pass, so a change to the property takes effect on the next
        // pass.
        const Real range = readRequiredVar<float>(*self, "Property_Senses_Sight_Range");
        const Ogre::Sphere sight(self->getPos(), range);
        // The query's list is ours to free, also when a sensor throws.
        std::unique_ptr<ObjectDistanceList> seen(World::get()->collide(sight));

        PerceptList delivery;
        for (ObjectDistanceList::const_iterator hit = seen->begin(); hit != seen->end(); ++hit)
        {
            KelObject* other = hit->first.get();
            ExtensionTangible* tangible = other->getExtTangible();
            // Objects without a tangible face offer nothing, and a sensor never perceives itself.
            if (!tangible || other == self)
                continue;
            PerceptList offered = tangible->getPerceptsOfType(SIGHT);
            // splice moves the nodes without copying them, leaving offered empty.
            delivery.splice(delivery.end(), offered);
        }
        (*s)->updateSenses(SIGHT, delivery);
    }
}

SensoryManager* SensoryManagerFactory::createSensoryManger(const std::string& sense) const
{
    if (sense == SIGHT)
        return new SightManager();
    return 0;
}
}
