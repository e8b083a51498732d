#ifndef TESTS_SUPPORT_AGENT_WORLD_TEST_H
#define TESTS_SUPPORT_AGENT_WORLD_TEST_H

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_random.h"
#include "tests/support/agent_body.h"

// A fixture with the random source, the identifier server, the clock at its
// start values and an empty world whose grid is passable everywhere.
class AgentWorldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Kel::Tick::reset();
        Kel::Random::init();
        Kel::IdServer::init();
        Kel::World::init(Kel::SensoryManagerFactory());
        Kel::World::get()->updatePathingMap();
        srand(1);
    }
    void TearDown() override
    {
        Kel::World::destroy();
        Kel::IdServer::destroy();
        Kel::Random::destroy();
        Kel::Tick::reset();
    }

    // A body registered in the world under its name; the world owns it.
    AgentBody* addBody(const std::string& name, const Ogre::Vector3& pos)
    {
        AgentBody* body = new AgentBody(name, pos);
        Kel::World::get()->addEntity(name, body);
        return body;
    }
};

#endif
