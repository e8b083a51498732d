#ifndef KEL_E_PERCEPT_H
#define KEL_E_PERCEPT_H

#include <list>
#include <string>

#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_e_tick.h"

namespace Kel
{
// One perceived fact about one world object. The identifier names the
// object for the whole run; percepts sort by identifier alone and are equal
// when identifier and position are equal.
class Percept
{
public:
    // Valid from minus to plus infinity: a percept holds until it is replaced.
    Percept(uint id, KelObject* parent, const Ogre::Vector3& pos, const std::string& type)
        : mId(id), mParent(parent), mPos(pos), mStart(Tick::SINCE_LAST_TICK), mEnd(Tick::UP_TO_NOW), mType(type)
    {
    }

    uint getId() const { return mId; }
    KelObject* getParent() const { return mParent; }
    const Ogre::Vector3& getPos() const { return mPos; }
    Real getStart() const { return mStart; }
    Real getEnd() const { return mEnd; }
    const std::string& getType() const { return mType; }

    bool operator<(const Percept& o) const { return mId < o.mId; }
    bool operator==(const Percept& o) const
    {
        return mId == o.mId && mPos.x == o.mPos.x && mPos.y == o.mPos.y && mPos.z == o.mPos.z;
    }
    bool operator!=(const Percept& o) const { return !(*this == o); }

private:
    uint mId;
    KelObject* mParent;
    Ogre::Vector3 mPos;
    Real mStart;
    Real mEnd;
    std::string mType;
};
}

typedef std::list<Kel::Percept> PerceptList;

#endif
