#ifndef KEL_KICKSTART_LOOP_H
#define KEL_KICKSTART_LOOP_H
// The passes of one unpaused tick of the frame loop. The program's loop and the
// headless tick of the tests and benchmarks run the same routine, so both see
// the passes in the same order; only the drawing of the frame differs. Each pass
// walks the registry afresh in ascending key order and compares with its end at
// every step, so an object may take other objects out of the world during a pass.

#include "classes.h"

namespace Kel
{
// updateState on every registered object.
void updatePass();
// clearSenses on every object with a sensitive face.
void clearingPass();
// One decision step of the agent of every object with a smart face.
void agentPass();

enum class FrameDrawing
{
    Draw,
    Skip
};

// Everything a tick does once the clock is set: the update pass, the pathing
// grid, the frame (unless skipped), the clearing pass, the senses and the agent pass.
void runTickPasses(FrameDrawing drawing);
// A headless tick ending at `now`: the clock, then the passes without drawing.
void simulateTick(uint now);
}

#endif
