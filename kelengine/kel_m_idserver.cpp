#include "kelengine/kel_m_idserver.h"

namespace Kel
{
IdServer* IdServer::sS = 0;

IdServer::IdServer() : mCurrent(0) {}

void IdServer::init()
{
    sS = new IdServer();
}

void IdServer::destroy()
{
    // The pointer keeps its value; nothing reaches the server afterwards.
    if (sS)
        delete sS;
}

uint IdServer::next()
{
    return ++mCurrent;
}
}
