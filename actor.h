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
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    ~Actor() override;

    void updateState() override;
    Kel::ExtensionSensitive* getExtSenses() override { return this; }
    Kel::ExtensionCombat* getExtCombat() override { return this; }
    Kel::ExtensionHandler* getExtHandler() override { return this; }
    Kel::ExtensionItem* getExtItem() override { return 0; }
    Kel::ExtensionMovable* getExtMovable() override { return this; }
    Kel::ExtensionRenderable* getExtRenderable() override { return this; }
    Kel::ExtensionSmart* getExtSmart() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return this; }

    Kel::KelObject* getBase() override { return this; }
    void triggerOnPickUp(Kel::ExtensionItem* item) override;
    void triggerOnMoved() override;
    void render() override;
    void updateSenses(const std::string& type, PerceptList& percepts) override;
    void clearSenses() override;
    void generateInternalPercepts() override {}
    const PerceptList& getAllPercepts() const override { return mPercepts; }
    PerceptList getPerceptsOfType(const std::string& type) const override;
    void setPerceptsOfType(const std::string& type) override { (void)type; }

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

    static AgentPtr makeAgent(Kel::ExtensionSmart* smart, const AgentWeights& weights);
    void offerOwnPercept();
    bool hasLeftWorld() const;

    PerceptList mPercepts;
    uint mSightPerceptId;
    PerceptList mSightPerceptList;
};

#endif
