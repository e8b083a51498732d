#ifndef KEL_E_OCTREE_SPLIT_H
#define KEL_E_OCTREE_SPLIT_H
// Shared by the tree kinds' sources: how a node decides which half of a split
// a span or a point lies in, and the cell numbering of the split kinds.

#include <ostream>

#include "classes.h"
#include "settings.h"

namespace Kel
{
namespace TreeSplit
{
// Which half of a split a span lies in: 0 wholly below the centre, 1 wholly
// above, -1 when it crosses or touches the centre plane (or is not a number).
inline int spanHalf(Real centre, Real lo, Real hi)
{
    if (centre > hi)
        return 0;
    if (lo > centre)
        return 1;
    return -1;
}

// The same for a point: -1 when it lies on the centre plane.
inline int pointHalf(Real centre, Real v)
{
    if (centre > v)
        return 0;
    if (v > centre)
        return 1;
    return -1;
}

// The two-axis kinds number their cells alike when their axes are taken in
// the order they are tested: [first half][second half].
constexpr int QUAD_CELL[2][2] = {{0, 3}, {1, 2}};
constexpr int QUAD_HALVES[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// [x half][y half][z half]
constexpr int OCT_CELL[2][2][2] = {{{0, 6}, {1, 5}}, {{3, 7}, {2, 4}}};
constexpr int OCT_HALVES[8][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                  {1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};

// The cell of a two-axis node that stores a span, or -1 for the node itself.
inline int quadSpanCell(Real ca, Real loA, Real hiA, Real cb, Real loB, Real hiB)
{
    const int ha = spanHalf(ca, loA, hiA);
    if (ha < 0)
        return -1;
    const int hb = spanHalf(cb, loB, hiB);
    if (hb < 0)
        return -1;
    return QUAD_CELL[ha][hb];
}

// The cell of a two-axis node whose quadrant holds a point strictly, or -1.
inline int quadPointCell(Real ca, Real va, Real cb, Real vb)
{
    const int ha = pointHalf(ca, va);
    if (ha < 0)
        return -1;
    const int hb = pointHalf(cb, vb);
    if (hb < 0)
        return -1;
    return QUAD_CELL[ha][hb];
}

// Visits the cells of a two-axis node that a query's extent reaches, first
// axis outermost, low half before high half.
template <typename Visit>
inline void visitQuad(Real ca, Real loA, Real hiA, Real cb, Real loB, Real hiB, Visit visit)
{
    if (ca > loA)
    {
        if (cb > loB)
            visit(QUAD_CELL[0][0]);
        if (hiB > cb)
            visit(QUAD_CELL[0][1]);
    }
    if (hiA > ca)
    {
        if (cb > loB)
            visit(QUAD_CELL[1][0]);
        if (hiB > cb)
            visit(QUAD_CELL[1][1]);
    }
}

#if PRINTING_NEEDED
inline void putSplitAxis(std::ostream& out, Real lo, Real centre, Real hi)
{
    out << lo << ";" << centre << ";" << hi;
}

inline void putWholeAxis(std::ostream& out, Real lo, Real hi)
{
    out << lo << ";;" << hi;
}

constexpr const char* CHILD_INDENT = "   |";
#endif
}
}

#endif
