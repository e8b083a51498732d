#ifndef TESTS_SUPPORT_TEST_MODELS_H
#define TESTS_SUPPORT_TEST_MODELS_H
// A model that records its draws instead of calling OpenGL, so that an
// entity's render can be tested without a window.

#include <vector>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "kelengine/kel_g_model.h"

class RecordingModel : public Kel::Kel3dModel
{
public:
    struct Draw
    {
        Ogre::Vector3 pos;
        Ogre::Quaternion dir;
        Kel::KelObject* target;
    };

    void render(const Ogre::Vector3& v, const Ogre::Quaternion& q, Kel::KelObject* target) override
    {
        draws.push_back(Draw{v, q, target});
    }
    void scale(Real, Real, Real) override {}

    std::vector<Draw> draws;
};

#endif
