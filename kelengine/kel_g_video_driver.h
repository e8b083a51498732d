#ifndef KEL_G_VIDEO_DRIVER_H
#define KEL_G_VIDEO_DRIVER_H

#include <cstdlib>

namespace Kel
{
// With no driver named, SDL 1.2 tries its drivers in turn: without an X display it falls
// through to a text-terminal driver that writes escape codes to the console and offers no
// OpenGL, so the run fails later with a message that hides the cause. Naming X11 makes a
// missing or unusable display fail at once, with SDL's own error. A driver the user names
// (a non-empty SDL_VIDEODRIVER) is kept.
inline void chooseVideoDriver()
{
    const char* named = std::getenv("SDL_VIDEODRIVER");
    if (!named || !*named)
        setenv("SDL_VIDEODRIVER", "x11", 1);
}
}

#endif
