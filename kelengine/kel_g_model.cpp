#include "kelengine/kel_g_model.h"

#include <climits>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "kelengine/kel_m_exception.h"

namespace Kel
{
namespace
{
typedef Triplet<Real, Real, Real> Vertex;
typedef Triplet<uchar, uchar, uchar> Colour;
typedef Triplet<uint, uint, uint> Face;

void beginDrawing(const Ogre::Vector3& v, const Ogre::Quaternion& q)
{
    glPushMatrix();
    glTranslatef(v.x, v.y, v.z);
    Ogre::Radian angle(0);
    Ogre::Vector3 axis = Ogre::Vector3::UNIT_X;
    q.ToAngleAxis(angle, axis);
    glRotatef(angle.valueDegrees(), axis.x, axis.y, axis.z);
    glBegin(GL_TRIANGLES);
}

void drawCorner(const Vertex& position, const Colour& colour)
{
    glColor3ub(colour.first, colour.second, colour.third);
    glVertex3f(position.first, position.second, position.third);
}

void endDrawing()
{
    glEnd();
    glPopMatrix();
}

void scaleVertices(Vertex* vertices, int count, Real x, Real y, Real z)
{
    for (int i = 0; i < count; ++i)
    {
        vertices[i].first *= x;
        vertices[i].second *= y;
        vertices[i].third *= z;
    }
}

// The character where a separator or line end belongs; a stream that has
// failed or run out gives (char)EOF, the byte 0xFF.
char readMark(std::istream& data)
{
    return static_cast<char>(data.get());
}

// Reads a vertex or face count. A count that cannot be read (not a number,
// or beyond an int) leaves the stream failed, so the line end check after it
// reports the end of input; a negative count is refused outright.
int readCount(std::istream& data, const char* what)
{
    int count = 0;
    data >> count;
    if (data.fail())
        return 0;
    if (count < 0)
        throw KelExcep(std::string("negative ") + what + " count");
    return count;
}

// Reads a decimal unsigned number the same way on every standard library:
// a leading minus wraps as unsigned arithmetic does (-1 gives 4294967295),
// a magnitude beyond 4294967295 cannot be read and fails the stream, and a
// number that cannot be read counts as 0.
uint readUnsigned(std::istream& data)
{
    long long value = 0;
    data >> value;
    if (data.fail())
        return 0;
    const long long limit = static_cast<long long>(UINT_MAX);
    if (value > limit || value < -limit)
    {
        data.setstate(std::ios_base::failbit);
        return 0;
    }
    return static_cast<uint>(value);
}

std::string vertexMessage(int check, int k, char ch)
{
    return std::to_string(check) + " vert" + std::to_string(k) + ch;
}

std::string faceMessage(int check, int k)
{
    return std::to_string(check) + " face" + std::to_string(k);
}

std::string faceMessage(int check, int k, char ch)
{
    return faceMessage(check, k) + ch;
}

template <typename T>
T* copyOut(const std::vector<T>& items)
{
    T* out = new T[items.size()]();
    for (std::size_t i = 0; i < items.size(); ++i)
        out[i] = items[i];
    return out;
}
}

DefaultModel::DefaultModel()
{
    for (uint i = 0; i < 8; ++i)
    {
        mVertices[i] = Vertex((i & 4) ? 2 : -2, (i & 2) ? 2 : -2, (i & 1) ? 2 : -2);
        mVertexColours[i] = Colour((i & 4) ? 128 : 255, (i & 2) ? 128 : 255, (i & 1) ? 128 : 255);
    }
    static const uint faces[36] = {
        0, 1, 3, 3, 2, 0, 4, 6, 7, 7, 5, 4, 0, 4, 5, 5, 1, 0,
        2, 3, 7, 7, 6, 2, 0, 2, 6, 6, 4, 0, 1, 5, 7, 7, 3, 1,
    };
    for (uint i = 0; i < 36; ++i)
        mFaces[i] = faces[i];
}

void DefaultModel::render(const Ogre::Vector3& v, const Ogre::Quaternion& q, KelObject*)
{
    beginDrawing(v, q);
    for (uint i = 0; i < 36; ++i)
        drawCorner(mVertices[mFaces[i]], mVertexColours[mFaces[i]]);
    endDrawing();
}

void DefaultModel::scale(Real x, Real y, Real z)
{
    scaleVertices(mVertices, 8, x, y, z);
}

// Vertices and faces are gathered in growing vectors and copied out at the
// end, so memory follows what the input delivers, never the stated counts.
CustomModel::CustomModel(std::istream& data)
    : mVertices(0), mVertexCount(0), mVertexColours(0), mFaces(0), mFaceCount(0)
{
    char ch;
    const int vertexCount = readCount(data, "vertex");
    if ((ch = readMark(data)) != '\n')
        throw KelExcep(std::string("1 ") + ch);

    std::vector<Vertex> vertices;
    std::vector<Colour> colours;
    for (int k = 0; k < vertexCount; ++k)
    {
        Vertex pos(0, 0, 0);
        data >> pos.first;
        if ((ch = readMark(data)) != ',')
            throw KelExcep(vertexMessage(2, k, ch));
        data >> pos.second;
        if ((ch = readMark(data)) != ',')
            throw KelExcep(vertexMessage(3, k, ch));
        data >> pos.third;
        if ((ch = readMark(data)) != ';')
            throw KelExcep(vertexMessage(4, k, ch));
        // Colour components keep their value modulo 256.
        Colour colour;
        colour.first = static_cast<uchar>(readUnsigned(data));
        if ((ch = readMark(data)) != ',')
            throw KelExcep(vertexMessage(5, k, ch));
        colour.second = static_cast<uchar>(readUnsigned(data));
        if ((ch = readMark(data)) != ',')
            throw KelExcep(vertexMessage(6, k, ch));
        colour.third = static_cast<uchar>(readUnsigned(data));
        if ((ch = readMark(data)) != '\n')
            throw KelExcep(vertexMessage(7, k, ch));
        vertices.push_back(pos);
        colours.push_back(colour);
    }

    const int faceCount = readCount(data, "face");
    if ((ch = readMark(data)) != '\n')
        throw KelExcep(std::string(1, ch) + " 8");

    const uint limit = static_cast<uint>(vertexCount);
    std::vector<Face> faces;
    for (int k = 0; k < faceCount; ++k)
    {
        Face face;
        face.first = readUnsigned(data);
        if (face.first >= limit)
            throw KelExcep(faceMessage(9, k));
        if ((ch = readMark(data)) != ',')
            throw KelExcep(faceMessage(10, k, ch));
        face.second = readUnsigned(data);
        if (face.second >= limit)
            throw KelExcep(faceMessage(11, k));
        if ((ch = readMark(data)) != ',')
            throw KelExcep(faceMessage(12, k, ch));
        face.third = readUnsigned(data);
        if (face.third >= limit)
            throw KelExcep(faceMessage(13, k));
        if ((ch = readMark(data)) != '\n')
            throw KelExcep(faceMessage(14, k, ch));
        faces.push_back(face);
    }

    mVertices = copyOut(vertices);
    try
    {
        mVertexColours = copyOut(colours);
        mFaces = copyOut(faces);
    }
    catch (...)
    {
        delete[] mVertices;
        delete[] mVertexColours;
        throw;
    }
    mVertexCount = vertexCount;
    mFaceCount = faceCount;
}

CustomModel::~CustomModel()
{
    delete[] mVertices;
    delete[] mVertexColours;
    delete[] mFaces;
}

void CustomModel::render(const Ogre::Vector3& v, const Ogre::Quaternion& q, KelObject*)
{
    beginDrawing(v, q);
    for (int i = 0; i < mFaceCount; ++i)
    {
        const Face& face = mFaces[i];
        drawCorner(mVertices[face.first], mVertexColours[face.first]);
        drawCorner(mVertices[face.second], mVertexColours[face.second]);
        drawCorner(mVertices[face.third], mVertexColours[face.third]);
    }
    endDrawing();
}

void CustomModel::scale(Real x, Real y, Real z)
{
    scaleVertices(mVertices, mVertexCount, x, y, z);
}
}
