#ifndef KEL_E_AGENT_H
#define KEL_E_AGENT_H

#include <boost/shared_ptr.hpp>

namespace Kel
{
// The interface of an object's mind: one decision step per tick.
class Agent
{
public:
    virtual ~Agent() {}
    virtual void update() = 0;
};
}

typedef boost::shared_ptr<Kel::Agent> AgentPtr;

#endif
