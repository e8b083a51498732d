/*
 * Builds a wall object whose box is centred on its position with the given sizes and scales its
 * model to the same sizes. It flags the wall as impassable in its property bag and makes one Sight
 * percept under a fresh id. Rendering draws the model at the object's pose.
 */
#include "entityWall.h"

#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

EntityWall::EntityWall(const std::string& id, const Ogre::Vector3& pos, Real xsize, Real ysize, Real zsize)
    : Kel::KelObject(id, pos, Ogre::Quaternion::IDENTITY,
                     Kel::makeBox(Ogre::Vector3(-xsize / 2, -ysize / 2, -zsize / 2),
                                  Ogre::Vector3(xsize / 2, ysize / 2, zsize / 2))),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_wall")), mSightPerceptId(0)
{
    mLooks->scale(xsize, ysize, zsize);
    addVar(Variable("Property_Pathing_Impassable", VarAnyPtr(new boost::any(true))));
    mSightPerceptId = Kel::IdServer::get()->next();
    mSightPerceptList.push_back(Kel::Percept(mSightPerceptId, this, mPos, "Sight"));
}

void EntityWall::render()
{
    mLooks->render(mPos, mDir, this);
}

PerceptList EntityWall::getPerceptsOfType(const std::string& type) const
{
    (void)type;
    return mSightPerceptList;
}
