/*
 * Seeds rand() from the clock when init builds the single instance, and maps each rand() result
 * linearly onto the span from min to max in long double.
 */
#include "kelengine/kel_m_random.h"

#include <cstdlib>
#include <ctime>

#include "settings.h"

namespace Kel
{
Random* Random::sR = 0;

Random::Random()
{
    srand(time(0));
#if SETTING_DEBUG
    SETTING_DEBUG_OUT << RAND_MAX << std::endl;
#endif
}

void Random::init()
{
    sR = new Random();
}

void Random::destroy()
{
    delete sR;
}

long double Random::scaleDraw(long double r, Real min, Real max)
{
    const Real twoToThe31 = 2147483648.0f;
    // r = 1073741824 with min 0 and max 10 gives 0 + 0.5 times 10 = 5.
    return min + (r / twoToThe31) * (static_cast<long double>(max) - min);
}

long double Random::generateExact(Real min, Real max)
{
    return scaleDraw(rand(), min, max);
}

Real Random::generate(Real min, Real max)
{
    return static_cast<Real>(generateExact(min, max));
}
}
