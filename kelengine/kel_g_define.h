#ifndef KEL_G_DEFINE_H
#define KEL_G_DEFINE_H
// Window and buffer settings of the 3D engine.

namespace Kel
{
typedef unsigned short ushort;
typedef unsigned char uchar;

const ushort KEL_G_D_SCREEN_WIDTH = 1200;
const ushort KEL_G_D_SCREEN_HEIGHT = 1200;
const uchar KEL_G_D_DOUBLE_BUFFER = 1;
const uchar KEL_G_D_COLOUR_BITS = 24;
// The accumulation buffer's alpha, not the colour buffer's.
const uchar KEL_G_D_ALPHA_BITS = 8;
const uchar KEL_G_D_DEPTH_BITS = 24;
// Not passed to SDL: no stencil size is requested.
const uchar KEL_G_D_STENCIL_BUFFER = 0;
const uchar KEL_G_D_ACCUMULATION_RED = 0;
const uchar KEL_G_D_ACCUMULATION_GREEN = 0;
const uchar KEL_G_D_ACCUMULATION_BLUE = 0;
}

#endif
