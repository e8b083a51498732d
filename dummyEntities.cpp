/*
 * Implements the spinning axis marker and the wandering walker. The walker keeps one owned order
 * and one owned path. On each tick it either executes the current order, or turns the next
 * waypoint into a new order without executing it yet, or, once the path is used up, draws a new
 * destination and plans a path to it. A walk therefore leaves one tick idle between waypoints.
 */
#include "dummyEntities.h"

#include <OGRE/OgreMath.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_math.h"
#include "kelengine/kel_m_random.h"

namespace
{
const Ogre::Vector3 DUMMY_HALF_SIZE(1.5f, 1.5f, 1.5f);
const Real DUMMY_SPEED = 100.0f;
const Real DESTINATION_RANGE = 200.0f;
}

const Real DummyEntity::SPIN_PER_TICK = 0.1f;

DummyEntity::DummyEntity(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir)
    : Kel::KelObject(id, pos, dir, Kel::makeBox(-DUMMY_HALF_SIZE, DUMMY_HALF_SIZE)),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_triprism"))
{
}

void DummyEntity::updateState()
{
    Ogre::Vector3 axis = mPos;
    axis.normalise();
    // The axis is the unit vector from the origin to the marker, so it spins in place. At 0.1
    // radian per tick, one full turn takes about 63 ticks.
    mDir = Ogre::Quaternion(Ogre::Radian(SPIN_PER_TICK), axis) * mDir;
}

void DummyEntity::render()
{
    mLooks->render(mPos, mDir, this);
}

MovingDummy::MovingDummy(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir)
    : Kel::KelObject(id, pos, dir, Kel::makeBox(-DUMMY_HALF_SIZE, DUMMY_HALF_SIZE)),
      Kel::ExtensionMovable(DUMMY_SPEED),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_triprism")), mCurrentOrder(0),
      mCurrentPath(0)
{
}

MovingDummy::~MovingDummy()
{
    delete mCurrentOrder;
    delete mCurrentPath;
}

void MovingDummy::updateState()
{
    if (mCurrentOrder && !mCurrentOrder->isDone())
    {
        mCurrentOrder->execute();
        return;
    }
    if (mCurrentPath && !mCurrentPath->empty())
    {
        delete mCurrentOrder;
        // The pointer is cleared before the new order is built, so a constructor that throws
        // leaves no freed pointer for the destructor to delete again.
        mCurrentOrder = 0;
        mCurrentOrder = new Kel::OrderWalk(this, mCurrentPath->front());
        mCurrentPath->pop_front();
        return;
    }
    chooseDestination();
}

void MovingDummy::chooseDestination()
{
    const Kel::Pathfinder* pathing = Kel::World::get()->getPathing();
    Ogre::Vector3 destination(Ogre::Vector3::ZERO);
    // Draws are repeated until the pathfinder accepts a destination reachable from the current
    // position. Only the square from -200 to 200 on x and y, at z 0, is sampled.
    do
    {
        destination.x = Kel::Random::get()->generate(-DESTINATION_RANGE, DESTINATION_RANGE);
        destination.y = Kel::Random::get()->generate(-DESTINATION_RANGE, DESTINATION_RANGE);
        destination.z = 0;
    } while (!pathing->isValidDestination(destination, mPos));
    // The new path is asked for first, so that a search that throws leaves
    // the old path owned and intact.
    Kel::Pathfinder::Path* path = pathing->getPathTo(destination, mPos);
    delete mCurrentPath;
    mCurrentPath = path;
}

void MovingDummy::render()
{
    mLooks->render(mPos, mDir, this);
}
