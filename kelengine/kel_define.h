#ifndef KEL_DEFINE_H
#define KEL_DEFINE_H
// World and grid sizes and SDL start flags.

#include <SDL/SDL.h>

#define WORLD_SIZE_X 400
#define WORLD_SIZE_Y 400
#define WORLD_SIZE_Z 10

#define PATHFINDER_RES_X 15
#define PATHFINDER_RES_Y 15
#define PATHFINDER_RES_Z 1

// SDL is started with the timer alone; the 3D engine starts video itself.
#define KEL_D_SDL_INIT SDL_INIT_TIMER
#define KEL_G_D_SDL_VIDEO_FLAGS (SDL_OPENGL | SDL_HWPALETTE)

// Defined for completeness; the window gets no caption.
#define KEL_G_D_TITLE "Kel"
#define KEL_G_I_VERSION 0.01

#endif
