// The monster: construction, its fight as a sequence of one-blow orders, death and no healing.
#include <string>

#include <gtest/gtest.h>

#include "actor.h"
#include "entityMonster.h"
#include "kelengine/kel_e_order.h"
#include "tests/support/model_files_world_test.h"

namespace
{
const Ogre::Quaternion IDENTITY(1, 0, 0, 0);
// 100000 us, a tenth of a second per tick.
const uint TICK = 100000;
// A tick end just before the clock's wrap, representable as a Real, so that
// fights built there run across the wrap.
const uint BEFORE_WRAP = 4294967296u - 256000u;
}

// The uint parameter is the clock start for the TEST_P cases.
class MonsterTest : public ModelFilesWorldTest, public testing::WithParamInterface<uint>
{
protected:
    // Glory and greed 1.5, attack and defense 5: the same values the crowd's monsters are expected
    // to carry.
    EntityMonster* placeMonster(const std::string& name, const Ogre::Vector3& pos)
    {
        EntityMonster* monster = new EntityMonster(name, pos, 1.5f, 1.5f, 5, 5);
        world()->addEntity(name, monster);
        return monster;
    }

    Actor* placeActor(const std::string& name, const Ogre::Vector3& pos)
    {
        Actor* actor = new Actor(name, pos, IDENTITY, "default");
        world()->addEntity(name, actor);
        return actor;
    }

    // An actor of almost no life attacks a monster on its spot, and the monster's
    // answer kills it within seven ticks of the monster's updates.
    Actor* letMonsterKillAnActor(EntityMonster* monster, const std::string& name)
    {
        Actor* actor = placeActor(name, monster->getPos());
        actor->setNextOrder(Kel::OrderPtr(new Kel::OrderAttack(actor, monster)));
        // Combat is already engaged once the attack order is set. Dropping the actor's current
        // order afterwards leaves only the monster striking.
        actor->setCurrentOrder(Kel::OrderPtr());
        actor->setCurrentLife(0.01f);
        for (int tick = 0; tick < 7; ++tick)
        {
            nextTick();
            monster->updateState();
        }
        return actor;
    }

    // Advances the clock by one tick of TICK microseconds from `mNow`.
    void nextTick()
    {
        // Unsigned addition, so a clock started at BEFORE_WRAP wraps modulo 2^32.
        mNow += TICK;
        Kel::Tick::setCurrent(mNow);
    }

    uint mNow = 1;
};

TEST_F(MonsterTest, NewMonsterHoldsItsValuesFacesAndPercept)
{
    // Identifier 1 is used up here, so this monster's percept gets 2 and the next monster's gets
    // 3.
    Kel::IdServer::get()->next();
    EntityMonster monster("monster0", Ogre::Vector3(26, -37, 0), 1.5f, 2.5f, 5, 6);
    EXPECT_EQ(monster.getId(), "monster0");
    EXPECT_EQ(monster.getDir(), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(monster.getBounds().getMinimum(), Ogre::Vector3(25, -38, -1));
    EXPECT_EQ(monster.getBounds().getMaximum(), Ogre::Vector3(27, -36, 1));

    std::vector<std::pair<std::string, float>> properties;
    for (auto i = monster.getVarBegin(); i != monster.getVarEnd(); ++i)
        properties.push_back({i->first, boost::any_cast<float>(*i->second)});
    // Listed in key order: a 500000 us attack time, a heal rate of 0, and the glory and greed
    // given. Life starts full at 10.
    const std::vector<std::pair<std::string, float>> expected = {{"Property_Combat_Attack_Time", 500000.0f},
                                                                 {"Property_Combat_Heal_Rate", 0.0f},
                                                                 {"Property_Value_Glory", 1.5f},
                                                                 {"Property_Value_Greed", 2.5f}};
    EXPECT_EQ(properties, expected);
    EXPECT_EQ(monster.getAttack(), 5.0f);
    EXPECT_EQ(monster.getDefense(), 6.0f);
    EXPECT_EQ(monster.getLife(), 10.0f);
    EXPECT_EQ(monster.getCurrentLife(), 10.0f);
    EXPECT_FALSE(monster.isInCombat());
    EXPECT_EQ(monster.getOpponent(), nullptr);
    EXPECT_FALSE(monster.getCurrentOrder());

    Kel::KelObject& object = monster;
    EXPECT_EQ(object.getExtSenses(), nullptr);
    EXPECT_EQ(object.getExtHandler(), nullptr);
    EXPECT_EQ(object.getExtItem(), nullptr);
    EXPECT_EQ(object.getExtMovable(), nullptr);
    EXPECT_EQ(object.getExtSmart(), nullptr);
    EXPECT_EQ(object.getExtCombat()->getBase(), &object);
    EXPECT_EQ(object.getExtRenderable()->getBase(), &object);
    EXPECT_EQ(object.getExtTangible()->getBase(), &object);

    for (const char* type : {"Sight", "Smell", ""})
    {
        PerceptList p = monster.getPerceptsOfType(type);
        ASSERT_EQ(p.size(), 1u) << type;
        EXPECT_EQ(p.front().getId(), 2u);
        EXPECT_EQ(p.front().getParent(), &monster);
        EXPECT_EQ(p.front().getPos(), monster.getPos());
        EXPECT_EQ(p.front().getType(), "Sight");
    }
    monster.setPerceptsOfType("Sight");
    EXPECT_EQ(monster.getPerceptsOfType("Sight").size(), 1u);
    // Two monsters made one after the other hold consecutive identifiers.
    EntityMonster next("monster1", Ogre::Vector3::ZERO, 1, 1, 1, 1);
    EXPECT_EQ(next.getPerceptsOfType("Sight").front().getId(), 3u);
}

TEST_F(MonsterTest, UnattackedMonsterStaysIdle)
{
    // Without an opponent, 100 updates give no order, no combat, no damage and no change to the
    // offered percepts.
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(10, 10, 0));
    const PerceptList before = monster->getPerceptsOfType("Sight");
    for (int i = 0; i < 100; ++i)
    {
        nextTick();
        monster->updateState();
    }
    EXPECT_FALSE(monster->getCurrentOrder());
    EXPECT_FALSE(monster->isInCombat());
    EXPECT_EQ(monster->getCurrentLife(), 10.0f);
    EXPECT_EQ(monster->getPerceptsOfType("Sight"), before);
}

// The monster's blows come in the first tick that ends more than 500000
// microseconds after the tick in which its order was built; the next order is
// built in the tick after the blow. The same holds across the clock's wrap.
TEST_P(MonsterTest, StrikesOncePerOrderAfterTheAttackTime)
{
    // Each of three rounds works like this: one tick builds the order, the five ticks up to 500000
    // us after it bring no blow, and the sixth tick, at 600000 us, brings one. With BEFORE_WRAP as
    // the start, the first rounds run across the wrap.
    mNow = GetParam();
    Kel::Tick::setCurrent(mNow);
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    Actor* actor = placeActor("actor00", Ogre::Vector3(5, 5, 0));
    actor->setNextOrder(Kel::OrderPtr(new Kel::OrderAttack(actor, monster)));
    ASSERT_TRUE(monster->isInCombat());
    ASSERT_EQ(monster->getOpponent(), static_cast<Kel::ExtensionCombat*>(actor));

    // Only the monster acts here, so the actor's life changes by the monster's blows alone.
    actor->setCurrentOrder(Kel::OrderPtr());
    int blows = 0;
    for (int order = 0; order < 3; ++order)
    {
        nextTick();
        monster->updateState();
        const Kel::OrderPtr current = monster->getCurrentOrder();
        ASSERT_TRUE(current);
        for (int wait = 1; wait <= 5; ++wait)
        {
            const Real life = actor->getCurrentLife();
            nextTick();
            monster->updateState();
            EXPECT_EQ(actor->getCurrentLife(), life) << "no blow " << wait * TICK << " us after the order";
            EXPECT_EQ(monster->getCurrentOrder(), current);
        }
        const Real life = actor->getCurrentLife();
        nextTick();
        monster->updateState();
        EXPECT_LT(actor->getCurrentLife(), life) << "a blow 600000 us after the order";
        EXPECT_TRUE(current->isDone());
        EXPECT_FALSE(current->isFailed());
        EXPECT_EQ(monster->getCurrentOrder(), current);
        ++blows;
        // Stops once the actor's life reaches zero.
        if (actor->getCurrentLife() <= 0)
            break;
    }
    EXPECT_GT(blows, 0);
    EXPECT_TRUE(monster->isInCombat());
}

TEST_P(MonsterTest, BuildsANewOrderEveryTickAgainstAnOpponentElsewhere)
{
    mNow = GetParam();
    Kel::Tick::setCurrent(mNow);
    // The actor stands 45 units away. On each update the monster builds a new attack order that
    // ends at once as done and failed, and the actor takes no damage.
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    Actor* actor = placeActor("actor00", Ogre::Vector3(50, 5, 0));
    actor->setNextOrder(Kel::OrderPtr(new Kel::OrderAttack(actor, monster)));
    Kel::OrderPtr previous;
    // Longer than the combat time-out: neither fighter leaves combat.
    for (int tick = 0; tick < 80; ++tick)
    {
        nextTick();
        monster->updateState();
        actor->triggerPeriodicEffects();
        const Kel::OrderPtr current = monster->getCurrentOrder();
        ASSERT_TRUE(current);
        EXPECT_NE(current, previous);
        EXPECT_TRUE(current->isDone());
        EXPECT_TRUE(current->isFailed());
        EXPECT_TRUE(monster->isInCombat());
        EXPECT_TRUE(actor->isInCombat());
        EXPECT_EQ(actor->getOpponent(), static_cast<Kel::ExtensionCombat*>(monster));
        previous = current;
    }
    EXPECT_EQ(actor->getCurrentLife(), 10.0f);
}

TEST_P(MonsterTest, LeavesCombatAfterTheTimeOutWithoutUpdates)
{
    mNow = GetParam();
    Kel::Tick::setCurrent(mNow);
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    Actor* actor = placeActor("actor00", Ogre::Vector3(50, 5, 0));
    actor->setNextOrder(Kel::OrderPtr(new Kel::OrderAttack(actor, monster)));
    // 50 ticks of 100000 us: exactly five seconds, still in combat.
    for (int tick = 0; tick < 50; ++tick)
    {
        nextTick();
        actor->updateState();
    }
    EXPECT_TRUE(actor->isInCombat());
    // One more tick makes 5.1 seconds without an update from the monster, and the actor leaves
    // combat: the time-out has to be passed, not just reached.
    nextTick();
    actor->updateState();
    EXPECT_FALSE(actor->isInCombat());
}

// Every TEST_P runs once from clock 1 and once from BEFORE_WRAP.
INSTANTIATE_TEST_SUITE_P(ClockStart, MonsterTest, testing::Values(1u, BEFORE_WRAP));

// A monster with 0.01 life dies within six actor updates and leaves the world. It stays in combat
// with its killer, and its last event is the current clock, 600001, as a Real. The killer leaves
// combat.
TEST_F(MonsterTest, KilledMonsterLeavesTheWorldStillInCombatWithItsKiller)
{
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    Actor* actor = placeActor("actor00", Ogre::Vector3(5, 5, 0));
    monster->setCurrentLife(0.01f);
    Kel::OrderPtr attack(new Kel::OrderAttack(actor, monster));
    actor->setNextOrder(attack);
    for (int tick = 0; tick < 6; ++tick)
    {
        nextTick();
        actor->updateState();
    }
    ASSERT_TRUE(attack->isDone());
    EXPECT_FALSE(attack->isFailed());
    EXPECT_LE(monster->getCurrentLife(), 0.0f);
    EXPECT_FALSE(world()->getEntity("monster0"));
    EXPECT_TRUE(monster->isInCombat());
    EXPECT_EQ(monster->getOpponent(), static_cast<Kel::ExtensionCombat*>(actor));
    EXPECT_EQ(monster->getLastEvent(), static_cast<Real>(mNow));
    EXPECT_FALSE(actor->isInCombat());
}

// After the kill, the monster is out of combat and its finished order stays current through
// further updates. A new attacker's order makes the next update replace that order and switch the
// opponent.
TEST_F(MonsterTest, MonsterThatKillsLeavesCombatAndKeepsItsFinishedOrder)
{
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    letMonsterKillAnActor(monster, "actor00");
    EXPECT_FALSE(world()->getEntity("actor00"));
    EXPECT_FALSE(monster->isInCombat());
    const Kel::OrderPtr finished = monster->getCurrentOrder();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->isDone());
    nextTick();
    monster->updateState();
    EXPECT_EQ(monster->getCurrentOrder(), finished);

    // The next fight replaces the order before anything runs.
    Actor* second = placeActor("actor01", Ogre::Vector3(5, 5, 0));
    second->setNextOrder(Kel::OrderPtr(new Kel::OrderAttack(second, monster)));
    nextTick();
    monster->updateState();
    EXPECT_NE(monster->getCurrentOrder(), finished);
    EXPECT_EQ(monster->getOpponent(), static_cast<Kel::ExtensionCombat*>(second));
}

// 50 sense updates after its death, the actor's percept list holds exactly the monster's one
// percept.
TEST_F(MonsterTest, KilledActorHoldsOnlyTheLatestDeliveryOfItsSight)
{
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    Actor* actor = letMonsterKillAnActor(monster, "actor00");
    ASSERT_FALSE(world()->getEntity("actor00"));
    // Still a sensor of the sight manager, but never cleared again: each tick
    // the monster's one percept replaces the last delivery.
    for (int tick = 0; tick < 50; ++tick)
    {
        nextTick();
        world()->updateSenses();
        ASSERT_EQ(actor->getAllPercepts().size(), 1u);
    }
    EXPECT_EQ(actor->getAllPercepts().front().getParent(), static_cast<Kel::KelObject*>(monster));
}

TEST_F(MonsterTest, NeverHeals)
{
    EntityMonster* monster = placeMonster("monster0", Ogre::Vector3(5, 5, 0));
    // The heal rate is 0, so life stays at 3 through 50 updates, 5 seconds in all.
    monster->setCurrentLife(3.0f);
    for (int tick = 0; tick < 50; ++tick)
    {
        nextTick();
        monster->updateState();
    }
    EXPECT_EQ(monster->getCurrentLife(), 3.0f);
}
