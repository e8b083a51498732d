#include "kelengine/kel_e_tick.h"

#include <limits>
#include <sys/time.h>

namespace Kel
{
uint Tick::sBegin = 0;
uint Tick::sEnd = 1;
const uint Tick::MAX_TICK_TIME = 100000;
const Real Tick::SINCE_LAST_TICK = -std::numeric_limits<Real>::infinity();
const Real Tick::UP_TO_NOW = std::numeric_limits<Real>::infinity();

void Tick::setCurrent()
{
    timeval tv;
    gettimeofday(&tv, 0);
    const uint now = static_cast<uint>(tv.tv_sec) * 1000000u + static_cast<uint>(tv.tv_usec);
    setCurrent(now);
}

void Tick::setCurrent(uint now)
{
    const uint previous = sEnd;
    sEnd = now;
    // Unsigned subtraction keeps the length right when the counter wraps.
    if (now - previous > MAX_TICK_TIME)
        sBegin = now - MAX_TICK_TIME;
    else
        sBegin = previous;
}

double Tick::elapsedSince(Real when)
{
    const double wrap = 4294967296.0;
    const double ahead = static_cast<double>(MAX_TICK_TIME);
    double d = static_cast<double>(sEnd) - static_cast<double>(when);
    // Clock readings are counts modulo 2^32. Stored moments lie in the past,
    // give or take the rounding to Real (at most 128 microseconds), so the
    // difference is read in [-ahead, 2^32 - ahead). A window centred on zero
    // would read a pause of more than about 36 minutes as negative time.
    if (d < -ahead)
        d += wrap;
    else if (d >= wrap - ahead)
        d -= wrap;
    return d;
}

void Tick::reset()
{
    sBegin = 0;
    sEnd = 1;
}
}
