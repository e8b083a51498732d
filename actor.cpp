#include "actor.h"

#include <set>

#include "agent_spreadingactivation.h"
#include "kelengine/kel_e.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_g.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

namespace
{
const Ogre::Vector3 ACTOR_HALF_SIZE(0.5f, 0.5f, 0.5f);
const Real ACTOR_SPEED = 100.0f;
const Real ACTOR_FIGHTING_VALUE = 10.0f;

// Drop orders are not among them: an actor never puts an item back.
std::set<std::string> allowedOrderTypes()
{
    std::set<std::string> types;
    types.insert("Combat_Attack");
    types.insert("Handling_PickUp");
    types.insert("Movement_Walk");
    return types;
}

Variable floatProperty(const std::string& name, float value)
{
    return Variable(name, VarAnyPtr(new boost::any(value)));
}
}

Actor::Actor(std::string id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir, std::string model)
    : Actor(id, pos, dir, model, AgentWeights{false, 1.0f, 1.0f})
{
}

Actor::Actor(std::string id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir, std::string model,
             float gloryFactor, float greedFactor)
    : Actor(id, pos, dir, model, AgentWeights{true, gloryFactor, greedFactor})
{
}

// The agent is made before the smart face it points to is built: its
// constructor only stores the pointer.
Actor::Actor(const std::string& id, const Ogre::Vector3& pos, const Ogre::Quaternion& dir,
             const std::string& model, const AgentWeights& weights)
    : Kel::KelObject(id, pos, dir, Kel::makeBox(-ACTOR_HALF_SIZE, ACTOR_HALF_SIZE)),
      Kel::ExtensionCombat(0, 0, 0),
      Kel::ExtensionMovable(ACTOR_SPEED),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel(model)),
      Kel::ExtensionSmart(makeAgent(this, weights), allowedOrderTypes()),
      mSightPerceptId(0)
{
    addVar(floatProperty("Property_Combat_Attack_Time", 500000.0f));
    addVar(floatProperty("Property_Combat_Heal_Rate", 1.0f));
    setAttack(ACTOR_FIGHTING_VALUE);
    setDefense(ACTOR_FIGHTING_VALUE);
    setLife(ACTOR_FIGHTING_VALUE);
    setCurrentLife(ACTOR_FIGHTING_VALUE);
    addVar(floatProperty("Property_Senses_Sight_Range", 100.0f));
    Kel::World::get()->getSensorManager("Sight")->registerSensor(this);
    mSightPerceptId = Kel::IdServer::get()->next();
    offerOwnPercept();
}

Actor::~Actor()
{
    // Once the world is gone so is its sight manager, and nothing is left to leave.
    Kel::World* world = Kel::World::get();
    if (!world)
        return;
    Kel::SensoryManager* sight = world->getSensorManager("Sight");
    if (sight)
        sight->removeSensor(this);
}

AgentPtr Actor::makeAgent(Kel::ExtensionSmart* smart, const AgentWeights& weights)
{
    if (weights.weighted)
        return AgentPtr(new AgentSpreading(smart, weights.glory, weights.greed));
    return AgentPtr(new AgentSpreading(smart));
}

void Actor::offerOwnPercept()
{
    mSightPerceptList.clear();
    mSightPerceptList.push_back(Kel::Percept(mSightPerceptId, this, mPos, "Sight"));
}

bool Actor::hasLeftWorld() const
{
    Kel::World* world = Kel::World::get();
    return world && world->hasLeft(this);
}

void Actor::updateState()
{
    triggerPeriodicEffects();
    Kel::OrderPtr order = getCurrentOrder();
    if (order && !order->isDone())
        order->execute();
}

void Actor::triggerOnPickUp(Kel::ExtensionItem* item)
{
    Kel::World::get()->removeEntity(item->getBase()->getId());
}

void Actor::triggerOnMoved()
{
    offerOwnPercept();
}

void Actor::render()
{
    mLooks->render(mPos, mDir, this);
    Variable draw = findVar("State_Render_DrawSightRange");
    if (!draw.second || !boost::any_cast<bool>(*draw.second))
        return;
    const Real range = Kel::readRequiredVar<float>(*this, "Property_Senses_Sight_Range");
    // Without a window (a headless run) there is nothing to queue the circle with.
    Kel::Kel3dEngine* engine = Kel::Kel3dEngine::get();
    if (engine)
        engine->drawCircle(mPos, range);
}

void Actor::updateSenses(const std::string& type, PerceptList& percepts)
{
    (void)type;
    // A killed actor stays with the sight manager but the clearing pass no
    // longer reaches it: keep only the latest delivery, so that its list
    // cannot grow without bound. An actor never placed keeps every delivery.
    if (hasLeftWorld())
        mPercepts.clear();
    mPercepts.splice(mPercepts.end(), percepts);
}

void Actor::clearSenses()
{
    mPercepts.clear();
}

PerceptList Actor::getPerceptsOfType(const std::string& type) const
{
    if (type == "Sight")
        return mSightPerceptList;
    return PerceptList();
}
