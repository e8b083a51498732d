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
    ~EntityMonster() override {}

    void updateState() override;
    Kel::ExtensionCombat* getExtCombat() override { return this; }
    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return this; }

    Kel::KelObject* getBase() override { return this; }
    // Stays in combat with its killer.
    void triggerOnDeath(Kel::ExtensionCombat* killer) override;
    void render() override;
    // The one own percept, whatever the sense.
    PerceptList getPerceptsOfType(const std::string& type) const override;
    void setPerceptsOfType(const std::string& type) override { (void)type; }

    Kel::OrderPtr getCurrentOrder() const { return mCurrentOrder; }

private:
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
    Kel::OrderPtr mCurrentOrder;
};

#endif
