#ifndef KEL_M_RANDOM_H
#define KEL_M_RANDOM_H

#include "classes.h"

namespace Kel
{
// Uniform random numbers from the standard generator, which it seeds.
class Random
{
public:
    static void init();
    static Random* get() { return sR; }
    static void destroy();

    // min plus rand() / 2^31 times (max - min): in [min, max) before any
    // rounding to Real.
    Real generate(Real min, Real max);
    // The same draw before rounding; callers that truncate use it.
    static long double generateExact(Real min, Real max);
    // The scaling of one given rand() result r, in extended precision.
    static long double scaleDraw(long double r, Real min, Real max);

private:
    Random();
    static Random* sR;
};
}

#endif
