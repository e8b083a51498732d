#ifndef KEL_M_TRIPLET_H
#define KEL_M_TRIPLET_H

namespace Kel
{
// A plain record of three values; equal when all three are equal.
template <typename T1, typename T2, typename T3>
class Triplet
{
public:
    Triplet() : first(), second(), third() {}
    Triplet(const T1& a, const T2& b, const T3& c) : first(a), second(b), third(c) {}

    bool operator==(const Triplet& o) const
    {
        return first == o.first && second == o.second && third == o.third;
    }
    bool operator!=(const Triplet& o) const { return !(*this == o); }

    T1 first;
    T2 second;
    T3 third;
};
}

#endif
