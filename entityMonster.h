#ifndef ENTITYMONSTER_H
#define ENTITYMONSTER_H
// The stationary fighter: worth glory and greed, and it fights back against
// whoever attacks it.

#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"

class EntityMonster : public Kel::KelObject,
                      public Kel::ExtensionCombat,
                      public Kel::ExtensionRenderable,
                      public Kel::ExtensionTangible
{
public:
    EntityMonster(const std::string& id, const Ogre::Vector3& pos, Real gloryValue, Real greedValue, Real attack,
                  Real defense);
    virtual ~EntityMonster() {}

    virtual void updateState();
    virtual Kel::ExtensionCombat* getExtCombat() { return this; }
    virtual Kel::ExtensionRenderable* getExtRenderable() { return this; }
    virtual Kel::ExtensionTangible* getExtTangible() { return this; }

    virtual Kel::KelObject* getBase() { return this; }
    // Stays in combat with its killer.
    virtual void triggerOnDeath(Kel::ExtensionCombat* killer);
    virtual void render();
    // The one own percept, whatever the sense.
    virtual PerceptList getPerceptsOfType(const std::string& type) const;
    virtual void setPerceptsOfType(const std::string& type) { (void)type; }

    Kel::OrderPtr getCurrentOrder() const { return mCurrentOrder; }

private:
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
    Kel::OrderPtr mCurrentOrder;
};

#endif
