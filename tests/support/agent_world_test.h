#ifndef TESTS_SUPPORT_AGENT_WORLD_TEST_H
#define TESTS_SUPPORT_AGENT_WORLD_TEST_H

#include <string>

#include "tests/support/agent_body.h"
#include "tests/support/fresh_world_test.h"

// A fresh world whose grid is passable everywhere, with rand seeded.
class AgentWorldTest : public FreshWorldTest
{
protected:
    AgentWorldTest() : FreshWorldTest(1) {}

    void SetUp() override
    {
        FreshWorldTest::SetUp();
        world()->updatePathingMap();
    }

    // A body registered in the world under its name; the world owns it.
    AgentBody* addBody(const std::string& name, const Ogre::Vector3& pos)
    {
        AgentBody* body = new AgentBody(name, pos);
        world()->addEntity(name, body);
        return body;
    }
};

#endif
