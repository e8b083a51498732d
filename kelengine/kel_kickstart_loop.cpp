/*
 * Runs the per-tick passes over the World registry in a fixed order. State updates and the pathing
 * grid come first, then the frame, then senses are cleared and refilled, and agents decide last.
 */
#include "kelengine/kel_kickstart_loop.h"

#include "kelengine/kel_e.h"
#include "kelengine/kel_e_agent.h"
#include "kelengine/kel_e_object.h"
#include "kelengine/kel_e_object_extensions.h"
#include "kelengine/kel_e_tick.h"
#include "kelengine/kel_g.h"

namespace Kel
{
void updatePass()
{
    const World* world = World::get();
    for (World::EntityMap::const_iterator i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
        i->second->updateState();
}

void clearingPass()
{
    const World* world = World::get();
    for (World::EntityMap::const_iterator i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
    {
        ExtensionSensitive* senses = i->second->getExtSenses();
        if (senses)
            senses->clearSenses();
    }
}

void agentPass()
{
    const World* world = World::get();
    for (World::EntityMap::const_iterator i = world->getIteratorBegin(); i != world->getIteratorEnd(); ++i)
    {
        ExtensionSmart* smart = i->second->getExtSmart();
        if (smart)
        {
            // The copy keeps the agent alive while it decides.
            AgentPtr agent = smart->getAgent();
            agent->update();
        }
    }
}

void runTickPasses(FrameDrawing drawing)
{
    updatePass();
    // Rebuilt after every updateState, so the grid reflects this tick's states.
    World::get()->updatePathingMap();
    if (drawing == FrameDrawing::Draw)
        Kel3dEngine::get()->render();
    // Senses are cleared after the frame is drawn and just before updateSenses refills them.
    clearingPass();
    World::get()->updateSenses();
    agentPass();
}

void simulateTick(uint now)
{
    // The clock is set to the given time, where the program's loop calls setCurrent with no
    // argument.
    Tick::setCurrent(now);
    runTickPasses(FrameDrawing::Skip);
}
}
