#ifndef KEL_E_OBJECT_EXTENSIONS_H
#define KEL_E_OBJECT_EXTENSIONS_H
// The capability faces that an entity class inherits beside KelObject. The
// engine never asks an object for its class: it asks for a face.

#include <set>
#include <string>

#include "classes.h"
#include "kelengine/kel_e_agent.h"
#include "kelengine/kel_e_percept.h"
#include "kelengine/kel_g_model_factory.h"

namespace Kel
{
typedef boost::shared_ptr<Order> OrderPtr;

// Being perceived. No virtual destructor: an entity is never deleted through this face.
class ExtensionTangible
{
public:
    virtual KelObject* getBase() = 0;
    // The percepts the object offers to a sense of that type.
    virtual PerceptList getPerceptsOfType(const std::string& type) const = 0;
    virtual void setPerceptsOfType(const std::string& type) = 0;

protected:
    ~ExtensionTangible() {}
};

// Perceiving: a sensory manager delivers each tick's percepts here.
class ExtensionSensitive
{
public:
    virtual ~ExtensionSensitive() {}
    virtual KelObject* getBase() = 0;
    virtual void updateSenses(const std::string& type, PerceptList& percepts) = 0;
    virtual void clearSenses() = 0;
};

// Being drawn, with a model of its own.
class ExtensionRenderable
{
public:
    explicit ExtensionRenderable(ModelFactory::ModelPtr looks) : mLooks(looks) {}
    virtual ~ExtensionRenderable() {}
    virtual KelObject* getBase() = 0;
    virtual void render() = 0;

    ModelFactory::ModelPtr getLooks() { return mLooks; }
    void setLooks(ModelFactory::ModelPtr looks) { mLooks = looks; }

protected:
    ModelFactory::ModelPtr mLooks;
};

// Walking, in world units per second.
class ExtensionMovable
{
public:
    explicit ExtensionMovable(Real speed) : mSpeed(speed) {}
    virtual ~ExtensionMovable() {}
    virtual KelObject* getBase() = 0;
    // Called by the walk order after every step.
    virtual void triggerOnMoved() {}

    Real getMoveSpeed() { return mSpeed; }

protected:
    Real mSpeed;
};

// Fighting: combat state, the fighting values and life.
class ExtensionCombat
{
public:
    // A combat ends in the first tick that ends more than this long after its last event.
    static const Real COMBAT_TIMEOUT;

    ExtensionCombat(Real attack, Real defense, Real life);
    virtual ~ExtensionCombat() {}
    virtual KelObject* getBase() = 0;

    virtual void triggerOnAttacked(ExtensionCombat* a);
    virtual void triggerOnDamageTaken(ExtensionCombat* a, Real damage);
    virtual void triggerOnAttack(ExtensionCombat* t);
    virtual void triggerOnDamageDealt(ExtensionCombat* t, Real damage);
    virtual void triggerPeriodicEffects();
    virtual void triggerOnDeath(ExtensionCombat* a);
    virtual void triggerOnEndCombat(ExtensionCombat* t);
    virtual void updateInCombat();
    virtual void updateCurrentLife();

    bool isInCombat() { return mInCombat; }
    ExtensionCombat* getOpponent() { return mInCombatWith; }
    Real getAttack() { return mAttack; }
    Real getDefense() { return mDefense; }
    Real getLife() { return mLife; }
    Real getCurrentLife() { return mCurrentLife; }
    Real getLastEvent() { return mLastEvent; }
    void setAttack(Real v) { mAttack = v; }
    void setDefense(Real v) { mDefense = v; }
    void setLife(Real v) { mLife = v; }
    void setCurrentLife(Real v) { mCurrentLife = v; }

protected:
    // Notes the end of the current tick as the time of the last combat event.
    void noteEvent();

    bool mInCombat;
    ExtensionCombat* mInCombatWith;
    Real mLastEvent;
    Real mAttack;
    Real mDefense;
    Real mLife;
    Real mCurrentLife;
};

// Carrying items.
class ExtensionHandler
{
public:
    virtual ~ExtensionHandler() {}
    virtual KelObject* getBase() = 0;
    virtual void triggerOnPickUp(ExtensionItem* item) { (void)item; }
    virtual void triggerOnDrop(ExtensionItem* item) { (void)item; }
};

// Being an item.
class ExtensionItem
{
public:
    virtual ~ExtensionItem() {}
    virtual KelObject* getBase() = 0;
    virtual void triggerOnPickedUp(KelObject* by) { (void)by; }
    virtual void triggerOnUse(KelObject* by) { (void)by; }
    virtual void triggerOnDropped(KelObject* by) { (void)by; }
};

// Being driven by an agent: the agent sees this tick's percepts through it
// and hands the body its orders.
class ExtensionSmart
{
public:
    ExtensionSmart(AgentPtr agent, std::set<std::string> allowed);
    virtual ~ExtensionSmart();
    virtual KelObject* getBase() = 0;
    // Replaces the current order when its type is allowed; otherwise throws
    // "ExtensionSmart::setNextOrder: invalid order type " and the type.
    virtual void setNextOrder(OrderPtr o);
    virtual void generateInternalPercepts() {}
    virtual const PerceptList& getAllPercepts() const = 0;

    AgentPtr getAgent() { return mAi; }
    void setAgent(AgentPtr agent) { mAi = agent; }
    OrderPtr getCurrentOrder() { return mCurrentOrder; }
    void setCurrentOrder(OrderPtr o) { mCurrentOrder = o; }

private:
    AgentPtr mAi;
    OrderPtr mCurrentOrder;
    std::set<std::string> mAllowedOrderTypes;
};
}

#endif
