#ifndef TESTS_SUPPORT_TEST_ENTITY_WORLD_TEST_H
#define TESTS_SUPPORT_TEST_ENTITY_WORLD_TEST_H
// A fresh world for tests of the engine through test entities, with their
// event log emptied. Tests that draw call srand themselves. Header-only, like
// the test entities.

#include <string>

#include "tests/support/fresh_world_test.h"
#include "tests/support/test_entities.h"

class TestEntityWorldTest : public FreshWorldTest
{
protected:
    void SetUp() override
    {
        FreshWorldTest::SetUp();
        TestEntity::events().clear();
    }

    // A test entity registered under its own name; the world owns it.
    TestEntity* add(const std::string& name, const Ogre::Vector3& pos, unsigned faces, Real halfExtent = 1.0f)
    {
        TestEntity* e = new TestEntity(name, pos, faces, halfExtent);
        world()->addEntity(name, e);
        return e;
    }
};

#endif
