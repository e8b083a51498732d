#ifndef KEL_G_SHAPES_H
#define KEL_G_SHAPES_H
// Debug shapes that the 3D engine draws for one frame only.

#include <array>

#include <boost/shared_ptr.hpp>
#include <OGRE/OgreVector.h>

#include "classes.h"

namespace Kel
{
// One light-green point.
class Shape
{
public:
    explicit Shape(Ogre::Vector3 pos) : mPos(pos) {}
    virtual ~Shape() {}
    virtual void render();

    const Ogre::Vector3& getPos() const { return mPos; }

protected:
    Ogre::Vector3 mPos;
};

// A light-green closed loop of eight vertices around mPos in its z plane.
class ShapeCircle : public Shape
{
public:
    static const int VERTEX_COUNT = 8;
    typedef std::array<Ogre::Vector3, VERTEX_COUNT> Vertices;

    ShapeCircle(Ogre::Vector3 pos, Real radius) : Shape(pos), mRadius(radius) {}
    void render() override;

    Real getRadius() const { return mRadius; }
    // The first vertex lies at +y of the centre; the loop runs towards +x.
    static Vertices computeVertices(const Ogre::Vector3& centre, Real radius);

protected:
    Real mRadius;
};
}

typedef boost::shared_ptr<Kel::Shape> ShapePtr;

#endif
