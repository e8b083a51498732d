#ifndef TESTS_SUPPORT_TEST_ENTITIES_H
#define TESTS_SUPPORT_TEST_ENTITIES_H
// A configurable world object for engine tests: it has whichever capability
// faces it is built with and records what the engine does to it. Header-only,
// so that tests built with the debug layout and the benchmarks can use it.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_agent.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_percept.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

namespace TestFaces
{
enum
{
    NONE = 0,
    TANGIBLE = 1 << 0,
    SENSITIVE = 1 << 1,
    COMBAT = 1 << 2,
    MOVABLE = 1 << 3,
    HANDLER = 1 << 4,
    ITEM = 1 << 5,
    SMART = 1 << 6,
    ALL = (1 << 7) - 1
};
}

// An agent that counts its decision steps.
class CountingAgent : public Kel::Agent
{
public:
    CountingAgent() : updates(0) {}
    void update() override { ++updates; }
    int updates;
};

class TestEntity : public Kel::KelObject,
                   public Kel::ExtensionTangible,
                   public Kel::ExtensionSensitive,
                   public Kel::ExtensionCombat,
                   public Kel::ExtensionMovable,
                   public Kel::ExtensionHandler,
                   public Kel::ExtensionItem,
                   public Kel::ExtensionSmart
{
public:
    // What the engine did to any test entity, in order: "name.trigger" entries.
    static std::vector<std::string>& events()
    {
        static std::vector<std::string> log;
        return log;
    }
    // How many test entities have been destroyed so far.
    static int& destroyed()
    {
        static int count = 0;
        return count;
    }

    // A cube of the given half extent around pos (0 makes a point box). A
    // tangible entity draws its percept identifier from the identifier server.
    TestEntity(const std::string& name, const Ogre::Vector3& pos, unsigned faces, Real halfExtent = 1.0f,
               const std::set<std::string>& allowedOrders = std::set<std::string>())
        : Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY,
                         Kel::makeBox(Ogre::Vector3(-halfExtent, -halfExtent, -halfExtent),
                                      Ogre::Vector3(halfExtent, halfExtent, halfExtent))),
          Kel::ExtensionCombat(10.0f, 10.0f, 100.0f), Kel::ExtensionMovable(0.0f),
          Kel::ExtensionSmart(AgentPtr(), allowedOrders), mFaces(faces), mPerceptId(0)
    {
        if ((faces & TestFaces::TANGIBLE) && Kel::IdServer::get())
            mPerceptId = Kel::IdServer::get()->next();
    }
    ~TestEntity() override { ++destroyed(); }

    Kel::KelObject* getBase() override { return this; }

    Kel::ExtensionTangible* getExtTangible() override { return face<Kel::ExtensionTangible>(TestFaces::TANGIBLE); }
    Kel::ExtensionSensitive* getExtSenses() override { return face<Kel::ExtensionSensitive>(TestFaces::SENSITIVE); }
    Kel::ExtensionCombat* getExtCombat() override { return face<Kel::ExtensionCombat>(TestFaces::COMBAT); }
    Kel::ExtensionMovable* getExtMovable() override { return face<Kel::ExtensionMovable>(TestFaces::MOVABLE); }
    Kel::ExtensionHandler* getExtHandler() override { return face<Kel::ExtensionHandler>(TestFaces::HANDLER); }
    Kel::ExtensionItem* getExtItem() override { return face<Kel::ExtensionItem>(TestFaces::ITEM); }
    Kel::ExtensionSmart* getExtSmart() override { return face<Kel::ExtensionSmart>(TestFaces::SMART); }

    void updateState() override
    {
        ++updateCount;
        events().push_back(getId() + ".updateState");
        if (onUpdate)
            onUpdate();
    }

    // Tangible: one "Sight" percept at the current position.
    PerceptList getPerceptsOfType(const std::string& type) const override
    {
        PerceptList offered;
        if (type == "Sight")
            offered.push_back(Kel::Percept(mPerceptId, const_cast<TestEntity*>(this), mPos, "Sight"));
        return offered;
    }
    void setPerceptsOfType(const std::string&) override {}
    uint perceptId() const { return mPerceptId; }

    // Sensitive: keeps everything delivered since the last clearing.
    void updateSenses(const std::string& type, PerceptList& percepts) override
    {
        ++senseCalls;
        lastSenseType = type;
        sensed.splice(sensed.end(), percepts);
    }
    void clearSenses() override { sensed.clear(); }

    // Smart: what the agent would see.
    const PerceptList& getAllPercepts() const override { return sensed; }

    // Combat: the base behaviour, recorded.
    void triggerOnAttacked(Kel::ExtensionCombat* a) override
    {
        note("triggerOnAttacked");
        ExtensionCombat::triggerOnAttacked(a);
    }
    void triggerOnAttack(Kel::ExtensionCombat* t) override
    {
        note("triggerOnAttack");
        ExtensionCombat::triggerOnAttack(t);
    }
    void triggerOnDamageTaken(Kel::ExtensionCombat* a, Real damage) override
    {
        note("triggerOnDamageTaken");
        ExtensionCombat::triggerOnDamageTaken(a, damage);
    }
    void triggerOnDamageDealt(Kel::ExtensionCombat* t, Real damage) override
    {
        note("triggerOnDamageDealt");
        lastDamage = damage;
        ExtensionCombat::triggerOnDamageDealt(t, damage);
    }
    void triggerOnDeath(Kel::ExtensionCombat* a) override
    {
        note("triggerOnDeath");
        ExtensionCombat::triggerOnDeath(a);
    }
    void triggerOnEndCombat(Kel::ExtensionCombat* t) override
    {
        note("triggerOnEndCombat");
        ExtensionCombat::triggerOnEndCombat(t);
    }

    // Movable.
    void setSpeed(Real speed) { mSpeed = speed; }
    void triggerOnMoved() override
    {
        ++movedCount;
        note("triggerOnMoved");
    }

    // Handler: like an actor, it may take a picked-up item out of the world.
    void triggerOnPickUp(Kel::ExtensionItem* item) override;
    void triggerOnDrop(Kel::ExtensionItem*) override { note("triggerOnDrop"); }

    // Item.
    void triggerOnPickedUp(Kel::KelObject*) override { note("triggerOnPickedUp"); }
    void triggerOnDropped(Kel::KelObject*) override { note("triggerOnDropped"); }

    void moveTo(const Ogre::Vector3& pos) { mPos = pos; }

    int updateCount = 0;
    int movedCount = 0;
    int senseCalls = 0;
    std::string lastSenseType;
    PerceptList sensed;
    Real lastDamage = 0;
    bool removeItemOnPickUp = false;
    std::function<void()> onUpdate;

private:
    template <typename Face>
    Face* face(unsigned bit)
    {
        return (mFaces & bit) ? static_cast<Face*>(this) : 0;
    }
    void note(const std::string& what) { events().push_back(getId() + "." + what); }

    unsigned mFaces;
    uint mPerceptId;
};

#include "kelengine/kel_e.h"

inline void TestEntity::triggerOnPickUp(Kel::ExtensionItem* item)
{
    note("triggerOnPickUp");
    if (removeItemOnPickUp)
        Kel::World::get()->removeEntity(item->getBase()->getId());
}

#endif
