#pragma once
// The inner loops of the pixel routines (blits, the light blend, sprite
// spans, glyph rows), once per vector path (core/VectorPaths.h): the plain
// loops one pixel at a time (PixelKernelsPlain.cpp, the reference), the
// portable ones many pixels at a time in the compiler's vector types
// (PixelKernelsPortable.cpp), the AVX2 ones (PixelKernelsAvx2.cpp, built
// with -mavx2 on x86-64) and the AVX-512 ones (PixelKernelsAvx512.cpp). The
// last three share one source,
// PixelKernelLoops.h, compiled once per vector width. The routines of
// Blit16, SpriteStrip and Tqo_Chinese clip and check their arguments, then
// hand a job to the table of the path in use; a job never reaches outside
// the pixels it names.
//
// Only plain types here: the AVX2 and AVX-512 units include this header, and anything
// inline it compiled could be taken for the other units' copy.
#include <cstdint>

// The fuzz build's coverage tracing left out of a pixel loop: every pass
// through it is the same straight code, so its compares tell a fuzzer
// nothing, yet traced they cost more than the work (a grid line is a traced
// compare a pixel; a row copy, the traced checks of its pointers). The
// sanitizers' checks stay.
#if defined(__clang__)
#define QO_UNTRACED_PIXEL_LOOP __attribute__((no_sanitize("coverage")))
#else
#define QO_UNTRACED_PIXEL_LOOP
#endif

// Per-pixel operations of BlitRowsJob, in the order of BlitOp (Blit16.h).
enum : uint8_t {
  kRowCopy,
  kRowAdd,
  kRowTint,
  kRowBlend,
  kRowScale,
  kRowMax,
  kRowMaxDoubled,
  kRowChecker,
};

// `height` rows of `width` pixels: source row y to target row y through
// the operation; keyed: a source pixel equal to `key` leaves the target
// pixel. `param` is the tint colour, the opacity (0..256) or the level
// (0..256). `parity` is the target's x + y of the first pixel (the
// checker writes where the target's x + y is even).
struct BlitRowsJob {
  uint16_t* dst;
  const uint16_t* src;
  int32_t dstPitch;
  int32_t srcPitch;
  int32_t width;
  int32_t height;
  int32_t parity;
  uint16_t key;
  uint16_t param;
  uint8_t op;
  bool keyed;
};

// The light blend of `rows` rows of 800 pixels (Blit16.h BlendLightRows565).
struct LightRowsJob {
  const uint16_t* source;  // pitch 800
  uint16_t* dest;
  const uint16_t* light;  // pitch 800
  int32_t destPitch;
  int32_t rows;
  uint16_t lightColour;  // RGB565
  bool rgb555;           // write 5-5-5 pixels
};

// Opaque pixels [x, x + count) of one sprite frame row; their colours (or
// palette indexes) are entries pixel.. of the strip's pixel arrays.
struct SpriteSpan {
  uint16_t x;
  uint16_t count;
  uint32_t pixel;
};

// Sprite span operations, in the order of SpriteOp (SpriteStrip.h).
enum : uint8_t { kSpanCopy, kSpanChecker, kSpanBlend, kSpanShadow };

// `rows` visible rows of a sprite frame: row r lands on target row
// `target + r * pitch`, frame column c on target column left + c, and only
// columns clipLeft..clipRight - 1 are drawn. Row r's spans are
// spans[rowSpans[r]] up to spans[rowSpans[r + 1]]. Each pixel's colour is
// colours[pixel] when `colours` is set, else palette[indexes[pixel]].
// `parity` is the target y of the first row (the checker writes where x +
// y is even).
struct SpanRowsJob {
  uint16_t* target;
  const uint32_t* rowSpans;
  const SpriteSpan* spans;
  const uint16_t* colours;
  const uint8_t* indexes;
  const uint16_t* palette;
  int32_t pitch;
  int32_t rows;
  int32_t left;
  int32_t clipLeft;
  int32_t clipRight;
  int32_t parity;
  uint16_t opacity;  // 0..256, the blend
  uint8_t op;
};

// Glyph rows: column c (0..31) of glyph row r is target pixel
// row[r * pitch + left + c]. Where bit c of edge[r] is set it takes
// `edgeColour` (the outline or shadow; no edge when `edge` is null), then
// where bit c of masks[r] is set `colour`; only the columns whose bit is set
// in `inside` (those inside the target) are touched. No mask has a bit at
// `columns` or above.
struct GlyphRowsJob {
  uint16_t* row;  // the first row's start
  const uint32_t* masks;
  const uint32_t* edge;
  int32_t pitch;
  int32_t rows;
  int32_t left;
  int32_t columns;
  uint32_t inside;
  uint16_t colour;
  uint16_t edgeColour;
};

struct PixelKernelTable {
  void (*blitRows)(const BlitRowsJob& job);
  void (*lightRows)(const LightRowsJob& job);
  void (*spanRows)(const SpanRowsJob& job);
  void (*glyphRows)(const GlyphRowsJob& job);
};

extern const PixelKernelTable kPlainPixelKernels;
extern const PixelKernelTable kPortablePixelKernels;
// Null when the build has no AVX2 path.
extern const PixelKernelTable* const kAvx2PixelKernels;
// Null when the build has no AVX-512 path.
extern const PixelKernelTable* const kAvx512PixelKernels;

// The table of the path in use (ActiveVectorPath).
const PixelKernelTable& PixelKernels();
