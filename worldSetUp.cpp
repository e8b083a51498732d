/*
 * Fills the world singleton with the layout's prelude in table order: the axis markers, the path
 * display, the walls and the random walker. It also opens and closes the console line around a
 * scenario's own objects.
 */
#include "worldSetUp.h"

#include <iostream>

#include "dummyEntities.h"
#include "entityPathDisplay.h"
#include "entityWall.h"
#include "kelengine/kel_e.h"
#include "worldLayout.h"

namespace Kel
{
void beginWorldSetUp()
{
    World* world = World::get();
    std::cout << "loading world... ";
    std::cout << "(world at memory location: " << static_cast<const void*>(world) << ") ";

    // Ogre's quaternion takes w first, so (1, 0, 0, 0) is the identity rotation that the markers
    // and the walker get.
    const Ogre::Quaternion identity(1, 0, 0, 0);
    for (const Layout::Marker& m : Layout::PRELUDE_MARKERS)
        world->addEntity(m.key, new DummyEntity(m.name, Layout::positionOf(m), identity));
    world->addEntity("pathfinder_debug", new EntityPathDisplay("pathfinder_debug"));
    for (const Layout::Wall& w : Layout::PRELUDE_WALLS)
        world->addEntity(w.key, new EntityWall(w.key, Layout::positionOf(w), w.width, w.depth, w.height));
    const Layout::Spot& walker = Layout::RANDOM_WALKER;
    world->addEntity(walker.key, new MovingDummy(walker.key, Layout::positionOf(walker), identity));
}

void endWorldSetUp()
{
    std::cout << " ...done" << std::endl;
}
}
