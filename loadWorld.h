#ifndef LOADWORLD_H
#define LOADWORLD_H
// The scenario set-up; each program supplies its own.

namespace Kel
{
// Creates the scenario's entities, beginning with the common prelude, and
// hands them to the world.
void loadWorld();
}

#endif
