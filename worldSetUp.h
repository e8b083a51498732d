#ifndef WORLDSETUP_H
#define WORLDSETUP_H
// The furniture every scenario starts with, and the console line around a
// scenario's set-up. A scenario's loadWorld is: beginWorldSetUp(), its own
// objects, endWorldSetUp().

namespace Kel
{
// Opens the "loading world... " line and builds the axis markers, the path
// display, the five walls and the random walker.
void beginWorldSetUp();
// Closes the line with " ...done".
void endWorldSetUp();
}

#endif
