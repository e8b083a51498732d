// The actor: its faces, its construction, its overrides and its leaving the sight manager.
#include <cstdlib>
#include <string>

#include <SDL/SDL.h>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "actor.h"
#include "agent_spreadingactivation.h"
#include "entityMonster.h"
#include "entityTreasure.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_g.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/model_files_world_test.h"
#include "tests/support/test_models.h"

namespace
{
// Ogre takes the quaternion as (w, x, y, z), so this is the identity rotation that every actor
// here is built with unless a test needs a turned one.
const Ogre::Quaternion IDENTITY(1, 0, 0, 0);

// An order that counts its executions and reports done as told.
class CountingOrder : public Kel::Order
{
public:
    // The type string "Movement_Walk" goes to the base Order, and mDone fixes what isDone reports
    // for the order's whole life.
    CountingOrder(Kel::KelObject* executor, bool done) : Kel::Order(executor, "Movement_Walk"), mDone(done) {}
    bool isDone() const override { return mDone; }
    bool isFailed() const override { return false; }
    // execute is const in the base interface, which is why executions is mutable; the healing test
    // reads this count to see how often the actor ran the order.
    void execute() const override { ++executions; }

    mutable int executions = 0;

private:
    bool mDone;
};

// Builds a sight percept with no parent, placed on the x axis, so deliveries are told apart by id
// alone.
Kel::Percept perceptAt(uint id, Real x)
{
    return Kel::Percept(id, nullptr, Ogre::Vector3(x, 0, 0), "Sight");
}

// Collects the ids in list order, so comparing the result also checks the order in which percepts
// were kept.
std::vector<uint> ids(const PerceptList& list)
{
    std::vector<uint> out;
    for (const Kel::Percept& p : list)
        out.push_back(p.getId());
    return out;
}
}

class ActorTest : public ModelFilesWorldTest
{
protected:
    // An actor registered in the world under its name, as the scenarios do.
    Actor* place(const std::string& name, const Ogre::Vector3& pos)
    {
        Actor* actor = new Actor(name, pos, IDENTITY, "default");
        // The actor is added under a key equal to its own id, the standing that the delivery tests
        // rely on; no test deletes an actor made here.
        world()->addEntity(name, actor);
        return actor;
    }

    Kel::SensoryManager* sight() { return world()->getSensorManager("Sight"); }

    // Counts every entry in the sight manager's sensor list that is this actor, so a double
    // registration shows as 2 instead of being hidden.
    int registrations(Actor* actor)
    {
        int n = 0;
        for (Kel::ExtensionSensitive* s : sight()->getSensors())
            n += s == static_cast<Kel::ExtensionSensitive*>(actor);
        return n;
    }
};

TEST_F(ActorTest, EveryFaceLeadsBackToTheSameActor)
{
    Actor actor("actor00", Ogre::Vector3(1, 2, 0), IDENTITY, "default");
    // Held as the base pointer, so each getBase() check compares KelObject pointers rather than
    // the Actor address.
    Kel::KelObject* self = &actor;
    // The item face is the only getter that returns null: an actor is not an item.
    EXPECT_EQ(actor.getExtItem(), nullptr);
    EXPECT_EQ(actor.getExtSenses(), static_cast<Kel::ExtensionSensitive*>(&actor));
    EXPECT_EQ(actor.getExtCombat(), static_cast<Kel::ExtensionCombat*>(&actor));
    EXPECT_EQ(actor.getExtHandler(), static_cast<Kel::ExtensionHandler*>(&actor));
    EXPECT_EQ(actor.getExtMovable(), static_cast<Kel::ExtensionMovable*>(&actor));
    EXPECT_EQ(actor.getExtRenderable(), static_cast<Kel::ExtensionRenderable*>(&actor));
    EXPECT_EQ(actor.getExtSmart(), static_cast<Kel::ExtensionSmart*>(&actor));
    EXPECT_EQ(actor.getExtTangible(), static_cast<Kel::ExtensionTangible*>(&actor));
    // Each face reached through its getter must lead back to the same object, whichever base
    // subobject the getter returned.
    EXPECT_EQ(actor.getExtSenses()->getBase(), self);
    EXPECT_EQ(actor.getExtCombat()->getBase(), self);
    EXPECT_EQ(actor.getExtHandler()->getBase(), self);
    EXPECT_EQ(actor.getExtMovable()->getBase(), self);
    EXPECT_EQ(actor.getExtRenderable()->getBase(), self);
    EXPECT_EQ(actor.getExtSmart()->getBase(), self);
    EXPECT_EQ(actor.getExtTangible()->getBase(), self);
    // The agent is the actor's own behaviour network.
    EXPECT_NE(dynamic_cast<AgentSpreading*>(actor.getAgent().get()), nullptr);
    EXPECT_FALSE(actor.getCurrentOrder());
}

TEST_F(ActorTest, NewActorHoldsItsSettingsAndFightingValues)
{
    Actor actor("actor00", Ogre::Vector3(10, -20, 0), IDENTITY, "default");
    std::vector<std::pair<std::string, float>> properties;
    // Every stored variable is read as a float, so a variable of any other type would throw
    // boost::bad_any_cast here and fail the test.
    for (auto i = actor.getVarBegin(); i != actor.getVarEnd(); ++i)
        properties.push_back({i->first, boost::any_cast<float>(*i->second)});
    const std::vector<std::pair<std::string, float>> expected = {{"Property_Combat_Attack_Time", 500000.0f},
                                                                 {"Property_Combat_Heal_Rate", 1.0f},
                                                                 {"Property_Senses_Sight_Range", 100.0f}};
    // The comparison needs exactly these three variables in this order, which is also their
    // alphabetical order.
    EXPECT_EQ(properties, expected);
    EXPECT_EQ(actor.getAttack(), 10.0f);
    EXPECT_EQ(actor.getDefense(), 10.0f);
    EXPECT_EQ(actor.getLife(), 10.0f);
    EXPECT_EQ(actor.getCurrentLife(), 10.0f);
    EXPECT_FALSE(actor.isInCombat());
    EXPECT_EQ(actor.getOpponent(), nullptr);
    EXPECT_EQ(actor.getLastEvent(), 0.0f);
    EXPECT_EQ(actor.getMoveSpeed(), 100.0f);
    // The bounds are a unit box centred on the position: (10, -20, 0) minus and plus 0.5 on each
    // axis gives (9.5, -20.5, -0.5) to (10.5, -19.5, 0.5).
    EXPECT_EQ(actor.getBounds().getMinimum(), Ogre::Vector3(9.5f, -20.5f, -0.5f));
    EXPECT_EQ(actor.getBounds().getMaximum(), Ogre::Vector3(10.5f, -19.5f, 0.5f));
    EXPECT_EQ(actor.getId(), "actor00");
    EXPECT_TRUE(actor.getAllPercepts().empty());
}

TEST_F(ActorTest, WeightedActorIsBuiltTheSameWay)
{
    // The extra arguments 10 and 1 still yield the spreading agent, the sight range variable,
    // exactly one sight registration and the actor's own sight percept.
    Actor actor("actor00", Ogre::Vector3(1, 1, 0), IDENTITY, "default", 10.0f, 1.0f);
    EXPECT_NE(dynamic_cast<AgentSpreading*>(actor.getAgent().get()), nullptr);
    EXPECT_EQ(Kel::readRequiredVar<float>(actor, "Property_Senses_Sight_Range"), 100.0f);
    EXPECT_EQ(registrations(&actor), 1);
    // The percept holds id 1, the first id drawn in this test.
    EXPECT_EQ(actor.getPerceptsOfType("Sight").front().getId(), 1u);
}

TEST_F(ActorTest, MissingModelFileStopsConstructionBeforeRegistering)
{
    EXPECT_THROW(Actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "no_such_model_file"), Kel::KelExcep);
    // An empty sensor list shows that the throw came before the actor registered with the sight
    // manager, so no sensor entry outlives the failed object.
    EXPECT_TRUE(sight()->getSensors().empty());
}

TEST_F(ActorTest, AcceptsWalkAttackAndPickUpButNoDrop)
{
    Actor* actor = place("actor00", Ogre::Vector3::ZERO);
    EntityTreasure* treasure = new EntityTreasure("treasure0", Ogre::Vector3::ZERO, 1, 1);
    world()->addEntity("treasure0", treasure);
    EntityMonster* monster = new EntityMonster("monster0", Ogre::Vector3::ZERO, 1, 1, 5, 5);
    world()->addEntity("monster0", monster);

    const Kel::OrderPtr allowed[] = {
        Kel::OrderPtr(new Kel::OrderWalk(actor, Ogre::Vector3(5, 5, 0))),
        Kel::OrderPtr(new Kel::OrderAttack(actor, monster)),
        Kel::OrderPtr(new Kel::OrderPickUp(actor, treasure)),
    };
    for (const Kel::OrderPtr& order : allowed)
    {
        actor->setNextOrder(order);
        // setNextOrder makes each accepted order current at once; the order type is streamed so
        // that a failure names the order.
        EXPECT_EQ(actor->getCurrentOrder(), order) << order->type;
    }
    Kel::OrderPtr drop(new Kel::OrderDrop(actor, treasure));
    try
    {
        actor->setNextOrder(drop);
        ADD_FAILURE() << "a drop must be refused";
    }
    catch (const Kel::KelExcep& e)
    {
        // The refusal message names the method and the refused type "Handling_Drop".
        EXPECT_STREQ(e.what(), "ExtensionSmart::setNextOrder: invalid order type Handling_Drop");
    }
    // A refused order leaves the previous one, the pick-up, in place.
    EXPECT_EQ(actor->getCurrentOrder(), allowed[2]);
}

TEST_F(ActorTest, UpdateStateHealsThenExecutesAPendingOrderOnce)
{
    Actor actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "default");
    actor.setCurrentLife(5.0f);
    Kel::Tick::setCurrent(100001);  // a tick of 100000 microseconds
    actor.updateState();
    // With heal rate 1.0 and a tick of 100000 microseconds (0.1 s), the life rises by 0.1, from
    // 5.0 to 5.1.
    EXPECT_FLOAT_EQ(actor.getCurrentLife(), 5.1f);

    auto done = boost::make_shared<CountingOrder>(&actor, true);
    actor.setCurrentOrder(done);
    Kel::Tick::setCurrent(200001);
    actor.updateState();
    // An order that already reports done is not executed, while healing still goes on: 5.1 becomes
    // 5.2.
    EXPECT_EQ(done->executions, 0);
    EXPECT_FLOAT_EQ(actor.getCurrentLife(), 5.2f);

    auto pending = boost::make_shared<CountingOrder>(&actor, false);
    actor.setCurrentOrder(pending);
    for (uint tick = 3; tick <= 5; ++tick)
    {
        // The ticks end at 300001, 400001 and 500001, keeping the 100000 step of the earlier
        // updates.
        Kel::Tick::setCurrent(1 + tick * 100000);
        actor.updateState();
        // A pending order runs once per update: ticks 3, 4 and 5 give 1, 2 and 3 executions, hence
        // tick - 2.
        EXPECT_EQ(pending->executions, static_cast<int>(tick) - 2);
    }
}

TEST_F(ActorTest, HealingStopsAtFullLife)
{
    Actor actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "default");
    actor.setCurrentLife(9.95f);
    Kel::Tick::setCurrent(100001);
    actor.updateState();
    // 9.95 plus 0.1 would be 10.05; the life is capped at the full 10.0, and the next tick leaves
    // it there.
    EXPECT_EQ(actor.getCurrentLife(), 10.0f);
    Kel::Tick::setCurrent(200001);
    actor.updateState();
    EXPECT_EQ(actor.getCurrentLife(), 10.0f);
}

TEST_F(ActorTest, WalkStepsMoveTheOfferedPercept)
{
    Actor* actor = place("actor00", Ogre::Vector3::ZERO);
    const uint id = actor->getPerceptsOfType("Sight").front().getId();
    actor->setNextOrder(Kel::OrderPtr(new Kel::OrderWalk(actor, Ogre::Vector3(15, 0, 0))));
    // At move speed 100, a 100000-microsecond tick covers 10 units: the first step reaches x = 10,
    // and the second stops at the target x = 15 instead of going on to 20.
    const Real expectedX[] = {10, 15};
    for (uint tick = 1; tick <= 2; ++tick)
    {
        Kel::Tick::setCurrent(1 + tick * 100000);
        actor->updateState();
        PerceptList offered = actor->getPerceptsOfType("Sight");
        ASSERT_EQ(offered.size(), 1u);
        // The offered percept keeps its id and parent while the actor moves; only its position
        // follows the actor.
        EXPECT_EQ(offered.front().getId(), id);
        EXPECT_EQ(offered.front().getParent(), actor);
        EXPECT_EQ(offered.front().getPos(), Ogre::Vector3(expectedX[tick - 1], 0, 0));
        EXPECT_EQ(actor->getPos(), offered.front().getPos());
    }
    EXPECT_TRUE(actor->getCurrentOrder()->isDone());
}

TEST_F(ActorTest, PickingUpTakesTheItemOutOfTheWorld)
{
    Actor* actor = place("actor00", Ogre::Vector3(30, 30, 0));
    EntityTreasure* treasure = new EntityTreasure("treasure0", Ogre::Vector3(30, 30, 0), 1, 1);
    world()->addEntity("treasure0", treasure);
    actor->setNextOrder(Kel::OrderPtr(new Kel::OrderPickUp(actor, treasure)));
    Kel::Tick::setCurrent(100001);
    actor->updateState();
    // One update, with actor and treasure at the same spot, finishes the pick-up without failing.
    EXPECT_TRUE(actor->getCurrentOrder()->isDone());
    EXPECT_FALSE(actor->getCurrentOrder()->isFailed());
    EXPECT_FALSE(world()->getEntity("treasure0"));
    // The sphere of radius 5 covers the treasure's old position, so the loop checks that collision
    // queries no longer report it.
    ObjectDistanceList* found = world()->collide(Ogre::Sphere(Ogre::Vector3(30, 30, 0), 5));
    for (const ObjectDistance& o : *found)
    {
        EXPECT_NE(o.first.get(), treasure);
    }
    // The list returned by collide is deleted by the caller.
    delete found;
    // The treasure object itself stays valid.
    EXPECT_EQ(treasure->getId(), "treasure0");
    EXPECT_EQ(treasure->getPerceptsOfType("Sight").size(), 1u);
}

TEST_F(ActorTest, RenderDrawsTheModelAndReadsTheSightRangeOnlyWhenAsked)
{
    // With no 3D engine no sight circle can be queued, so this test sees only the model draws and
    // the variable reads.
    ASSERT_EQ(Kel::Kel3dEngine::get(), nullptr) << "unit tests run without a window";
    Actor actor("actor00", Ogre::Vector3(3, 4, 0), Ogre::Quaternion(Ogre::Radian(1), Ogre::Vector3::UNIT_Z), "default");
    auto model = boost::make_shared<RecordingModel>();
    // The recording model keeps one entry per draw call, holding position, direction and target.
    actor.setLooks(model);

    actor.render();
    ASSERT_EQ(model->draws.size(), 1u);
    EXPECT_EQ(model->draws[0].pos, actor.getPos());
    EXPECT_EQ(model->draws[0].dir, actor.getDir());
    EXPECT_EQ(model->draws[0].target, &actor);

    // With the flag off the range is not read, so a broken range does no harm.
    actor.setVar(Variable("Property_Senses_Sight_Range", VarAnyPtr(new boost::any(std::string("far")))));
    Kel::writeVar(actor, "State_Render_DrawSightRange", false);
    EXPECT_NO_THROW(actor.render());
    // With it on the range is read; without a window no circle is queued.
    Kel::writeVar(actor, "State_Render_DrawSightRange", true);
    // The model is drawn before the range is read, so even this throwing call counts as a draw.
    EXPECT_THROW(actor.render(), boost::bad_any_cast);
    Kel::writeVar(actor, "Property_Senses_Sight_Range", 100.0f);
    EXPECT_NO_THROW(actor.render());
    // The four draws are the first render, the one with the flag off, the throwing one and this
    // one.
    EXPECT_EQ(model->draws.size(), 4u);
    // A flag that is no bool is a type error.
    Kel::writeVar(actor, "State_Render_DrawSightRange", 1);
    EXPECT_THROW(actor.render(), boost::bad_any_cast);
}

TEST_F(ActorTest, DeliveriesAppendUntilCleared)
{
    Actor* actor = place("actor00", Ogre::Vector3::ZERO);
    // A reference to the actor's own list, so the checks below see it change in place.
    const PerceptList& seen = actor->getAllPercepts();
    PerceptList first = {perceptAt(10, 1), perceptAt(11, 2)};
    // updateSenses empties the list handed to it, as the checks on first and second show, and
    // appends the percepts after those the actor already holds.
    actor->updateSenses("Sight", first);
    PerceptList second = {perceptAt(12, 3), perceptAt(13, 4), perceptAt(14, 5)};
    // The sense name does not filter: a delivery under "Anything" is kept just like one under
    // "Sight".
    actor->updateSenses("Anything", second);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(ids(seen), (std::vector<uint>{10, 11, 12, 13, 14}));
    PerceptList none;
    // An empty delivery adds nothing.
    actor->updateSenses("Sight", none);
    EXPECT_EQ(seen.size(), 5u);

    actor->clearSenses();
    EXPECT_TRUE(seen.empty());
    // clearSenses empties the same list object rather than replacing it.
    EXPECT_EQ(&seen, &actor->getAllPercepts());
}

TEST_F(ActorTest, ActorOutsideTheWorldKeepsOnlyTheLatestDelivery)
{
    Actor* actor = place("actor00", Ogre::Vector3::ZERO);
    // Once the actor has left the world, each delivery replaces the previous one: the size stays
    // 2, and only the last round's ids 99 and 1099 remain.
    world()->removeEntity("actor00");
    for (uint tick = 0; tick < 100; ++tick)
    {
        PerceptList delivery = {perceptAt(tick, 1), perceptAt(tick + 1000, 2)};
        actor->updateSenses("Sight", delivery);
        EXPECT_EQ(actor->getAllPercepts().size(), 2u);
    }
    EXPECT_EQ(ids(actor->getAllPercepts()), (std::vector<uint>{99, 1099}));
}

// Only an actor that was in the world and has left it (a killed one, which the
// clearing pass no longer reaches) drops older deliveries; every other actor
// keeps both lists of two deliveries without a clearSenses in between.
struct WorldStanding
{
    const char* name;
    const char* key; // registered under this key, or not at all when null
    // When set, removeEntity is called with the same key right after the actor was added.
    bool removed;
    // When set, the actor is added again under the same key after its removal.
    bool placedAgain;
    // How many of the five delivered percepts remain: 5 when the second delivery appends, 3 when
    // it replaces the first.
    size_t kept;
};

class ActorStandingTest : public ActorTest, public testing::WithParamInterface<WorldStanding>
{
};

TEST_P(ActorStandingTest, TwoDeliveriesWithoutClearing)
{
    const WorldStanding& standing = GetParam();
    Actor* actor = new Actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "default");
    // owner is the handle passed to addEntity, and the test keeps it for the whole body.
    KelObjectPtr owner(actor);
    if (standing.key)
        world()->addEntity(standing.key, owner);
    if (standing.removed)
        world()->removeEntity(standing.key);
    if (standing.placedAgain)
        world()->addEntity(standing.key, owner);

    PerceptList first = {perceptAt(10, 1), perceptAt(11, 2)};
    actor->updateSenses("Sight", first);
    PerceptList second = {perceptAt(12, 3), perceptAt(13, 4), perceptAt(14, 5)};
    actor->updateSenses("Sight", second);
    EXPECT_EQ(actor->getAllPercepts().size(), standing.kept);
    // In every standing the newest percept, id 14, is the last one held.
    EXPECT_EQ(ids(actor->getAllPercepts()).back(), 14u);
}

// Removal under another key still drops older deliveries, and placing the actor back restores
// appending.
INSTANTIATE_TEST_SUITE_P(
    Standings, ActorStandingTest,
    testing::Values(WorldStanding{"NeverPlaced", nullptr, false, false, 5},
                    WorldStanding{"PlacedUnderItsName", "actor00", false, false, 5},
                    WorldStanding{"PlacedUnderAnotherKey", "someone", false, false, 5},
                    WorldStanding{"LeftTheWorld", "actor00", true, false, 3},
                    WorldStanding{"LeftUnderAnotherKey", "someone", true, false, 3},
                    WorldStanding{"LeftAndPlacedAgain", "actor00", true, true, 5}),
    [](const testing::TestParamInfo<WorldStanding>& info) { return std::string(info.param.name); });

TEST_F(ActorTest, OffersItsOwnSightPerceptOnlyForSight)
{
    // Two ids are drawn first, 1 and 2, so the actor's percept gets 3 and the draw at the end gets
    // 4.
    Kel::IdServer::get()->next();
    Kel::IdServer::get()->next();
    Actor actor("actor00", Ogre::Vector3(7, 8, 0), IDENTITY, "default");
    PerceptList a = actor.getPerceptsOfType("Sight");
    ASSERT_EQ(a.size(), 1u);
    const Kel::Percept& p = a.front();
    EXPECT_EQ(p.getId(), 3u);
    EXPECT_EQ(p.getParent(), &actor);
    EXPECT_EQ(p.getPos(), Ogre::Vector3(7, 8, 0));
    EXPECT_EQ(p.getType(), "Sight");
    EXPECT_EQ(p.getStart(), Kel::Tick::SINCE_LAST_TICK);
    EXPECT_EQ(p.getEnd(), Kel::Tick::UP_TO_NOW);
    a.clear();
    // getPerceptsOfType returns a copy: clearing a leaves the actor's percept in place.
    EXPECT_EQ(actor.getPerceptsOfType("Sight").size(), 1u);
    // The type must match "Sight" exactly, case and spacing included; anything else gives an empty
    // list.
    for (const char* other : {"sight", "", "Sight ", "Smell"})
        EXPECT_TRUE(actor.getPerceptsOfType(other).empty()) << other;
    actor.setPerceptsOfType("Sight");
    EXPECT_EQ(actor.getPerceptsOfType("Sight").size(), 1u);
    // setPerceptsOfType kept the percept without drawing a new id, since the next draw is still 4.
    EXPECT_EQ(Kel::IdServer::get()->next(), 4u);
}

TEST_F(ActorTest, ActorsFiftyApartSeeEachOtherButNeverThemselves)
{
    // The actors get ids 1, 2 and 3 in this order; with sight range 100, a and b at distance 50
    // see each other, while far is 150 from a and 200 from b.
    Actor* a = place("actor00", Ogre::Vector3(0, 0, 0));
    Actor* b = place("actor01", Ogre::Vector3(50, 0, 0));
    Actor* far = place("actor02", Ogre::Vector3(-150, 0, 0));
    for (int tick = 0; tick < 3; ++tick)
    {
        // Deliveries append, so each round clears first; without it the lists would grow on every
        // pass.
        a->clearSenses();
        b->clearSenses();
        far->clearSenses();
        world()->updateSenses();
        // Each list holds only the other actor's percept, never the actor's own.
        EXPECT_EQ(ids(a->getAllPercepts()), (std::vector<uint>{2}));
        EXPECT_EQ(ids(b->getAllPercepts()), (std::vector<uint>{1}));
        EXPECT_TRUE(far->getAllPercepts().empty());
    }
}

TEST_F(ActorTest, DestructionLeavesTheSightManager)
{
    Actor* other = place("actor01", Ogre::Vector3::ZERO);
    Actor* actor = new Actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "default");
    // A second registration of the same actor, so the sensor list now holds it twice.
    sight()->registerSensor(actor);
    EXPECT_EQ(registrations(actor), 2);
    // Deleting the actor removes both of its entries and keeps the other actor's, so the following
    // updateSenses never reaches the deleted one.
    delete actor;
    ASSERT_EQ(sight()->getSensors().size(), 1u);
    EXPECT_EQ(sight()->getSensors().front(), static_cast<Kel::ExtensionSensitive*>(other));
    EXPECT_NO_THROW(world()->updateSenses());
}

TEST_F(ActorTest, DestructionAfterTheWorldIsGoneReachesNoManager)
{
    Actor* actor = new Actor("actor00", Ogre::Vector3::ZERO, IDENTITY, "default");
    // The world, and with it the sight manager, is gone before the actor is deleted, so the
    // destructor must not reach that manager.
    Kel::World::destroy();
    delete actor;  // the sanitizer build would report a use of the deleted manager
}

TEST_F(ActorTest, WorldDestructionRunsNoActorDestructor)
{
    place("actor00", Ogre::Vector3::ZERO);
    Actor* removed = place("actor01", Ogre::Vector3::ZERO);
    world()->removeEntity("actor01");
    // The world is destroyed while holding one actor and after dropping another; the removed actor
    // is read afterwards.
    Kel::World::destroy();
    // Both actors are still valid objects.
    EXPECT_EQ(removed->getId(), "actor01");
}

// Runs only with a display (ctest runs it under Xvfb): the circle goes to the 3D engine's queue.
class ActorWindowTest : public ModelFilesWorldTest
{
protected:
    void SetUp() override
    {
        // Without DISPLAY the test is skipped before the base SetUp runs, and TearDown returns
        // early to match.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display";
        ModelFilesWorldTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
        // The engine's output during init is captured and dropped, as it is again around destroy.
        testing::internal::CaptureStdout();
        Kel::Kel3dEngine::init();
        testing::internal::GetCapturedStdout();
        ASSERT_NE(Kel::Kel3dEngine::get(), nullptr);
    }
    void TearDown() override
    {
        if (!std::getenv("DISPLAY"))
            return;
        testing::internal::CaptureStdout();
        Kel::Kel3dEngine::destroy();
        testing::internal::GetCapturedStdout();
        // Teardown runs in reverse order: the engine goes first, then SDL, then the base fixture.
        SDL_Quit();
        ModelFilesWorldTest::TearDown();
    }
};

TEST_F(ActorWindowTest, SightCircleIsQueuedForTheFrameWhenAsked)
{
    Kel::Kel3dEngine* engine = Kel::Kel3dEngine::get();
    Actor* actor = new Actor("actor00", Ogre::Vector3(30, -40, 0), IDENTITY, "default");
    world()->addEntity("actor00", actor);
    actor->render();
    // Before the flag is written, render queues no circle.
    EXPECT_TRUE(engine->getShapes().empty());

    Kel::writeVar(*actor, "State_Render_DrawSightRange", true);
    actor->render();
    ASSERT_EQ(engine->getShapes().size(), 1u);
    const Kel::ShapeCircle* circle = dynamic_cast<const Kel::ShapeCircle*>(engine->getShapes().front().get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getPos(), Ogre::Vector3(30, -40, 0));
    // The circle sits at the actor's position, and its radius is the sight range variable, 100.
    EXPECT_EQ(circle->getRadius(), 100.0f);

    // A frame draws its objects (the actor queues a circle again) and then the whole queue.
    engine->render();
    EXPECT_TRUE(engine->getShapes().empty());
    Kel::writeVar(*actor, "State_Render_DrawSightRange", false);
    actor->render();
    // With the flag off again, render queues nothing.
    EXPECT_TRUE(engine->getShapes().empty());
}
