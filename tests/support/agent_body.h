/*
 * A test body that is every face the agent needs at once: each getExt method returns the object
 * itself. Tests write percepts straight into the public list, which the agent reads back through
 * getAllPercepts. updateSenses appends whatever the sensory manager delivers to the same list. The
 * constructor sets the sight range, attack time and heal rate as variables, and tests may remove
 * them to check required properties.
 */
#ifndef TESTS_SUPPORT_AGENT_BODY_H
#define TESTS_SUPPORT_AGENT_BODY_H
// A minimal agent body: an actor-like world object with the smart, sensitive,
// tangible, movable, combat and handler faces, whose delivered percepts the
// test fills by hand. Header-only, so that the benchmarks can use it too.

#include <set>
#include <string>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_percept.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

class AgentBody : public Kel::KelObject,
                  public Kel::ExtensionSmart,
                  public Kel::ExtensionSensitive,
                  public Kel::ExtensionTangible,
                  public Kel::ExtensionMovable,
                  public Kel::ExtensionCombat,
                  public Kel::ExtensionHandler
{
public:
    // These are the orders the smart face accepts: attack, pick up and walk. A new set is built on
    // each call.
    static std::set<std::string> allowedOrders()
    {
        std::set<std::string> allowed;
        allowed.insert("Combat_Attack");
        allowed.insert("Handling_PickUp");
        allowed.insert("Movement_Walk");
        return allowed;
    }

    // Attack, defense and life 10, walking at 100 units per second.
    AgentBody(const std::string& name, const Ogre::Vector3& pos)
        : Kel::KelObject(name, pos, Ogre::Quaternion::IDENTITY,
                         Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1))),
          Kel::ExtensionSmart(AgentPtr(), allowedOrders()), Kel::ExtensionMovable(100.0f),
          Kel::ExtensionCombat(10.0f, 10.0f, 10.0f), mPerceptId(Kel::IdServer::get() ? Kel::IdServer::get()->next() : 0)
    {
        // The sight range of 100 sets the distances the memory tests are built around.
        addVar(Variable("Property_Senses_Sight_Range", VarAnyPtr(new boost::any(100.0f))));
        addVar(Variable("Property_Combat_Attack_Time", VarAnyPtr(new boost::any(500000.0f))));
        addVar(Variable("Property_Combat_Heal_Rate", VarAnyPtr(new boost::any(1.0f))));
    }

    Kel::KelObject* getBase() override { return this; }
    Kel::ExtensionSmart* getExtSmart() override { return this; }
    Kel::ExtensionSensitive* getExtSenses() override { return this; }
    Kel::ExtensionTangible* getExtTangible() override { return this; }
    Kel::ExtensionMovable* getExtMovable() override { return this; }
    Kel::ExtensionCombat* getExtCombat() override { return this; }
    Kel::ExtensionHandler* getExtHandler() override { return this; }

    // This returns the very list the tests fill, not a copy.
    const PerceptList& getAllPercepts() const override { return percepts; }
    // splice moves the delivered percepts without copying them and leaves delivered empty.
    void updateSenses(const std::string&, PerceptList& delivered) override
    {
        percepts.splice(percepts.end(), delivered);
    }
    // Clearing also drops percepts that a test wrote by hand.
    void clearSenses() override { percepts.clear(); }
    // The body offers itself as one sight percept at its current position. const_cast is needed
    // because Percept takes a non-const object pointer.
    PerceptList getPerceptsOfType(const std::string& type) const override
    {
        PerceptList offered;
        if (type == "Sight")
            offered.push_back(Kel::Percept(mPerceptId, const_cast<AgentBody*>(this), mPos, "Sight"));
        return offered;
    }
    void setPerceptsOfType(const std::string&) override {}

    // What the agent sees this tick.
    PerceptList percepts;

private:
    // The identifier is 0 when no identifier server exists.
    uint mPerceptId;
};

#endif
