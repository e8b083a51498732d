#ifndef SETTINGS_H
#define SETTINGS_H
// Compile-time switches of the testbed.

#include <iostream>

// 1 turns the debug lines on (creation and destruction of objects, property
// look-ups, blows, the pathing grid, the camera, the largest random value).
// The build passes it on the command line; it changes class layouts, so code
// built with it on is only ever linked with code built with it on.
#ifndef SETTING_DEBUG
#define SETTING_DEBUG 0
#endif

// 1 keeps the debug printers in the build without the debug lines.
#ifndef SETTING_PRINTABLE
#define SETTING_PRINTABLE 0
#endif

#if SETTING_PRINTABLE || SETTING_DEBUG
#define PRINTING_NEEDED 1
#else
#define PRINTING_NEEDED 0
#endif

// The stream of the debug lines.
#define SETTING_DEBUG_OUT std::cout

#endif
