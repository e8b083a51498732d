#ifndef KEL_G_MODEL_H
#define KEL_G_MODEL_H

#include <istream>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include "classes.h"
#include "kelengine/kel_m_triplet.h"

namespace Kel
{
// The looks of one world object: coloured triangles drawn at the object's
// position and orientation.
class Kel3dModel
{
public:
    virtual ~Kel3dModel() {}
    // Draws the model at v turned by q; target is the object drawn (unused).
    virtual void render(const Ogre::Vector3& v, const Ogre::Quaternion& q, KelObject* target) = 0;
    // Multiplies every vertex coordinate in place; cumulative.
    virtual void scale(Real x, Real y, Real z) = 0;
};

// The built-in cube of side 4 centred on the model's origin.
class DefaultModel : public Kel3dModel
{
public:
    DefaultModel();
    void render(const Ogre::Vector3& v, const Ogre::Quaternion& q, KelObject* target) override;
    void scale(Real x, Real y, Real z) override;

    const Triplet<Real, Real, Real>* getVertices() const { return mVertices; }
    const Triplet<uchar, uchar, uchar>* getVertexColours() const { return mVertexColours; }
    const uint* getFaces() const { return mFaces; }

private:
    Triplet<Real, Real, Real> mVertices[8];
    Triplet<uchar, uchar, uchar> mVertexColours[8];
    uint mFaces[36];
};

// A model read from a model file.
class CustomModel : public Kel3dModel
{
public:
    // Reads one model; throws KelExcep with the numbered message of the first
    // check that fails.
    explicit CustomModel(std::istream& data);
    CustomModel(const CustomModel&) = delete;
    CustomModel& operator=(const CustomModel&) = delete;
    ~CustomModel() override;
    void render(const Ogre::Vector3& v, const Ogre::Quaternion& q, KelObject* target) override;
    void scale(Real x, Real y, Real z) override;

    int getVertexCount() const { return mVertexCount; }
    int getFaceCount() const { return mFaceCount; }
    const Triplet<Real, Real, Real>* getVertices() const { return mVertices; }
    const Triplet<uchar, uchar, uchar>* getVertexColours() const { return mVertexColours; }
    const Triplet<uint, uint, uint>* getFaces() const { return mFaces; }

private:
    Triplet<Real, Real, Real>* mVertices;
    int mVertexCount;
    Triplet<uchar, uchar, uchar>* mVertexColours;
    Triplet<uint, uint, uint>* mFaces;
    int mFaceCount;
};
}

#endif
