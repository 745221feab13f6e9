// The AVX-512 path of the pixel routines: the loops of PixelKernelLoops.h in
// 64-byte vectors, the ends of rows and the glyph bits taken as masks of
// lanes. This unit is built with AVX-512 F, BW and VL on x86-64 and used
// only on processors that report them (core/VectorPaths.h); other builds
// have no AVX-512 path.
#include "media/PixelKernels.h"

#if defined(__AVX512F__) && defined(__AVX512BW__) && defined(__AVX512VL__)
#define QO_VECTOR_BYTES 64
#define QO_KERNEL_TABLE kAvx512PixelKernelTable
#include "media/PixelKernelLoops.h"
const PixelKernelTable* const kAvx512PixelKernels = &kAvx512PixelKernelTable;
#else
const PixelKernelTable* const kAvx512PixelKernels = nullptr;
#endif
