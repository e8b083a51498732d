// The simple entity classes and the world set-up prelude.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <OGRE/OgreMath.h>

#include "dummyEntities.h"
#include "entityPathDisplay.h"
#include "entityTreasure.h"
#include "entityWall.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_g_model.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_exception.h"
#include "tests/support/model_files_world_test.h"
#include "worldSetUp.h"

namespace
{
// Quaternion with w = 1 and a zero vector part: the identity rotation passed to constructors.
const Ogre::Quaternion IDENTITY(1, 0, 0, 0);

// Both corners must match exactly, not within a tolerance.
void expectBox(const Ogre::AxisAlignedBox& box, const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    EXPECT_EQ(box.getMinimum(), min);
    EXPECT_EQ(box.getMaximum(), max);
}

// Fails the test if the variable is missing and then returns 0. any_cast<float> throws if the
// stored value is not a float, so the stored type is checked too.
float readFloat(Kel::KelObject& o, const std::string& name)
{
    Variable v = o.findVar(name);
    EXPECT_TRUE(v.second) << name;
    return v.second ? boost::any_cast<float>(*v.second) : 0.0f;
}

struct Faces
{
    bool renderable, movable, tangible, item;
};

// Expects none of the senses, combat, handler or smart faces. Each face that is present must point
// back to the object through getBase. Returns which of the other four faces exist.
Faces facesOf(Kel::KelObject& o)
{
    EXPECT_EQ(o.getExtSenses(), nullptr);
    EXPECT_EQ(o.getExtCombat(), nullptr);
    EXPECT_EQ(o.getExtHandler(), nullptr);
    EXPECT_EQ(o.getExtSmart(), nullptr);
    Faces f = {o.getExtRenderable() != nullptr, o.getExtMovable() != nullptr, o.getExtTangible() != nullptr,
               o.getExtItem() != nullptr};
    if (o.getExtRenderable())
    {
        EXPECT_EQ(o.getExtRenderable()->getBase(), &o);
    }
    if (o.getExtMovable())
    {
        EXPECT_EQ(o.getExtMovable()->getBase(), &o);
    }
    if (o.getExtTangible())
    {
        EXPECT_EQ(o.getExtTangible()->getBase(), &o);
    }
    if (o.getExtItem())
    {
        EXPECT_EQ(o.getExtItem()->getBase(), &o);
    }
    return f;
}
}

class EntitiesTest : public ModelFilesWorldTest
{
};

TEST_F(EntitiesTest, EachClassHandsOutExactlyItsFaces)
{
    // The marker sits at (50,0,0) and the walker at (1,2,0). Both boxes extend 1.5 on each side,
    // as the checks below show.
    DummyEntity marker("m", Ogre::Vector3(50, 0, 0), IDENTITY);
    MovingDummy walker("w", Ogre::Vector3(1, 2, 0), IDENTITY);
    EntityWall wall("wall", Ogre::Vector3::ZERO, 1, 1, 1);
    EntityTreasure treasure("t", Ogre::Vector3::ZERO, 1, 1);
    EntityPathDisplay display("d");
    const struct
    {
        Kel::KelObject* object;
        Faces expected;
    } cases[] = {
        {&marker, {true, false, false, false}},  {&walker, {true, true, false, false}},
        {&wall, {true, false, true, false}},     {&treasure, {true, false, true, true}},
        {&display, {true, false, false, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object->getId());
        Faces f = facesOf(*c.object);
        EXPECT_EQ(f.renderable, c.expected.renderable);
        EXPECT_EQ(f.movable, c.expected.movable);
        EXPECT_EQ(f.tangible, c.expected.tangible);
        EXPECT_EQ(f.item, c.expected.item);
    }
    EXPECT_EQ(walker.getMoveSpeed(), 100.0f);
    expectBox(marker.getBounds(), Ogre::Vector3(48.5f, -1.5f, -1.5f), Ogre::Vector3(51.5f, 1.5f, 1.5f));
    expectBox(walker.getBounds(), Ogre::Vector3(-0.5f, 0.5f, -1.5f), Ogre::Vector3(2.5f, 3.5f, 1.5f));
    EXPECT_EQ(walker.getCurrentOrder(), nullptr);
    EXPECT_EQ(walker.getCurrentPath(), nullptr);
    // Only walls and treasures draw percept identifiers.
    EXPECT_EQ(Kel::IdServer::get()->next(), 3u);
}

TEST_F(EntitiesTest, WallHasHalfSizeBoxScaledModelAndBlocksPathing)
{
    // Sizes 1, 100 and 1 give half-sizes 0.5, 50 and 0.5 around (10,20,0). The box therefore spans
    // (9.5,-30,-0.5) to (10.5,70,0.5).
    EntityWall wall("wall1", Ogre::Vector3(10, 20, 0), 1, 100, 1);
    EXPECT_EQ(wall.getId(), "wall1");
    EXPECT_EQ(wall.getDir(), Ogre::Quaternion::IDENTITY);
    expectBox(wall.getBounds(), Ogre::Vector3(9.5f, -30, -0.5f), Ogre::Vector3(10.5f, 70, 0.5f));

    Variable impassable = wall.findVar("Property_Pathing_Impassable");
    ASSERT_TRUE(impassable.second);
    EXPECT_TRUE(boost::any_cast<bool>(*impassable.second));

    // The wall's model is the file's scaled by the sizes, vertex by vertex.
    Kel::ModelFactory::ModelPtr plain = Kel::ModelFactory::createModel("model_wall");
    const Kel::CustomModel* expected = dynamic_cast<const Kel::CustomModel*>(plain.get());
    const Kel::CustomModel* scaled = dynamic_cast<const Kel::CustomModel*>(wall.getLooks().get());
    ASSERT_TRUE(expected && scaled);
    ASSERT_EQ(scaled->getVertexCount(), expected->getVertexCount());
    // Vertex components first, second and third are scaled by the width, length and height given
    // to the wall.
    for (int i = 0; i < expected->getVertexCount(); ++i)
    {
        EXPECT_FLOAT_EQ(scaled->getVertices()[i].first, expected->getVertices()[i].first * 1);
        EXPECT_FLOAT_EQ(scaled->getVertices()[i].second, expected->getVertices()[i].second * 100);
        EXPECT_FLOAT_EQ(scaled->getVertices()[i].third, expected->getVertices()[i].third * 1);
    }
}

// Each tangible face offers the same single sight percept whatever type is asked for, including
// "Smell" and the empty string. Identifiers follow construction order: 1 for the wall, 2 for the
// treasure. Calling setPerceptsOfType does not change what is offered.
TEST_F(EntitiesTest, WallAndTreasureOfferOneSightPerceptToEverySense)
{
    EntityWall wall("wall", Ogre::Vector3(5, 6, 0), 2, 2, 2);
    EntityTreasure treasure("treasure", Ogre::Vector3(-7, 8, 0), 0, 1.1f);
    const struct
    {
        Kel::ExtensionTangible* face;
        Kel::KelObject* object;
        uint id;
    } cases[] = {{&wall, &wall, 1}, {&treasure, &treasure, 2}};
    for (const auto& c : cases)
    {
        for (const std::string type : {"Sight", "Smell", ""})
        {
            SCOPED_TRACE(c.object->getId() + "/" + type);
            PerceptList offered = c.face->getPerceptsOfType(type);
            ASSERT_EQ(offered.size(), 1u);
            const Kel::Percept& p = offered.front();
            EXPECT_EQ(p.getId(), c.id);
            EXPECT_EQ(p.getParent(), c.object);
            EXPECT_EQ(p.getPos(), c.object->getPos());
            EXPECT_EQ(p.getType(), "Sight");
            EXPECT_EQ(p.getStart(), Kel::Tick::SINCE_LAST_TICK);
            EXPECT_EQ(p.getEnd(), Kel::Tick::UP_TO_NOW);
            // The caller's copy is its own.
            offered.clear();
            c.face->setPerceptsOfType(type);
            EXPECT_EQ(c.face->getPerceptsOfType(type).size(), 1u);
        }
    }
}

TEST_F(EntitiesTest, TreasureHoldsItsValuesAsFloats)
{
    // Greed 1.1 is stored as a float, so it compares equal to the literal 1.1f. The box extends 1
    // on each side of (150,-20,0).
    EntityTreasure treasure("treasure0", Ogre::Vector3(150, -20, 0), 0, 1.1f);
    EXPECT_EQ(readFloat(treasure, "Property_Value_Glory"), 0.0f);
    EXPECT_EQ(readFloat(treasure, "Property_Value_Greed"), 1.1f);
    expectBox(treasure.getBounds(), Ogre::Vector3(149, -21, -1), Ogre::Vector3(151, -19, 1));
    EXPECT_EQ(treasure.getDir(), Ogre::Quaternion::IDENTITY);
    // Exactly the two values: no pathing or combat properties.
    int count = 0;
    for (auto i = treasure.getVarBegin(); i != treasure.getVarEnd(); ++i)
        ++count;
    EXPECT_EQ(count, 2);
}

// After five updates the marker has turned 0.5 radians about the unit axis from the origin towards
// its position. Its position does not change.
TEST_F(EntitiesTest, MarkerSpinsAboutTheLineFromTheOrigin)
{
    const struct
    {
        Ogre::Vector3 pos;
        Ogre::Vector3 axis;
    } cases[] = {
        {Ogre::Vector3(0, 0, 50), Ogre::Vector3::UNIT_Z},
        {Ogre::Vector3(0, 0, -50), Ogre::Vector3::NEGATIVE_UNIT_Z},
        {Ogre::Vector3(50, 0, 0), Ogre::Vector3::UNIT_X},
        {Ogre::Vector3(0, -50, 0), Ogre::Vector3::NEGATIVE_UNIT_Y},
    };
    for (const auto& c : cases)
    {
        DummyEntity marker("m", c.pos, IDENTITY);
        for (int tick = 0; tick < 5; ++tick)
        {
            // Ticks end at 30001, 60001, … 150001.
            Kel::Tick::setCurrent(1 + 30000 * (tick + 1));
            marker.updateState();
        }
        const Ogre::Quaternion expected(Ogre::Radian(0.5f), c.axis);
        const Ogre::Quaternion turned = marker.getDir();
        EXPECT_NEAR(turned.w, expected.w, 1e-6);
        EXPECT_NEAR(turned.x, expected.x, 1e-6);
        EXPECT_NEAR(turned.y, expected.y, 1e-6);
        EXPECT_NEAR(turned.z, expected.z, 1e-6);
        EXPECT_EQ(marker.getPos(), c.pos);
    }
}

TEST_F(EntitiesTest, MarkerTurnsTheSameWhateverTheTickLength)
{
    // Two markers updated once, at ticks of very different length, end with the same direction.
    // With the test above, each update turns the marker a fixed 0.1 radian.
    DummyEntity a("a", Ogre::Vector3(0, 0, 50), IDENTITY);
    DummyEntity b("b", Ogre::Vector3(0, 0, 50), IDENTITY);
    Kel::Tick::setCurrent(2);
    a.updateState();
    Kel::Tick::setCurrent(100002);
    b.updateState();
    EXPECT_EQ(a.getDir(), b.getDir());
}

TEST_F(EntitiesTest, MovingDummyChoosesThenStartsThenWalks)
{
    world()->addEntity("randomWalk", new MovingDummy("randomWalk", Ogre::Vector3(195, 20, 0), IDENTITY));
    world()->updatePathingMap();
    MovingDummy* dummy = dynamic_cast<MovingDummy*>(world()->getEntity("randomWalk").get());
    const Ogre::Vector3 start = dummy->getPos();

    // First update: a path is chosen, but no order is given and the dummy does not move.
    Kel::Tick::setCurrent(50001);
    dummy->updateState();
    ASSERT_NE(dummy->getCurrentPath(), nullptr);
    EXPECT_EQ(dummy->getCurrentOrder(), nullptr);
    EXPECT_EQ(dummy->getPos(), start);
    const size_t waypoints = dummy->getCurrentPath()->size();
    ASSERT_GT(waypoints, 0u) << "the seed should give a destination in another cell";
    const Ogre::Vector3 firstWaypoint = dummy->getCurrentPath()->front();

    // Second update, 50000 us later: one waypoint is taken off the path and becomes a walk order
    // that is not yet done.
    Kel::Tick::setCurrent(100001);
    dummy->updateState();
    ASSERT_NE(dummy->getCurrentOrder(), nullptr);
    EXPECT_EQ(dummy->getCurrentOrder()->type, "Movement_Walk");
    EXPECT_FALSE(dummy->getCurrentOrder()->isDone());
    EXPECT_EQ(dummy->getCurrentPath()->size(), waypoints - 1);
    EXPECT_EQ(dummy->getPos(), start);

    // Third update: the dummy has moved.
    Kel::Tick::setCurrent(150001);
    dummy->updateState();
    EXPECT_NE(dummy->getPos(), start);
    // One step of 100 units per second for 50000 microseconds towards the first waypoint.
    EXPECT_NEAR((dummy->getPos() - start).length(), std::min(5.0f, (firstWaypoint - start).length()), 1e-3);
}

// 3000 updates 100000 us apart, which is 300 simulated seconds, with a wall through the centre.
// After every update the dummy must stay inside the 400-unit square in the plane z = 0 and on a
// passable cell. A change of the path pointer counts as a new path.
TEST_F(EntitiesTest, MovingDummyWandersWithinTheWorldForManyTicks)
{
    world()->addEntity("randomWalk", new MovingDummy("randomWalk", Ogre::Vector3(195, 20, 0), IDENTITY));
    world()->addEntity("wall1", new EntityWall("wall1", Ogre::Vector3(0, 0, 0), 1, 100, 1));
    world()->updatePathingMap();
    MovingDummy* dummy = dynamic_cast<MovingDummy*>(world()->getEntity("randomWalk").get());
    int paths = 0;
    const Kel::Pathfinder::Path* last = nullptr;
    for (uint tick = 1; tick <= 3000; ++tick)
    {
        Kel::Tick::setCurrent(1 + tick * 100000);
        dummy->updateState();
        if (dummy->getCurrentPath() != last)
        {
            ++paths;
            last = dummy->getCurrentPath();
        }
        const Ogre::Vector3 p = dummy->getPos();
        ASSERT_TRUE(p.x >= -200 && p.x <= 200 && p.y >= -200 && p.y <= 200 && p.z == 0) << tick;
        ASSERT_TRUE(world()->getPathing()->isPassable(p)) << tick;
    }
    EXPECT_GT(paths, 3);
}

// The grid has 15 × 15 cells over [-200, 200], each about 26.667 wide. The first centre is at -200
// + 13.333 = -186.667. Centres are listed with y running inside x, so index = column × 15 + row,
// and entry 15 starts the next column.
TEST_F(EntitiesTest, PathDisplayDrawsTheCentresOfPassableCells)
{
    EntityPathDisplay display("pathfinder_debug");
    EXPECT_EQ(display.getPos(), Ogre::Vector3::ZERO);
    EXPECT_EQ(display.getDir(), Ogre::Quaternion::IDENTITY);
    expectBox(display.getBounds(), Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);

    world()->updatePathingMap();
    std::vector<Ogre::Vector3> all = display.getDrawnCellCentres();
    ASSERT_EQ(all.size(), 225u);
    const Real cell = 400.0f / 15;
    EXPECT_NEAR(all[0].x, -200 + cell / 2, 1e-4);
    EXPECT_NEAR(all[0].y, -200 + cell / 2, 1e-4);
    EXPECT_NEAR(all[0].z, 0, 1e-4);
    // y runs inside x.
    EXPECT_NEAR(all[1].x, all[0].x, 1e-4);
    EXPECT_NEAR(all[1].y, all[0].y + cell, 1e-4);
    EXPECT_NEAR(all[15].x, all[0].x + cell, 1e-4);
    EXPECT_NEAR(all[224].x, 200 - cell / 2, 1e-3);

    // A wall through the centre blocks column 7, rows 5 to 9.
    world()->addEntity("wall1", new EntityWall("wall1", Ogre::Vector3(0, 0, 0), 1, 100, 1));
    world()->updatePathingMap();
    std::vector<Ogre::Vector3> open = display.getDrawnCellCentres();
    // 225 cells minus the 5 the wall blocks.
    EXPECT_EQ(open.size(), 220u);
    for (const Ogre::Vector3& c : open)
        EXPECT_TRUE(world()->getPathing()->isPassable(c));
}

// A 400 × 400 wall at the origin covers the whole grid, so no centre is drawn.
TEST_F(EntitiesTest, PathDisplayDrawsNothingWhenNoCellIsPassable)
{
    EntityPathDisplay display("pathfinder_debug");
    world()->addEntity("everything", new EntityWall("everything", Ogre::Vector3::ZERO, 400, 400, 10));
    world()->updatePathingMap();
    EXPECT_TRUE(display.getDrawnCellCentres().empty());
}

class PreludeTest : public ModelFilesWorldTest
{
protected:
    // Stdout is captured around the set-up so its printed line can be compared and does not reach
    // the test output.
    std::string runPrelude()
    {
        testing::internal::CaptureStdout();
        Kel::beginWorldSetUp();
        Kel::endWorldSetUp();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(PreludeTest, PrintsOneLineNamingTheWorld)
{
    std::ostringstream address;
    address << static_cast<const void*>(world());
    EXPECT_EQ(runPrelude(), "loading world... (world at memory location: " + address.str() + ")  ...done\n");
    // This is how this platform's streams print a pointer.
    EXPECT_EQ(address.str().substr(0, 2), "0x");
}

// The 13 keys in byte order. Only the five walls are tangible.
TEST_F(PreludeTest, BuildsThirteenObjectsInKeyOrder)
{
    runPrelude();
    std::vector<std::string> keys;
    int tangible = 0;
    for (auto i = world()->getIteratorBegin(); i != world()->getIteratorEnd(); ++i)
    {
        keys.push_back(i->first);
        if (i->second->getExtTangible())
            ++tangible;
    }
    const std::vector<std::string> expected = {"+x", "+y1", "+z", "-x", "-y", "-z", "pathfinder_debug",
                                               "randomWalk", "wall1", "wall2", "wall3", "wall4", "wall5"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(tangible, 5);
}

// The key "+y1" holds the object named "+y", so looking up "+y" finds nothing. Each expected box
// is the position plus and minus the half-size.
TEST_F(PreludeTest, PlacesEachObjectAsTheTableSays)
{
    runPrelude();
    // Typed out here, not taken from the prelude's tables: the test checks the prelude against them.
    const struct
    {
        const char* key;
        const char* name;
        Ogre::Vector3 pos;
        Ogre::Vector3 halfSize;
    } cases[] = {
        {"+x", "+x", {50, 0, 0}, {1.5f, 1.5f, 1.5f}},
        {"-x", "-x", {-50, 0, 0}, {1.5f, 1.5f, 1.5f}},
        {"+y1", "+y", {0, 50, 0}, {1.5f, 1.5f, 1.5f}},
        {"-y", "-y", {0, -50, 0}, {1.5f, 1.5f, 1.5f}},
        {"+z", "+z", {0, 0, 50}, {1.5f, 1.5f, 1.5f}},
        {"-z", "-z", {0, 0, -50}, {1.5f, 1.5f, 1.5f}},
        {"pathfinder_debug", "pathfinder_debug", {0, 0, 0}, {0, 0, 0}},
        {"wall1", "wall1", {0, 0, 0}, {0.5f, 50, 0.5f}},
        {"wall2", "wall2", {-150, -50, 0}, {50, 0.5f, 0.5f}},
        {"wall3", "wall3", {150, 50, 0}, {50, 0.5f, 0.5f}},
        {"wall4", "wall4", {100, -100, 0}, {25, 25, 0.5f}},
        {"wall5", "wall5", {-100, 100, 0}, {25, 25, 0.5f}},
        {"randomWalk", "randomWalk", {195, 20, 0}, {1.5f, 1.5f, 1.5f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        KelObjectPtr o = world()->getEntity(c.key);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->getId(), c.name);
        EXPECT_EQ(o->getPos(), c.pos);
        EXPECT_EQ(o->getDir(), Ogre::Quaternion::IDENTITY);
        expectBox(o->getBounds(), c.pos - c.halfSize, c.pos + c.halfSize);
    }
    EXPECT_FALSE(world()->getEntity("+y"));
}

// Walls take identifiers 1 to 5 in order from wall1 to wall5.
TEST_F(PreludeTest, WallsHoldPerceptIdentifiersOneToFive)
{
    runPrelude();
    const char* walls[] = {"wall1", "wall2", "wall3", "wall4", "wall5"};
    for (uint i = 0; i < 5; ++i)
    {
        PerceptList p = world()->getEntity(walls[i])->getExtTangible()->getPerceptsOfType("Sight");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p.front().getId(), i + 1) << walls[i];
    }
    // The scenario's own objects continue from 6.
    EXPECT_EQ(Kel::IdServer::get()->next(), 6u);
}

TEST_F(PreludeTest, WallsMakeTheirCellsImpassable)
{
    runPrelude();
    world()->updatePathingMap();
    const Kel::Pathfinder* pathing = world()->getPathing();
    // The centre and the middles of the two square walls are blocked. randomWalk's start at
    // (195,20,0) stays passable.
    EXPECT_FALSE(pathing->isPassable(Ogre::Vector3(0, 0, 0)));
    EXPECT_FALSE(pathing->isPassable(Ogre::Vector3(100, -100, 0)));
    EXPECT_FALSE(pathing->isPassable(Ogre::Vector3(-100, 100, 0)));
    EXPECT_TRUE(pathing->isPassable(Ogre::Vector3(195, 20, 0)));
}

// A key already in use makes beginWorldSetUp throw a KelExcep whose message names the key. If
// nothing is thrown, the test fails. The captured stdout is read afterwards only to end the
// capture.
TEST_F(PreludeTest, KeyInUseStopsTheSetUp)
{
    world()->addEntity("wall3", new EntityWall("wall3", Ogre::Vector3::ZERO, 1, 1, 1));
    testing::internal::CaptureStdout();
    try
    {
        Kel::beginWorldSetUp();
        ADD_FAILURE() << "expected a duplicate key";
    }
    catch (const Kel::KelExcep& e)
    {
        EXPECT_STREQ(e.what(), "duplicate entity identifier detected: wall3");
    }
    testing::internal::GetCapturedStdout();
}
