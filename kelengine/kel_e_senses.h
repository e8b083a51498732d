#ifndef KEL_E_SENSES_H
#define KEL_E_SENSES_H
// Sensory managers: one per sense, each delivering its sense's percepts to
// the registered sensors once per tick.

#include <list>
#include <string>

#include "classes.h"

namespace Kel
{
typedef std::list<ExtensionSensitive*> SensorList;

class SensoryManager
{
public:
    virtual ~SensoryManager() {}
    // Appends the sensor; one registered twice is served twice.
    void registerSensor(ExtensionSensitive* sensor);
    // Removes every registration of the sensor.
    void removeSensor(ExtensionSensitive* sensor);
    virtual void updateSensors() const = 0;

    const SensorList& getSensors() const { return mSensors; }

protected:
    SensorList mSensors;
};

// Delivers to every sensor the "Sight" percepts of every other tangible object
// whose bounds meet the sphere of the sensor's sight range around its position.
class SightManager : public SensoryManager
{
public:
    ~SightManager() override {}
    void updateSensors() const override;
};

class SensoryManagerFactory
{
public:
    // A new manager for "Sight", null for any other sense.
    SensoryManager* createSensoryManger(const std::string& sense) const;
};
}

#endif
