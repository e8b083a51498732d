#ifndef ACTOR_H
#define ACTOR_H
// The body of an agent: a world object that senses, walks, fights, picks up
// and is drawn, driven by its own AgentSpreading through its smart face.

#include <string>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"

class Actor : public Kel::KelObject,
              public Kel::ExtensionCombat,
              public Kel::ExtensionHandler,
              public Kel::ExtensionMovable,
              public Kel::ExtensionRenderable,
              public Kel::ExtensionSensitive,
              public Kel::ExtensionSmart,
              public Kel::ExtensionTangible
{
public:
    // The world and the identifier server must exist; the actor registers
    // itself with the world's "Sight" manager but is not placed in the world.
    Actor(std::string id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir, std::string model);
    // The same with an agent that weighs its glory and greed goals.
    Actor(std::string id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir, std::string model,
          float gloryFactor, float greedFactor);
    virtual ~Actor();

    virtual void updateState();
    virtual Kel::ExtensionSensitive* getExtSenses() { return this; }
    virtual Kel::ExtensionCombat* getExtCombat() { return this; }
    virtual Kel::ExtensionHandler* getExtHandler() { return this; }
    virtual Kel::ExtensionItem* getExtItem() { return 0; }
    virtual Kel::ExtensionMovable* getExtMovable() { return this; }
    virtual Kel::ExtensionRenderable* getExtRenderable() { return this; }
    virtual Kel::ExtensionSmart* getExtSmart() { return this; }
    virtual Kel::ExtensionTangible* getExtTangible() { return this; }

    virtual Kel::KelObject* getBase() { return this; }
    virtual void triggerOnPickUp(Kel::ExtensionItem* item);
    virtual void triggerOnMoved();
    virtual void render();
    virtual void updateSenses(const std::string& type, PerceptList& percepts);
    virtual void clearSenses();
    virtual void generateInternalPercepts() {}
    virtual const PerceptList& getAllPercepts() const { return mPercepts; }
    virtual PerceptList getPerceptsOfType(const std::string& type) const;
    virtual void setPerceptsOfType(const std::string& type) { (void)type; }

private:
    // How the agent is made: unweighted, or with the two goal factors.
    struct AgentWeights
    {
        bool weighted;
        float glory;
        float greed;
    };

    Actor(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir, const std::string& model,
          const AgentWeights& weights);
    Actor(const Actor&);
    Actor& operator=(const Actor&);

    static AgentPtr makeAgent(Kel::ExtensionSmart* smart, const AgentWeights& weights);
    void offerOwnPercept();
    bool hasLeftWorld() const;

    PerceptList mPercepts;
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
