// The smart face: which orders it accepts, its order slot and its agent.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kelengine/kel_e_order.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/test_entities.h"
#include "tests/support/test_entity_world_test.h"

namespace
{
class SmartTest : public TestEntityWorldTest
{
protected:
    // Creates a body with every face and three allowed order types, and adds it to the world under
    // the key body. Handling_Drop is not in the set, which the refusal test relies on.
    TestEntity* body()
    {
        const std::set<std::string> allowed = {"Combat_Attack", "Handling_PickUp", "Movement_Walk"};
        TestEntity* b = new TestEntity("body", Ogre::Vector3(5, 5, 0), TestFaces::ALL, 0.5f, allowed);
        world()->addEntity("body", b);
        return b;
    }
};
}

TEST_F(SmartTest, StartsWithoutAnOrderAndKeepsItsAgent)
{
    TestEntity* b = body();
    EXPECT_FALSE(b->getCurrentOrder());
    AgentPtr agent(new CountingAgent());
    b->setAgent(agent);
    EXPECT_EQ(agent.get(), b->getAgent().get());
    // Two reads give the same pointer, so getAgent hands back the stored agent each time.
    EXPECT_EQ(b->getAgent().get(), b->getAgent().get());
}

TEST_F(SmartTest, AllowedOrderReplacesAnUnfinishedOne)
{
    TestEntity* b = body();
    Kel::OrderPtr far(new Kel::OrderWalk(b, Ogre::Vector3(100, 100, 0)));
    b->setNextOrder(far);
    EXPECT_EQ(far, b->getCurrentOrder());
    Kel::OrderPtr item(new Kel::OrderPickUp(b, b));
    b->setNextOrder(item);
    EXPECT_EQ(item, b->getCurrentOrder());
    // After the replacement, far is the walk order's only owner, so the entity kept no reference
    // to it.
    EXPECT_EQ(1, far.use_count());
}

TEST_F(SmartTest, RefusedOrderTypeThrowsAndKeepsTheCurrentOrder)
{
    TestEntity* b = body();
    Kel::OrderPtr walk(new Kel::OrderWalk(b, Ogre::Vector3(100, 100, 0)));
    b->setNextOrder(walk);
    Kel::OrderPtr drop(new Kel::OrderDrop(b, b));
    try
    {
        // Handling_Drop is outside the allowed set, so this call throws with the type in the
        // message and the walk order stays current.
        b->setNextOrder(drop);
        FAIL() << "no exception";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ("ExtensionSmart::setNextOrder: invalid order type Handling_Drop", e.what());
    }
    EXPECT_EQ(walk, b->getCurrentOrder());

    // setCurrentOrder does not check.
    b->setCurrentOrder(drop);
    EXPECT_EQ(drop, b->getCurrentOrder());
}
