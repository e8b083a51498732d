/*
 * Declares the treasure entity: a KelObject that also takes the item, renderable and tangible
 * faces. Every getExt accessor and getBase returns the object itself, so the engine reaches those
 * faces through the object. The pick-up, use and drop hooks leave its state unchanged, and
 * percepts come from a list filled once in the constructor.
 */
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
    // gloryValue and greedValue end up as the float properties Property_Value_Glory and
    // Property_Value_Greed.
    EntityTreasure(const std::string& id, const Ogre::Vector3& pos, Real gloryValue, Real greedValue);
    ~EntityTreasure() override {}

    Kel::ExtensionItem* getExtItem() override { return this; }
    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return this; }
    Kel::KelObject* getBase() override { return this; }
    void triggerOnPickedUp(Kel::KelObject* by) override { (void)by; }
    void triggerOnUse(Kel::KelObject* by) override { (void)by; }
    void triggerOnDropped(Kel::KelObject* by) override { (void)by; }
    void render() override;
    // The one own percept, whatever the sense.
    PerceptList getPerceptsOfType(const std::string& type) const override;
    // Ignores its argument; the percept list set up by the constructor is what every later request
    // returns.
    void setPerceptsOfType(const std::string& type) override { (void)type; }

private:
    // Id drawn from the id server for the object's only percept; it stays 0 only until the
    // constructor body runs.
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
