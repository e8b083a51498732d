/*
 * Builds a treasure object with a 2x2x2 box centred on its position and the treasure model. It
 * stores its glory and greed values as properties and makes one Sight percept under a fresh id
 * once, at construction. Rendering draws the model at the object's position and orientation.
 */
#include "entityTreasure.h"

#include "kelengine/kel_g_model_factory.h"
#include "kelengine/kel_m_idserver.h"
#include "kelengine/kel_m_math.h"

EntityTreasure::EntityTreasure(const std::string& id, const Ogre::Vector3& pos, Real gloryValue, Real greedValue)
    : Kel::KelObject(id, pos, Ogre::Quaternion::IDENTITY,
                     Kel::makeBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 1))),
      Kel::ExtensionRenderable(Kel::ModelFactory::createModel("model_treasure")), mSightPerceptId(0)
{
    // Both values are cast to float before they are stored, so a reader must extract them as float
    // whatever Real is.
    addVar(Variable("Property_Value_Glory", VarAnyPtr(new boost::any(static_cast<float>(gloryValue)))));
    addVar(Variable("Property_Value_Greed", VarAnyPtr(new boost::any(static_cast<float>(greedValue)))));
    mSightPerceptId = Kel::IdServer::get()->next();
    mSightPerceptList.push_back(Kel::Percept(mSightPerceptId, this, mPos, "Sight"));
}

void EntityTreasure::render()
{
    mLooks->render(mPos, mDir, this);
}

PerceptList EntityTreasure::getPerceptsOfType(const std::string& type) const
{
    (void)type;
    return mSightPerceptList;
}
