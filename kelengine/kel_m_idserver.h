#ifndef KEL_M_IDSERVER_H
#define KEL_M_IDSERVER_H

#include "classes.h"

namespace Kel
{
// Hands out percept identifiers from 1 on; never reuses one.
class IdServer
{
public:
    static void init();
    static IdServer* get() { return sS; }
    static void destroy();

    uint next();

private:
    IdServer();
    uint mCurrent;
    static IdServer* sS;
};
}

#endif
