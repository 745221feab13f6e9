// The AVX2 path of the pixel routines: the loops of PixelKernelLoops.h in
// 32-byte vectors. This unit is built with -mavx2 on x86-64 and used only on
// processors that report AVX2 (core/VectorPaths.h); other builds have no
// AVX2 path.
#include "media/PixelKernels.h"

#if defined(__AVX2__)
#define QO_VECTOR_BYTES 32
#define QO_KERNEL_TABLE kAvx2PixelKernelTable
#include "media/PixelKernelLoops.h"
const PixelKernelTable* const kAvx2PixelKernels = &kAvx2PixelKernelTable;
#else
const PixelKernelTable* const kAvx2PixelKernels = nullptr;
#endif
