// The four orders: the walk's step rule, the attack's position rule, delay,
// blow and kill, the pick-up's checks and the drop.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_exception.h"
#include "kelengine/kel_m_random.h"
#include "tests/support/test_entities.h"
#include "tests/support/test_entity_world_test.h"

namespace
{
// Face masks for add(), combined with bitwise OR so one entity can take part in several kinds of
// order.
const unsigned FIGHTER = TestFaces::TANGIBLE | TestFaces::COMBAT;
const unsigned CARRIER = TestFaces::HANDLER | TestFaces::MOVABLE;
const unsigned ITEM = TestFaces::TANGIBLE | TestFaces::ITEM;

// Reads an order state flag stored on the entity as a bool variable, such as State_Order_Done or
// State_Order_Failed.
bool flag(Kel::KelObject* o, const char* name)
{
    return Kel::readRequiredVar<bool>(*o, name);
}

// Asks the world's collision query for everything at the point and matches by raw pointer. This
// tells whether the entity still sits in the spatial lookup, which can differ from whether
// getEntity still finds it by name.
bool placedAt(Kel::KelObject* object, const Ogre::Vector3& point)
{
    std::unique_ptr<ObjectDistanceList> found(Kel::World::get()->collide(point));
    for (const ObjectDistance& d : *found)
        if (d.first.get() == object)
            return true;
    return false;
}

// The blow's damage for the next two draws of the generator seeded with `seed`.
Real expectedDamage(unsigned seed, Real attack, Real defense)
{
    // Reseeding replays the draws the blow will make, the attack draw first. Each draw is
    // truncated toward zero, so draws of 7.8 and 2.3 give 7 / 2 = 3.5.
    srand(seed);
    const long double a = std::trunc(Kel::Random::generateExact(1.0f, attack));
    const long double b = std::trunc(Kel::Random::generateExact(1.0f, defense));
    return static_cast<Real>(a) / static_cast<Real>(b);
}

// Copies the recorded trigger events, dropping any that contain the text. With "Attack" it removes
// both events recorded when an attack order is built.
std::vector<std::string> eventsWithout(const std::string& what)
{
    std::vector<std::string> kept;
    for (const std::string& e : TestEntity::events())
        if (e.find(what) == std::string::npos)
            kept.push_back(e);
    return kept;
}

class OrderTest : public TestEntityWorldTest
{
protected:
    // Every fighter gets an attack time of 500000 µs, since building an attack order throws when
    // the attacker lacks it.
    TestEntity* fighter(const std::string& name, const Ogre::Vector3& pos = Ogre::Vector3(20, 20, 0))
    {
        TestEntity* f = add(name, pos, FIGHTER);
        Kel::writeVar(*f, "Property_Combat_Attack_Time", 500000.0f);
        return f;
    }

    // Executes the way an executor does: once per tick while not done.
    static int runUntilDone(const Kel::Order& order, uint from, uint step, int maxTicks)
    {
        // ticks counts executions, so the result is how many ticks ran. From 100001 in steps of
        // 100000 the clock reads 100001, 200001 and so on, and maxTicks caps orders that never
        // finish.
        int ticks = 0;
        for (uint now = from; ticks < maxTicks && !order.isDone(); now += step, ++ticks)
        {
            Kel::Tick::setCurrent(now);
            order.execute();
        }
        return ticks;
    }
};
}

// ---------------------------------------------------------------- walk

struct WalkCase
{
    const char* name;
    Real speed;      // units per second
    uint tickLength; // microseconds
    Ogre::Vector3 destination;
    bool doneAfterOneTick;
    Ogre::Vector3 positionAfterOneTick;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class WalkStep : public OrderTest, public testing::WithParamInterface<WalkCase>
{
};

TEST_P(WalkStep, StepRule)
{
    const WalkCase& c = GetParam();
    TestEntity* w = add("walker", Ogre::Vector3(10, 10, 0), TestFaces::MOVABLE);
    w->setSpeed(c.speed);
    Kel::OrderWalk walk(w, c.destination);
    EXPECT_FALSE(walk.isDone());
    EXPECT_FALSE(walk.isFailed());

    Kel::Tick::setCurrent(1 + c.tickLength);
    walk.execute();
    EXPECT_EQ(c.doneAfterOneTick, walk.isDone());
    EXPECT_NEAR(0.0f, (w->getPos() - c.positionAfterOneTick).length(), 1e-4f);
    // Every case expects exactly one move, even the cases that end where they began, so execute
    // moves the walker on each tick it runs.
    EXPECT_EQ(1, w->movedCount);
    // The walker is found by collision at its new spot, so the move also updates the world's
    // spatial lookup.
    EXPECT_TRUE(placedAt(w, w->getPos()));
    if (c.doneAfterOneTick)
    {
        EXPECT_EQ(c.destination, w->getPos());
    }
    EXPECT_FALSE(walk.isFailed());
}

// From (10,10,0) with a step of 10: a destination 9.5 away is reached and the walk is done; one
// exactly 10 away is reached but the walk is not yet done; half a tick gives a step of 5; the
// (30,40) offset to (40,50) has length 50, so the walker goes 10 along (0.6,0.8) to (16,18); a
// walker already at its destination finishes even with no elapsed time or no speed, while a
// zero-speed walker elsewhere stays put.
INSTANTIATE_TEST_SUITE_P(
    Orders, WalkStep,
    testing::Values(
        // 100 units/s for 0.1 s is a step of 10.
        WalkCase{"StepBeyondDestination", 100, 100000, Ogre::Vector3(10, 19.5f, 0), true, Ogre::Vector3(10, 19.5f, 0)},
        WalkCase{"StepEqualsDistance", 100, 100000, Ogre::Vector3(10, 20, 0), false, Ogre::Vector3(10, 20, 0)},
        WalkCase{"StepShort", 100, 50000, Ogre::Vector3(10, 30, 0), false, Ogre::Vector3(10, 15, 0)},
        WalkCase{"Diagonal", 100, 100000, Ogre::Vector3(40, 50, 0), false, Ogre::Vector3(16, 18, 0)},
        WalkCase{"ArrivedInEmptyTick", 100, 0, Ogre::Vector3(10, 10, 0), true, Ogre::Vector3(10, 10, 0)},
        WalkCase{"ArrivedAtSpeedZero", 0, 100000, Ogre::Vector3(10, 10, 0), true, Ogre::Vector3(10, 10, 0)},
        WalkCase{"SpeedZeroGoesNowhere", 0, 100000, Ogre::Vector3(90, 10, 0), false, Ogre::Vector3(10, 10, 0)}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(OrderTest, WalkOfExactStepFinishesOnTheNextTick)
{
    TestEntity* w = add("walker", Ogre::Vector3(10, 10, 0), TestFaces::MOVABLE);
    w->setSpeed(100);
    Kel::OrderWalk walk(w, Ogre::Vector3(10, 20, 0));
    // The first tick lands exactly on the destination without finishing. The second tick finds the
    // walker there and ends the walk, which is why two moves are counted.
    EXPECT_EQ(2, runUntilDone(walk, 100001, 100000, 10));
    EXPECT_EQ(Ogre::Vector3(10, 20, 0), w->getPos());
    EXPECT_EQ(2, w->movedCount);
    EXPECT_TRUE(placedAt(w, Ogre::Vector3(10, 20, 0)));
    EXPECT_FALSE(placedAt(w, Ogre::Vector3(10, 10, 0)));
    // A done walk is left alone.
    walk.execute();
    EXPECT_EQ(2, w->movedCount);
}

TEST_F(OrderTest, WalkerAtSpeedZeroNeverFinishes)
{
    TestEntity* w = add("walker", Ogre::Vector3(10, 10, 0), TestFaces::MOVABLE);
    Kel::OrderWalk walk(w, Ogre::Vector3(-10, 10, 0));
    // No speed is set. The walker never leaves (10,10,0) yet moves on each of the 50 ticks, and
    // only the tick cap ends the loop.
    EXPECT_EQ(50, runUntilDone(walk, 100001, 100000, 50));
    EXPECT_FALSE(walk.isDone());
    EXPECT_EQ(Ogre::Vector3(10, 10, 0), w->getPos());
    EXPECT_EQ(50, w->movedCount);
}

TEST_F(OrderTest, NewOrderResetsTheExecutorsFlags)
{
    TestEntity* w = add("walker", Ogre::Vector3(10, 10, 0), TestFaces::MOVABLE | TestFaces::HANDLER);
    Kel::OrderWalk first(w, Ogre::Vector3(10, 10, 0));
    first.execute();
    ASSERT_TRUE(first.isDone());
    TestEntity* item = add("item", Ogre::Vector3(0, 0, 0), ITEM);
    Kel::OrderPickUp pickUp(w, item);
    pickUp.execute();
    // The item at the origin is not where the walker stands, so the pick-up fails and sets the
    // failed flag that the next order must clear.
    EXPECT_TRUE(pickUp.isFailed());
    Kel::OrderWalk second(w, Ogre::Vector3(0, 0, 0));
    // Building the second walk for the same walker makes the first one read as not done. So done
    // and failed live in the executor's variables, not in the order objects, and a new order
    // clears them.
    EXPECT_FALSE(first.isDone());
    EXPECT_FALSE(flag(w, "State_Order_Failed"));
}

// ---------------------------------------------------------------- attack

TEST_F(OrderTest, AttackBuildingPutsBothInCombat)
{
    TestEntity* a = fighter("a");
    TestEntity* t = fighter("t");
    Kel::Tick::setCurrent(7000);
    Kel::OrderAttack attack(a, t);
    EXPECT_EQ("Combat_Attack", attack.type);
    EXPECT_FALSE(attack.isDone());
    EXPECT_FALSE(attack.isFailed());
    EXPECT_TRUE(a->isInCombat());
    EXPECT_TRUE(t->isInCombat());
    EXPECT_EQ(t, a->getOpponent());
    EXPECT_EQ(a, t->getOpponent());
    // Building the order stamps the target's last event time with the current tick.
    EXPECT_EQ(7000.0f, t->getLastEvent());
    EXPECT_EQ((std::vector<std::string>{"a.triggerOnAttack", "t.triggerOnAttacked"}), TestEntity::events());
}

TEST_F(OrderTest, AttackerWithoutAttackTimeCannotBuildTheOrder)
{
    TestEntity* a = add("a", Ogre::Vector3(20, 20, 0), FIGHTER);
    TestEntity* t = fighter("t");
    // The done flag is set beforehand so the check below can show that a failed construction
    // leaves the executor's flags untouched.
    Kel::writeVar(*a, "State_Order_Done", true);
    try
    {
        Kel::OrderAttack attack(a, t);
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("required property missing: Property_Combat_Attack_Time", e.what());
    }
    EXPECT_TRUE(flag(a, "State_Order_Done"));
    // Neither fighter enters combat, so the attack-time check comes before any state changes.
    EXPECT_FALSE(a->isInCombat());
    EXPECT_FALSE(t->isInCombat());
}

TEST_F(OrderTest, AttackAndPickUpFailWhenNotAtExactlyTheTargetsPosition)
{
    TestEntity* a = fighter("a", Ogre::Vector3(20, 20, 0));
    // An offset of 0.001 already fails, so the position check allows no slack at that scale.
    TestEntity* t = fighter("t", Ogre::Vector3(20.001f, 20, 0));
    Kel::OrderAttack attack(a, t);
    // The clock is far past the attack time, so the failure comes from position, not delay, and no
    // damage is done.
    Kel::Tick::setCurrent(2000000);
    attack.execute();
    EXPECT_TRUE(attack.isDone());
    EXPECT_TRUE(attack.isFailed());
    EXPECT_EQ(100.0f, t->getCurrentLife());

    TestEntity* picker = add("picker", Ogre::Vector3(20, 20, 0), CARRIER);
    TestEntity* item = add("item", Ogre::Vector3(20, 20, 0.001f), ITEM);
    Kel::OrderPickUp pickUp(picker, item);
    pickUp.execute();
    EXPECT_TRUE(pickUp.isDone());
    EXPECT_TRUE(pickUp.isFailed());
    EXPECT_TRUE(world()->getEntity("item"));
    EXPECT_TRUE(placedAt(item, item->getPos()));
    // Only the two triggers from building the attack remain. The failed attack and the failed
    // pick-up fire none.
    EXPECT_EQ(eventsWithout("Attack"), std::vector<std::string>{});
}

TEST_F(OrderTest, AttackWaitsStrictlyLongerThanItsAttackTimeAndStrikesOnce)
{
    TestEntity* a = fighter("a");
    TestEntity* t = fighter("t");
    // A life of 1000 keeps the target alive through the single blow, so it stays in the world.
    t->setLife(1000);
    t->setCurrentLife(1000);
    srand(11);
    Kel::Tick::setCurrent(1000);
    Kel::OrderAttack attack(a, t);
    // At 501000 the elapsed time is exactly 500000, equal to the attack time, and the order keeps
    // waiting.
    Kel::Tick::setCurrent(501000);
    attack.execute();
    EXPECT_FALSE(attack.isDone());
    EXPECT_EQ(1000.0f, t->getCurrentLife());

    // One tick more; then executed as an executor does, never again.
    EXPECT_EQ(1, runUntilDone(attack, 501001, 100000, 10));
    EXPECT_TRUE(attack.isDone());
    EXPECT_FALSE(attack.isFailed());
    int blows = 0;
    for (const std::string& e : TestEntity::events())
        blows += e == "t.triggerOnDamageTaken";
    EXPECT_EQ(1, blows);
    EXPECT_GT(1000.0f, t->getCurrentLife());
    EXPECT_TRUE(world()->getEntity("t"));
}

// The delay as the clock would read it without its wrap at 2^32: an attack
// built at `built` is due after k microseconds exactly when the unwrapped end
// minus the start (stored as Real) exceeds the attack time.
struct WrapCase
{
    // The tick at which the attack is built. Its Real copy is rounded for large values, to a
    // multiple of 256 between 2^31 and 2^32.
    uint built;
};

class AttackDelayAcrossWrap : public OrderTest, public testing::WithParamInterface<WrapCase>
{
};

TEST_P(AttackDelayAcrossWrap, ComesDueAsWithoutTheWrap)
{
    const uint built = GetParam().built;
    // Mirrors the order's own start, which is the tick rounded to Real. For 2147483725 this gives
    // 2147483648, 77 lower, so the attack is due from offset -76 onward. For 4294967295 it gives
    // 2^32, one higher.
    const double start = static_cast<double>(static_cast<Real>(built));
    // The offsets straddle the attack time by up to half the 256-step rounding and beyond, so both
    // sides of each due point are tried.
    const long long offsets[] = {-300, -129, -128, -1, 0, 1, 127, 128, 129, 300, 1000};
    srand(3);
    for (long long offset : offsets)
    {
        const long long k = 500000 + offset;
        TestEntity::events().clear();
        TestEntity* a = fighter("a" + std::to_string(offset));
        TestEntity* t = fighter("t" + std::to_string(offset));
        t->setCurrentLife(1000);
        Kel::Tick::setCurrent(built);
        Kel::OrderAttack attack(a, t);
        // built + k is computed in long long and wraps when cast back; for example, 4294967000 +
        // 500000 becomes 499704.
        Kel::Tick::setCurrent(static_cast<uint>(built + k));
        attack.execute();
        // The expectation is computed in double, where nothing wraps, from the same rounded start.
        const bool dueUnwrapped = static_cast<double>(built) + static_cast<double>(k) - start > 500000.0;
        EXPECT_EQ(dueUnwrapped, attack.isDone()) << "built " << built << " offset " << offset;
    }
}

// One small tick, one just above 2^31 that rounds down, and three near 2^32 whose end tick wraps.
INSTANTIATE_TEST_SUITE_P(Orders, AttackDelayAcrossWrap,
                         testing::Values(WrapCase{1000}, WrapCase{2147483725u}, WrapCase{4294767296u},
                                         WrapCase{4294967000u}, WrapCase{4294967295u}));

TEST_F(OrderTest, BlowDamageIsTheQuotientOfTruncatedDraws)
{
    struct Fight
    {
        Real attack;
        Real defense;
    };
    const Fight fights[] = {{10, 10}, {5, 5}, {1, 10}, {10, 2}, {7.5f, 3.25f}};
    for (const Fight& f : fights)
        for (unsigned seed = 1; seed <= 40; ++seed)
        {
            TestEntity* a = fighter("a");
            TestEntity* t = fighter("t");
            a->setAttack(f.attack);
            t->setDefense(f.defense);
            t->setCurrentLife(1000);
            Kel::Tick::setCurrent(1000);
            Kel::OrderAttack attack(a, t);
            Kel::Tick::setCurrent(600000);
            // The expected damage is computed first, then the same seed is set again so the blow
            // makes the very same draws.
            const Real expected = expectedDamage(seed, f.attack, f.defense);
            srand(seed);
            attack.execute();
            EXPECT_EQ(expected, a->lastDamage) << f.attack << " vs " << f.defense << " seed " << seed;
            EXPECT_EQ(1000 - expected, t->getCurrentLife());
            if (f.attack == 10 && f.defense == 10)
            {
                // With both values at 10, each truncated draw is expected to lie from 1 to 9, so
                // the quotient lies from 1/9 to 9.
                EXPECT_LE(1.0f / 9, a->lastDamage);
                EXPECT_GE(9.0f, a->lastDamage);
            }
            if (f.attack == 1) // a is always 1, so the damage is 1 over a whole number
            {
                EXPECT_NEAR(std::round(1 / a->lastDamage), 1 / a->lastDamage, 1e-4f);
            }
            world()->removeEntity("a");
            world()->removeEntity("t");
        }
}

TEST_F(OrderTest, DefenseBelowOneCountsAsOne)
{
    // Defenses below one, including zero and a negative value, which as a divisor would give
    // infinity or a negative damage.
    const Real defenses[] = {0.5f, 0.0f, -3.0f};
    for (Real defense : defenses)
        for (unsigned seed = 1; seed <= 40; ++seed)
        {
            TestEntity* a = fighter("a");
            TestEntity* t = fighter("t");
            t->setDefense(defense);
            t->setCurrentLife(1000);
            Kel::Tick::setCurrent(1000);
            Kel::OrderAttack attack(a, t);
            Kel::Tick::setCurrent(600000);
            srand(seed);
            // Only the first draw is taken. With the defense counting as one, the damage equals
            // the attack draw alone.
            const Real attackDraw = static_cast<Real>(std::trunc(Kel::Random::generateExact(1.0f, 10.0f)));
            srand(seed);
            attack.execute();
            EXPECT_TRUE(std::isfinite(a->lastDamage));
            EXPECT_EQ(attackDraw, a->lastDamage) << "defense " << defense << " seed " << seed;
            world()->removeEntity("a");
            world()->removeEntity("t");
        }
}

TEST_F(OrderTest, KillRunsItsTriggersInOrderAndRemovesTheTarget)
{
    TestEntity* a = fighter("a");
    TestEntity* t = fighter("t");
    const Real damage = expectedDamage(5, 10, 10);
    t->setCurrentLife(damage); // the blow brings it to exactly 0
    Kel::Tick::setCurrent(1000);
    Kel::OrderAttack attack(a, t);
    // Clears the two construction triggers so that only the blow's sequence is compared.
    TestEntity::events().clear();
    Kel::Tick::setCurrent(600000);
    srand(5);
    attack.execute();
    EXPECT_EQ(0.0f, t->getCurrentLife());
    // Damage first, then death, then the attacker's end of combat. Both fighters leave combat, and
    // the target is removed by name and from the spatial lookup while the attacker stays.
    EXPECT_EQ((std::vector<std::string>{"a.triggerOnDamageDealt", "t.triggerOnDamageTaken", "t.triggerOnDeath",
                                        "a.triggerOnEndCombat"}),
              TestEntity::events());
    EXPECT_TRUE(attack.isDone());
    EXPECT_FALSE(attack.isFailed());
    EXPECT_FALSE(a->isInCombat());
    EXPECT_FALSE(t->isInCombat());
    EXPECT_FALSE(world()->getEntity("t"));
    EXPECT_FALSE(placedAt(t, t->getPos()));
    EXPECT_TRUE(placedAt(a, a->getPos()));

    // A target out of the world but still standing there is struck like any other.
    Kel::OrderAttack again(a, t);
    TestEntity::events().clear();
    // The second order was built at tick 600000, so 1200000 leaves a 600000 µs gap past the attack
    // time. The target's life is already 0, so any damage ends in death again.
    Kel::Tick::setCurrent(1200000);
    again.execute();
    EXPECT_EQ((std::vector<std::string>{"a.triggerOnDamageDealt", "t.triggerOnDamageTaken", "t.triggerOnDeath",
                                        "a.triggerOnEndCombat"}),
              TestEntity::events());
    EXPECT_TRUE(again.isDone());
    EXPECT_TRUE(world()->getEntity("a"));
}

// ---------------------------------------------------------------- pick-up and drop

TEST_F(OrderTest, PickUpTakesTheItemThenTellsPickerAndItem)
{
    TestEntity* picker = add("picker", Ogre::Vector3(-30, 40, 0), CARRIER);
    TestEntity* item = add("item", Ogre::Vector3(-30, 40, 0), ITEM);
    // With this set, the pick-up also removes the item from the world by name, as the checks below
    // show.
    picker->removeItemOnPickUp = true;
    Kel::OrderPickUp pickUp(picker, item);
    EXPECT_EQ("Handling_PickUp", pickUp.type);
    pickUp.execute();
    EXPECT_TRUE(pickUp.isDone());
    EXPECT_FALSE(pickUp.isFailed());
    EXPECT_EQ((std::vector<std::string>{"picker.triggerOnPickUp", "item.triggerOnPickedUp"}), TestEntity::events());
    EXPECT_FALSE(world()->getEntity("item"));
    EXPECT_FALSE(placedAt(item, item->getPos()));

    // A second pick-up, at the item's last position or elsewhere, fails and changes nothing.
    const Ogre::Vector3 spots[] = {Ogre::Vector3(-30, 40, 0), Ogre::Vector3(0, 0, 0)};
    for (const Ogre::Vector3& spot : spots)
    {
        picker->moveTo(spot);
        TestEntity::events().clear();
        Kel::OrderPickUp second(picker, item);
        second.execute();
        EXPECT_TRUE(second.isDone());
        // The item is in neither lookup, so the pick-up fails wherever the picker stands.
        EXPECT_TRUE(second.isFailed());
        EXPECT_TRUE(TestEntity::events().empty());
        EXPECT_FALSE(world()->getEntity("item"));
        EXPECT_FALSE(placedAt(item, item->getPos()));
    }
}

TEST_F(OrderTest, DropPutsTheItemBackAtTheDroppersFeet)
{
    TestEntity* dropper = add("dropper", Ogre::Vector3(60, -60, 0), CARRIER);
    TestEntity* item = add("item", Ogre::Vector3(60, -60, 0), ITEM);
    Kel::OrderPickUp pickUp(dropper, item); // the item stays registered
    pickUp.execute();
    // Once picked up, the item is out of the spatial lookup though still registered by name.
    ASSERT_FALSE(placedAt(item, item->getPos()));
    // The dropper moves away, so the drop must place the item at the dropper's current position,
    // not where it was picked up.
    dropper->moveTo(Ogre::Vector3(-70, 10, 0));

    TestEntity::events().clear();
    Kel::OrderDrop drop(dropper, item);
    EXPECT_EQ("Handling_Drop", drop.type);
    EXPECT_FALSE(drop.isDone());
    drop.execute();
    EXPECT_TRUE(drop.isDone());
    EXPECT_FALSE(drop.isFailed());
    EXPECT_EQ(Ogre::Vector3(-70, 10, 0), item->getPos());
    EXPECT_EQ((std::vector<std::string>{"dropper.triggerOnDrop", "item.triggerOnDropped"}), TestEntity::events());
    EXPECT_TRUE(placedAt(item, Ogre::Vector3(-70, 10, 0)));
}

TEST_F(OrderTest, DropOfAnItemNoLongerRegisteredLeavesItOutOfTheWorld)
{
    TestEntity* dropper = add("dropper", Ogre::Vector3(60, -60, 0), CARRIER);
    TestEntity* item = add("item", Ogre::Vector3(60, -60, 0), ITEM);
    // This time the pick-up also removes the item by name.
    dropper->removeItemOnPickUp = true;
    Kel::OrderPickUp pickUp(dropper, item);
    pickUp.execute();
    ASSERT_FALSE(world()->getEntity("item"));
    dropper->moveTo(Ogre::Vector3(-70, 10, 0));

    TestEntity::events().clear();
    Kel::OrderDrop drop(dropper, item);
    drop.execute();
    EXPECT_TRUE(drop.isDone());
    EXPECT_FALSE(drop.isFailed());
    EXPECT_EQ(Ogre::Vector3(-70, 10, 0), item->getPos());
    EXPECT_EQ((std::vector<std::string>{"dropper.triggerOnDrop", "item.triggerOnDropped"}), TestEntity::events());
    // The drop moves the item and fires its triggers but does not add it back to the world.
    EXPECT_FALSE(world()->getEntity("item"));
    EXPECT_FALSE(placedAt(item, item->getPos()));
}
