// Every engine header compiles on its own and with the others.
#include "kelengine/kel_e.h"
#include "kelengine/kel_e_agent.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_octree.h"
#include "kelengine/kel_e_order.h"
#include "kelengine/kel_e_pathing.h"
#include "kelengine/kel_e_percept.h"
#include "kelengine/kel_e_senses.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_g_model.h"
#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_heap.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"
#include "kelengine/kel_m_random.h"
#include "kelengine/kel_m_triplet.h"

#include <gtest/gtest.h>

TEST(Headers, SphereTestIsPerAxis)
{
    // The box's corner lies outside the sphere but inside its bounding cube.
    Ogre::AxisAlignedBox box = Kel::makeBox(Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 1, 1));
    EXPECT_TRUE(Kel::sphereMeetsBox(Ogre::Sphere(Ogre::Vector3(1.9f, 1.9f, 1.9f), 1), box));
    EXPECT_FALSE(Kel::sphereMeetsBox(Ogre::Sphere(Ogre::Vector3(2.1f, 0, 0), 1), box));
}
