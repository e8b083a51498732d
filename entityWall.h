#ifndef ENTITYWALL_H
#define ENTITYWALL_H

#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"

// An obstacle: blocks the pathing cells it covers and offers one "Sight" percept.
class EntityWall : public Kel::KelObject, public Kel::ExtensionRenderable, public Kel::ExtensionTangible
{
public:
    EntityWall(const std::string& id, const Ogre::Vector3& pos, Real xsize, Real ysize, Real zsize);
    ~EntityWall() override {}

    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return this; }
    Kel::KelObject* getBase() override { return this; }
    void render() override;
    // The one own percept, whatever the sense.
    PerceptList getPerceptsOfType(const std::string& type) const override;
    void setPerceptsOfType(const std::string& type) override { (void)type; }

private:
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
