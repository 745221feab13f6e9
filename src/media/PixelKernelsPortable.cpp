// The portable vector path of the pixel routines: the loops of
// PixelKernelLoops.h in 16-byte vectors, which every x86-64 processor runs
// (SSE2) and other processors map to their own vector units.
#define QO_VECTOR_BYTES 16
#define QO_KERNEL_TABLE kPortablePixelKernels
#include "media/PixelKernelLoops.h"
// The loops' parameters end with this unit: a unit compiled after it in the
// same translation unit must not see them.
#undef QO_VECTOR_BYTES
#undef QO_KERNEL_TABLE
