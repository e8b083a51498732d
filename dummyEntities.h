#ifndef DUMMYENTITIES_H
#define DUMMYENTITIES_H
// The axis markers, which spin in place, and the random walker.

#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_pathing.h"

// A marker that turns by 0.1 radian per tick about the line from the origin to itself.
class DummyEntity : public Kel::KelObject, public Kel::ExtensionRenderable
{
public:
    DummyEntity(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir);
    ~DummyEntity() override {}

    void updateState() override;
    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::KelObject* getBase() override { return this; }
    void render() override;

    static const Real SPIN_PER_TICK;
};

// Wanders for ever: picks a random reachable destination, asks the pathfinder
// for a path and walks it one waypoint at a time.
class MovingDummy : public Kel::KelObject, public Kel::ExtensionMovable, public Kel::ExtensionRenderable
{
public:
    MovingDummy(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir);
    MovingDummy(const MovingDummy&) = delete;
    MovingDummy& operator=(const MovingDummy&) = delete;
    ~MovingDummy() override;

    void updateState() override;
    Kel::ExtensionMovable* getExtMovable() override { return this; }
    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::KelObject* getBase() override { return this; }
    void triggerOnMoved() override {}
    void render() override;

    const Kel::Order* getCurrentOrder() const { return mCurrentOrder; }
    const Kel::Pathfinder::Path* getCurrentPath() const { return mCurrentPath; }

private:
    void chooseDestination();

    Kel::Order* mCurrentOrder;
    Kel::Pathfinder::Path* mCurrentPath;
};

#endif
