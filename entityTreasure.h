#ifndef ENTITYTREASURE_H
#define ENTITYTREASURE_H

#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"

// An item worth some glory and some greed that actors see and pick up.
class EntityTreasure : public Kel::KelObject,
                       public Kel::ExtensionItem,
                       public Kel::ExtensionRenderable,
                       public Kel::ExtensionTangible
{
public:
    EntityTreasure(const std::string& id, const Ogre::Vector3& pos, Real gloryValue, Real greedValue);
    virtual ~EntityTreasure() {}

    virtual Kel::ExtensionItem* getExtItem() { return this; }
    virtual Kel::ExtensionRenderable* getExtRenderable() { return this; }
    virtual Kel::ExtensionTangible* getExtTangible() { return this; }
    virtual Kel::KelObject* getBase() { return this; }
    virtual void triggerOnPickedUp(Kel::KelObject* by) { (void)by; }
    virtual void triggerOnUse(Kel::KelObject* by) { (void)by; }
    virtual void triggerOnDropped(Kel::KelObject* by) { (void)by; }
    virtual void render();
    // The one own percept, whatever the sense.
    virtual PerceptList getPerceptsOfType(const std::string& type) const;
    virtual void setPerceptsOfType(const std::string& type) { (void)type; }

private:
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
