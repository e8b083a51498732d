#include "worldSetUp.h"

#include <iostream>

#include "dummyEntities.h"
#include "entityPathDisplay.h"
#include "entityWall.h"
#include "kelengine/kel_e.h"

namespace Kel
{
void beginWorldSetUp()
{
    World* world = World::get();
    std::cout << "loading world... ";
    std::cout << "(world at memory location: " << static_cast<const void*>(world) << ") ";

    const Ogre::Quaternion identity(1, 0, 0, 0);
    world->addEntity("+x", new DummyEntity("+x", Ogre::Vector3(50, 0, 0), identity));
    world->addEntity("-x", new DummyEntity("-x", Ogre::Vector3(-50, 0, 0), identity));
    // Registered under another key than its name; nothing looks it up by either.
    world->addEntity("+y1", new DummyEntity("+y", Ogre::Vector3(0, 50, 0), identity));
    world->addEntity("-y", new DummyEntity("-y", Ogre::Vector3(0, -50, 0), identity));
    world->addEntity("+z", new DummyEntity("+z", Ogre::Vector3(0, 0, 50), identity));
    world->addEntity("-z", new DummyEntity("-z", Ogre::Vector3(0, 0, -50), identity));
    world->addEntity("pathfinder_debug", new EntityPathDisplay("pathfinder_debug"));
    world->addEntity("wall1", new EntityWall("wall1", Ogre::Vector3(0, 0, 0), 1, 100, 1));
    world->addEntity("wall2", new EntityWall("wall2", Ogre::Vector3(-150, -50, 0), 100, 1, 1));
    world->addEntity("wall3", new EntityWall("wall3", Ogre::Vector3(150, 50, 0), 100, 1, 1));
    world->addEntity("wall4", new EntityWall("wall4", Ogre::Vector3(100, -100, 0), 50, 50, 1));
    world->addEntity("wall5", new EntityWall("wall5", Ogre::Vector3(-100, 100, 0), 50, 50, 1));
    world->addEntity("randomWalk", new MovingDummy("randomWalk", Ogre::Vector3(195, 20, 0), identity));
}

void endWorldSetUp()
{
    std::cout << " ...done" << std::endl;
}
}
