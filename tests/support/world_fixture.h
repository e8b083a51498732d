#ifndef TESTS_SUPPORT_WORLD_FIXTURE_H
#define TESTS_SUPPORT_WORLD_FIXTURE_H
// A fixture whose tests run in a fresh world (with the default sensory
// manager factory), a fresh identifier server, a random source and the clock
// at its start values. The random source seeds from the time: tests that
// draw call srand themselves. Header-only, like the test entities.

#include <string>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"
#include "tests/support/test_entities.h"

class WorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Kel::Tick::reset();
        Kel::Random::init();
        Kel::IdServer::init();
        Kel::World::init(Kel::SensoryManagerFactory());
        TestEntity::events().clear();
    }
    void TearDown() override
    {
        Kel::World::destroy();
        Kel::IdServer::destroy();
        Kel::Random::destroy();
        Kel::Tick::reset();
    }

    Kel::World* world() { return Kel::World::get(); }

    // A test entity registered under its own name; the world owns it.
    TestEntity* add(const std::string& name, const Ogre::Vector3& pos, unsigned faces, Real halfExtent = 1.0f)
    {
        TestEntity* e = new TestEntity(name, pos, faces, halfExtent);
        world()->addEntity(name, e);
        return e;
    }
};

#endif
