#ifndef KEL_E_SIMULATION_H
#define KEL_E_SIMULATION_H
// The simulation passes of one unpaused tick, shared by the program's frame
// loop, the tests and the benchmarks. Each pass walks the registry afresh in
// ascending key order and compares with its end at every step, so an object
// may take other objects out of the world during a pass.

#include "classes.h"

namespace Kel
{
// updateState on every registered object.
void updatePass();
// clearSenses on every object with a sensitive face.
void clearingPass();
// One decision step of the agent of every object with a smart face.
void agentPass();
// One tick without drawing: the clock, the update pass, the pathing grid, the
// clearing pass, the senses and the agent pass, in that order.
void simulateTick(uint now);
}

#endif
