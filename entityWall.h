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
    virtual ~EntityWall() {}

    virtual Kel::ExtensionRenderable* getExtRenderable() { return this; }
    virtual Kel::ExtensionTangible* getExtTangible() { return this; }
    virtual Kel::KelObject* getBase() { return this; }
    virtual void render();
    // The one own percept, whatever the sense.
    virtual PerceptList getPerceptsOfType(const std::string& type) const;
    virtual void setPerceptsOfType(const std::string& type) { (void)type; }

private:
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
