/*
 * Builds a percept whose start and end are the clock's unbounded values, so time never ends it.
 */
#include "kelengine/kel_e_percept.h"

#include "kelengine/kel_e_tick.h"

namespace Kel
{
Percept::Percept(uint id, KelObject* parent, const Ogre::Vector3& pos, const std::string& type)
    : mId(id), mParent(parent), mPos(pos), mStart(Tick::SINCE_LAST_TICK), mEnd(Tick::UP_TO_NOW), mType(type)
{
}
}
