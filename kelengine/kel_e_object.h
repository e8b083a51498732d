#ifndef KEL_E_OBJECT_H
#define KEL_E_OBJECT_H

#include <ostream>
#include <string>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_e_variable.h"

namespace Kel
{
// Every thing in the world: a named object with a position, an orientation,
// a bounding box relative to its position, and a property bag. What it can do
// beyond that is handed out through one accessor per extension.
class KelObject : public VariableContainer
{
public:
    KelObject(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir,
              const Ogre::AxisAlignedBox& bounds);
    ~KelObject() override;

    using VariableContainer::findVar;
    // The stored entry, or else the pseudo-properties "position", "direction"
    // and "bounds" as snapshots.
    Variable findVar(const std::string& name) override;
    void addVar(const Variable& v) override;
    void removeVar(const std::string& name) override;

    virtual void updateState() {}

    virtual ExtensionSensitive* getExtSenses() { return 0; }
    virtual ExtensionCombat* getExtCombat() { return 0; }
    virtual ExtensionHandler* getExtHandler() { return 0; }
    virtual ExtensionItem* getExtItem() { return 0; }
    virtual ExtensionMovable* getExtMovable() { return 0; }
    virtual ExtensionRenderable* getExtRenderable() { return 0; }
    virtual ExtensionSmart* getExtSmart() { return 0; }
    virtual ExtensionTangible* getExtTangible() { return 0; }

#if PRINTING_NEEDED
    virtual void put(std::ostream& o) const;
#endif

    const std::string& getId() const { return mId; }
    Ogre::Vector3 getPos() const { return mPos; }
    Ogre::Quaternion getDir() const { return mDir; }
    // The box in world coordinates: both corners of mBounds shifted by the
    // position; never null, whatever mBounds is.
    Ogre::AxisAlignedBox getBounds() const;
    void setPos(const Ogre::Vector3& pos) { mPos = pos; }

protected:
#if SETTING_DEBUG
private:
    int id;
    static int count;

protected:
#endif
    std::string mId;
    Ogre::Vector3 mPos;
    Ogre::Quaternion mDir;
    Ogre::AxisAlignedBox mBounds;
};

#if PRINTING_NEEDED
std::ostream& operator<<(std::ostream& o, const KelObject& obj);
#endif
}

#endif
