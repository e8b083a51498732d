/*
 * Implements the base world object. Construction stores the id, pose and local box, and when
 * SETTING_DEBUG is on it also numbers the object and traces its creation and destruction. Property
 * look-ups fall back to the live pose and box, and getBounds moves the local box into world
 * coordinates. When PRINTING_NEEDED is on, put writes a one-line description that the stream
 * operator uses.
 */
#include "kelengine/kel_e_object.h"

#include "kelengine/kel_m_math.h"

namespace Kel
{
#if SETTING_DEBUG
int KelObject::count = 0;
#endif

KelObject::KelObject(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir,
                     const Ogre::AxisAlignedBox& bounds)
    :
#if SETTING_DEBUG
      id(count++),
#endif
      mId(id), mPos(pos), mDir(dir), mBounds(bounds)
{
#if SETTING_DEBUG
    SETTING_DEBUG_OUT << "creating ";
    put(SETTING_DEBUG_OUT);
    SETTING_DEBUG_OUT << std::endl;
#endif
}

KelObject::~KelObject()
{
#if SETTING_DEBUG
    SETTING_DEBUG_OUT << "destroying " << id << std::endl;
#endif
}

Variable KelObject::findVar(const std::string& name)
{
    Variable stored = VariableContainer::findVar(name);
    // A stored entry wins, so a property stored under position, direction or bounds hides the live
    // value.
    if (stored.second)
        return stored;
    if (name == "position")
        return Variable(name, VarAnyPtr(new boost::any(mPos)));
    if (name == "direction")
        return Variable(name, VarAnyPtr(new boost::any(mDir)));
    if (name == "bounds")
        return Variable(name, VarAnyPtr(new boost::any(mBounds)));
    // For any other name, the failed container look-up is returned unchanged.
    return stored;
}

void KelObject::addVar(const Variable& v)
{
    VariableContainer::addVar(v);
}

void KelObject::removeVar(const std::string& name)
{
    VariableContainer::removeVar(name);
}

Ogre::AxisAlignedBox KelObject::getBounds() const
{
    // Example: a local box from (-1,-1,-1) to (1,1,1) at position (10,0,5) gives (9,-1,4) to
    // (11,1,6).
    return makeBox(mBounds.getMinimum() + mPos, mBounds.getMaximum() + mPos);
}

#if PRINTING_NEEDED
void KelObject::put(std::ostream& o) const
{
    o << "KelObject(";
#if SETTING_DEBUG
    o << id;
#endif
    // Writes, for example, KelObject(3)[1;2;0][1;0;0;0]: the position as x;y;z, then the
    // orientation as w;x;y;z; the number appears only when SETTING_DEBUG is on.
    o << ")[" << mPos.x << ";" << mPos.y << ";" << mPos.z << "][" << mDir.w << ";" << mDir.x << ";" << mDir.y
      << ";" << mDir.z << "]";
}

std::ostream& operator<<(std::ostream& o, const KelObject& obj)
{
    obj.put(o);
    return o;
}
#endif
}
