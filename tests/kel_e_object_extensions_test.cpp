/*
 * Exercises the combat extension through TestFighter: the triggers that move the in-combat flag,
 * opponent, event time and current life; the periodic time-out that ends combat in the first tick
 * more than five seconds after the last event; and healing that grows with tick length up to full
 * life. Every test sets the shared clock with Kel::Tick::setCurrent before acting, since event
 * times are taken from the tick end and healing uses the tick length. RecordingFighter logs its
 * virtual operations, so tests can see that triggerPeriodicEffects and updateInCombat reach them.
 * Table-driven cases run under SCOPED_TRACE, each with fresh fighters.
 */
#include <functional>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_fighter.h"

namespace
{
// A fighter that notes which of its combat operations ran, in order.
class RecordingFighter : public TestFighter
{
public:
    // Names of the two update operations, in the order they were called.
    std::vector<std::string> calls;
    // The opponent handed to each triggerOnEndCombat call, one entry per call.
    std::vector<Kel::ExtensionCombat*> endedWith;

    // Each override records first, then forwards to TestFighter so the real state change still
    // happens.
    void updateInCombat() override
    {
        calls.push_back("updateInCombat");
        TestFighter::updateInCombat();
    }
    void updateCurrentLife() override
    {
        calls.push_back("updateCurrentLife");
        TestFighter::updateCurrentLife();
    }
    void triggerOnEndCombat(Kel::ExtensionCombat* t) override
    {
        endedWith.push_back(t);
        TestFighter::triggerOnEndCombat(t);
    }
};

using CombatTest = ClockTest;

TEST_F(CombatTest, ANewFighterIsOutOfCombatAtFullLife)
{
    // Arguments as the asserts show them: name, full life 12, then a heal rate, attack 7 and
    // defense 3; getExtCombat and getBase both give the fighter itself.
    TestFighter f("f", 12.0f, 1.0f, 7.0f, 3.0f);
    EXPECT_FALSE(f.isInCombat());
    EXPECT_EQ(f.getOpponent(), nullptr);
    EXPECT_EQ(f.getLastEvent(), 0.0f);
    EXPECT_EQ(f.getAttack(), 7.0f);
    EXPECT_EQ(f.getDefense(), 3.0f);
    EXPECT_EQ(f.getLife(), 12.0f);
    EXPECT_EQ(f.getCurrentLife(), 12.0f);
    EXPECT_EQ(f.getExtCombat(), &f);
    EXPECT_EQ(f.getBase(), &f);
}

// ---- the triggers --------------------------------------------------------

enum class Opponent { Unchanged, TheOther };
enum class InCombat { Unchanged, In, Out };

// One row of expectations: which part of the fighter a trigger moves; lifeChange is added to the
// default full life of 10.
struct TriggerCase
{
    const char* what;
    std::function<void(Kel::ExtensionCombat& self, Kel::ExtensionCombat& other)> trigger;
    InCombat inCombat;
    Opponent opponent;
    bool notesEventTime;
    Real lifeChange;
};

// Damage taken lowers current life by the whole amount, 10 - 15 = -5, without clamping at zero;
// every row but end of combat notes the event time, and only attack and attacked set the opponent.
const TriggerCase kTriggerCases[] = {
    {"attacked", [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnAttacked(&o); },
     InCombat::In, Opponent::TheOther, true, 0.0f},
    {"attack", [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnAttack(&o); },
     InCombat::In, Opponent::TheOther, true, 0.0f},
    {"damage taken, down below zero",
     [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnDamageTaken(&o, 15.0f); },
     InCombat::Unchanged, Opponent::Unchanged, true, -15.0f},
    {"damage dealt", [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnDamageDealt(&o, 15.0f); },
     InCombat::Unchanged, Opponent::Unchanged, true, 0.0f},
    {"death", [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnDeath(&o); },
     InCombat::Out, Opponent::Unchanged, true, 0.0f},
    {"end of combat", [](Kel::ExtensionCombat& s, Kel::ExtensionCombat& o) { s.triggerOnEndCombat(&o); },
     InCombat::Out, Opponent::Unchanged, false, 0.0f},
};

TEST_F(CombatTest, EachTriggerChangesExactlyItsPartOfTheState)
{
    for (const TriggerCase& c : kTriggerCases)
    {
        for (bool startInCombat : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.what << (startInCombat ? ", in combat" : ", out of combat"));
            // Starting in combat means being attacked by previous at 1000000, so an unchanged
            // opponent and event time stay distinguishable from other and 7000000.
            TestFighter self("self"), previous("previous"), other("other");
            Kel::Tick::setCurrent(1000000u);
            if (startInCombat)
                self.triggerOnAttacked(&previous);
            Kel::ExtensionCombat* const opponentBefore = self.getOpponent();
            const Real eventBefore = self.getLastEvent();

            Kel::Tick::setCurrent(7000000u);
            c.trigger(self, other);

            // For death started in combat this gives false; for damage dealt started out of combat
            // it keeps the start state, false.
            const bool expectedInCombat =
                c.inCombat == InCombat::Unchanged ? startInCombat : c.inCombat == InCombat::In;
            EXPECT_EQ(self.isInCombat(), expectedInCombat);
            EXPECT_EQ(self.getOpponent(), c.opponent == Opponent::TheOther ? &other : opponentBefore);
            EXPECT_EQ(self.getLastEvent(), c.notesEventTime ? 7000000.0f : eventBefore);
            EXPECT_EQ(self.getCurrentLife(), 10.0f + c.lifeChange);
            EXPECT_EQ(self.getLife(), 10.0f);
            // The other side is never touched.
            EXPECT_FALSE(other.isInCombat());
            EXPECT_EQ(other.getCurrentLife(), 10.0f);
        }
    }
}

TEST_F(CombatTest, TheEventTimeIsTheTickEndRoundedToReal)
{
    TestFighter self, other;
    Kel::Tick::setCurrent(4294967232u); // 2^32 - 64 rounds up to 2^32
    self.triggerOnAttack(&other);
    // The stored time, 2^32, exceeds every uint tick, which the rounded time-out cases below
    // depend on.
    EXPECT_EQ(self.getLastEvent(), 4294967296.0f);
}

// ---- the virtual calls between the operations ------------------------------

TEST_F(CombatTest, PeriodicEffectsRunTheTwoUpdatesInOrderThroughTheVirtualTable)
{
    // Called through the base reference, so both updates must be virtual; updateInCombat runs
    // before updateCurrentLife.
    RecordingFighter f;
    Kel::ExtensionCombat& face = f;
    Kel::Tick::setCurrent(5000000u);
    face.triggerPeriodicEffects();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"updateInCombat", "updateCurrentLife"}));
}

TEST_F(CombatTest, TheTimeOutEndsCombatThroughTheVirtualTableWithTheOpponent)
{
    RecordingFighter f;
    TestFighter other;
    Kel::Tick::setCurrent(1000000u);
    f.triggerOnAttacked(&other);
    // This is 5000001 ticks after the event, one past the limit: the time-out calls
    // triggerOnEndCombat with the stored opponent, which stays set afterwards.
    Kel::Tick::setCurrent(6000001u);
    f.triggerPeriodicEffects();
    EXPECT_EQ(f.endedWith, (std::vector<Kel::ExtensionCombat*>{&other}));
    EXPECT_FALSE(f.isInCombat());
    EXPECT_EQ(f.getOpponent(), &other);
}

// ---- the combat time-out -------------------------------------------------

// Each case: the tick end at the last event, and the last tick end that is
// still in combat (five seconds after the event time as stored).
struct TimeOutCase
{
    const char* what;
    uint eventAt;
    uint lastInCombat;
};

// Worked wraps: 4292919296 + 5000000 - 2^32 = 2952000; 4294967232 is stored as 2^32, which wraps
// to 0, giving 5000000; 4294967096 is stored as 4294967040, the float below it, giving 4999744.
const TimeOutCase kTimeOutCases[] = {
    {"plain", 1000000u, 6000000u},
    {"above 2^31", 3000000000u, 3005000000u},
    {"spanning the wrap", 4292919296u, 2952000u},
    {"event stored rounded up to 2^32", 4294967232u, 5000000u},
    {"event stored rounded down before the wrap", 4294967096u, 4999744u},
};

TEST_F(CombatTest, CombatEndsInTheFirstTickMoreThanFiveSecondsAfterTheLastEvent)
{
    for (const TimeOutCase& c : kTimeOutCases)
    {
        SCOPED_TRACE(c.what);
        Kel::Tick::reset();
        RecordingFighter f;
        TestFighter other;
        Kel::Tick::setCurrent(c.eventAt);
        f.triggerOnAttack(&other);
        // Ticks of 100000 up to the last one in combat, which ends exactly on it.
        for (uint now = c.eventAt; now != c.lastInCombat;)
        {
            // The last step is clamped so now lands exactly on lastInCombat, which the != test
            // needs; unsigned subtraction and addition wrap, so the steps cross 2^32 too.
            now = (c.lastInCombat - now > 100000u) ? now + 100000u : c.lastInCombat;
            Kel::Tick::setCurrent(now);
            f.updateInCombat();
            ASSERT_TRUE(f.isInCombat()) << "left combat early at " << now;
        }
        Kel::Tick::setCurrent(c.lastInCombat + 1u);
        f.updateInCombat();
        EXPECT_FALSE(f.isInCombat());
        // One tick past the limit ends combat, and the end is triggered only once.
        EXPECT_EQ(f.endedWith.size(), 1u);
    }
}

TEST_F(CombatTest, EveryEventRenewsTheTimeOut)
{
    TestFighter f, other;
    Kel::Tick::setCurrent(1000000u);
    f.triggerOnAttacked(&other);
    Kel::Tick::setCurrent(5000000u);
    // Damage dealt renews the event time to 5000000, moving the limit to 10000000.
    f.triggerOnDamageDealt(&other, 1.0f);
    Kel::Tick::setCurrent(6000001u);
    f.updateInCombat();
    EXPECT_TRUE(f.isInCombat());
    Kel::Tick::setCurrent(10000001u);
    f.updateInCombat();
    EXPECT_FALSE(f.isInCombat());
}

// Neither a fighter never in combat nor one already ended is ended again, at ticks far from its
// last event, at the largest uint, or after a wrap to 1000.
TEST_F(CombatTest, AFighterOutOfCombatIsNotAffectedHoweverOldItsLastEvent)
{
    RecordingFighter fresh, ended;
    TestFighter other;
    Kel::Tick::setCurrent(1000000u);
    ended.triggerOnAttack(&other);
    ended.triggerOnEndCombat(&other);
    ended.endedWith.clear();
    for (uint now : {3000000000u, 4294967295u, 1000u})
    {
        Kel::Tick::setCurrent(now);
        fresh.updateInCombat();
        ended.updateInCombat();
    }
    EXPECT_FALSE(fresh.isInCombat());
    EXPECT_FALSE(ended.isInCombat());
    EXPECT_TRUE(fresh.endedWith.empty());
    EXPECT_TRUE(ended.endedWith.empty());
    EXPECT_EQ(ended.getOpponent(), &other);
}

TEST_F(CombatTest, ALongPauseEndsTheCombat)
{
    // Forty minutes without a tick: more than half of the clock's range.
    TestFighter f, other;
    Kel::Tick::setCurrent(1000000u);
    f.triggerOnAttacked(&other);
    // The gap of 2400000000 exceeds 2^31, so a difference this large must still count as past the
    // limit.
    Kel::Tick::setCurrent(1000000u + 2400000000u);
    f.updateInCombat();
    EXPECT_FALSE(f.isInCombat());
}

// ---- healing -------------------------------------------------------------

struct HealCase
{
    const char* what;
    Real rate;
    Real currentLife;
    uint tickFrom;
    uint tickTo;
    Real expectedLife;
};

// Healing is rate times tick length over 1000000: 100000 ticks at rate 1 give 0.1, a gap of
// 8000000 still gives only 0.1, and 4294917296 to 50000 spans 50000 + 50000 = 100000 across 2^32;
// rate 2 from -1 gives -0.8.
const HealCase kHealCases[] = {
    {"a tick of 100000 at rate 1 heals 0.1", 1.0f, 5.0f, 1000000u, 1100000u, 5.1f},
    {"a tick of 30000 at rate 1 heals 0.03", 1.0f, 5.0f, 1000000u, 1030000u, 5.03f},
    {"a long gap counts as 100000", 1.0f, 5.0f, 1000000u, 9000000u, 5.1f},
    {"a tick across the wrap", 1.0f, 5.0f, 4294917296u, 50000u, 5.1f},
    {"never above full life", 1.0f, 9.95f, 1000000u, 1100000u, 10.0f},
    {"full life stays full", 1.0f, 10.0f, 1000000u, 1100000u, 10.0f},
    {"rate 0 never heals", 0.0f, 5.0f, 1000000u, 1100000u, 5.0f},
    {"a tick of length 0 heals nothing", 1.0f, 5.0f, 1000000u, 1000000u, 5.0f},
    {"heals up from below zero", 2.0f, -1.0f, 1000000u, 1100000u, -0.8f},
};

TEST_F(CombatTest, HealingAddsRateTimesTickLengthUpToFullLife)
{
    for (const HealCase& c : kHealCases)
    {
        SCOPED_TRACE(c.what);
        // Arguments are name, full life 10 and heal rate.
        TestFighter f("f", 10.0f, c.rate);
        f.setCurrentLife(c.currentLife);
        // The two settings make one tick from tickFrom to tickTo, whose length the healing uses.
        Kel::Tick::setCurrent(c.tickFrom);
        Kel::Tick::setCurrent(c.tickTo);
        f.updateCurrentLife();
        EXPECT_FLOAT_EQ(f.getCurrentLife(), c.expectedLife);
        EXPECT_LE(f.getCurrentLife(), f.getLife());
    }
}

TEST_F(CombatTest, HealingRunsInCombatToo)
{
    TestFighter f, other;
    f.setCurrentLife(4.0f);
    Kel::Tick::setCurrent(1000000u);
    f.triggerOnAttacked(&other);
    Kel::Tick::setCurrent(1100000u);
    // Healing still runs while in combat: 100000 ticks at the default rate add 0.1.
    f.triggerPeriodicEffects();
    EXPECT_TRUE(f.isInCombat());
    EXPECT_FLOAT_EQ(f.getCurrentLife(), 4.1f);
}

TEST_F(CombatTest, HealingWithoutAHealRateNamesTheMissingProperty)
{
    // A heal rate of -1 gives a fighter without the heal-rate property, as the message checked
    // below shows; both the direct update and the periodic effects must throw.
    TestFighter f("f", 10.0f, -1.0f);
    Kel::Tick::setCurrent(1000000u);
    Kel::ExtensionCombat& face = f;
    for (const std::function<void()>& heal : {std::function<void()>([&] { face.updateCurrentLife(); }),
                                              std::function<void()>([&] { face.triggerPeriodicEffects(); })})
    {
        try
        {
            heal();
            ADD_FAILURE() << "no exception";
        }
        catch (const Kel::KelExcep& e)
        {
            EXPECT_STREQ(e.what(), "required property missing: Property_Combat_Heal_Rate");
        }
    }
}

TEST_F(CombatTest, AHealRateOfAnotherTypeThrowsBadAnyCast)
{
    TestFighter f("f", 10.0f, -1.0f);
    // The property holds an int here, not a Real, and the read throws boost::bad_any_cast rather
    // than converting.
    f.addVar(Variable("Property_Combat_Heal_Rate", VarAnyPtr(new boost::any(1))));
    EXPECT_THROW(f.updateCurrentLife(), boost::bad_any_cast);
}
}
