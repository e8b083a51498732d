#ifndef KEL_E_TICK_H
#define KEL_E_TICK_H

#include "classes.h"

namespace Kel
{
// The frame clock: the current tick's bounds as unsigned 32-bit microsecond
// counts of the system clock, which wrap modulo 2^32.
class Tick
{
public:
    // Starts a new tick that ends now (read with gettimeofday).
    static void setCurrent();
    // The same with a given reading of the clock; the seam that tests use.
    static void setCurrent(uint now);

    static uint begin() { return sBegin; }
    static uint end() { return sEnd; }

    // Microseconds elapsed from `earlier` to `later`, both readings of the
    // clock, correct across its wrap at 2^32.
    static uint elapsed(uint earlier, uint later) { return later - earlier; }

    // Microseconds from a moment held as Real (a tick end stored in a
    // property or member) to the current tick end, exact in double precision.
    // Across the clock's wrap the result is what it would be without the wrap.
    // Readings are taken as up to 2^32 - MAX_TICK_TIME microseconds in the
    // past, so a long pause still reads as time passed; a moment that lies
    // ahead of the tick end by at most MAX_TICK_TIME (a tick end rounded up
    // when it was stored as Real) reads as a small negative number.
    static double elapsedSince(Real when);

    // Puts the clock back to its start values (0 and 1); for tests.
    static void reset();

    static const uint MAX_TICK_TIME;
    static const Real SINCE_LAST_TICK;
    static const Real UP_TO_NOW;

private:
    Tick();
    static uint sBegin;
    static uint sEnd;
};
}

#endif
