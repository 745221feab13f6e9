// The plain loops, one pixel at a time: the reference every vector path is
// compared with, and the dispatch to the path in use.
#include <bit>
#include <cstddef>
#include <cstring>

#include "core/VectorPaths.h"
#include "media/Blit16.h"
#include "media/PixelKernels.h"

namespace {

inline uint16_t PixelKernelsPlainRed(uint16_t p) { return p >> 11; }
inline uint16_t PixelKernelsPlainGreen(uint16_t p) { return (p >> 5) & 63; }
inline uint16_t PixelKernelsPlainBlue(uint16_t p) { return p & 31; }
inline uint16_t PixelKernelsPlainPack(uint16_t r, uint16_t g, uint16_t b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }
inline uint16_t PixelKernelsPlainMin16(uint16_t a, uint16_t b) { return a < b ? a : b; }

struct PlainOpCopy {
  uint16_t operator()(uint16_t s, uint16_t) const { return s; }
};
struct PlainOpAdd {
  uint16_t operator()(uint16_t s, uint16_t d) const { return AddSaturate565(s, d); }
};
struct PlainOpTint {
  uint16_t colour;
  uint16_t operator()(uint16_t s, uint16_t) const { return AddSaturate565(s, colour); }
};
struct PlainOpBlend {
  uint16_t a;  // 0..256
  uint16_t operator()(uint16_t s, uint16_t d) const { return Blend565(s, d, a); }
};
struct PlainOpScale {
  uint16_t level;  // 0..256
  uint16_t operator()(uint16_t s, uint16_t) const { return Scale565(s, level); }
};
struct PlainOpMax {
  uint16_t operator()(uint16_t s, uint16_t d) const { return s > d ? s : d; }
};
struct PlainOpMaxDoubled {
  uint16_t operator()(uint16_t s, uint16_t d) const {
    uint16_t twice = s > 0x7FFF ? uint16_t(0xFFFF) : static_cast<uint16_t>(s << 1);
    return twice > d ? twice : d;
  }
};

template <class Op>
void PlainRows(const BlitRowsJob& j, Op op) {
  for (int y = 0; y < j.height; ++y) {
    uint16_t* d = j.dst + static_cast<ptrdiff_t>(y) * j.dstPitch;
    const uint16_t* s = j.src + static_cast<ptrdiff_t>(y) * j.srcPitch;
    for (int x = 0; x < j.width; ++x)
      if (!j.keyed || s[x] != j.key) d[x] = op(s[x], d[x]);
  }
}

void PlainBlitRows(const BlitRowsJob& j) {
  switch (j.op) {
    case kRowCopy:
      if (!j.keyed) {
        for (int y = 0; y < j.height; ++y)
          std::memmove(j.dst + static_cast<ptrdiff_t>(y) * j.dstPitch, j.src + static_cast<ptrdiff_t>(y) * j.srcPitch,
                       static_cast<size_t>(j.width) * 2);
        return;
      }
      return PlainRows(j, PlainOpCopy{});
    case kRowAdd: return PlainRows(j, PlainOpAdd{});
    case kRowTint: return PlainRows(j, PlainOpTint{j.param});
    case kRowBlend: return PlainRows(j, PlainOpBlend{j.param});
    case kRowScale: return PlainRows(j, PlainOpScale{j.param});
    case kRowMax: return PlainRows(j, PlainOpMax{});
    case kRowMaxDoubled: return PlainRows(j, PlainOpMaxDoubled{});
    case kRowChecker:
      for (int y = 0; y < j.height; ++y) {
        uint16_t* d = j.dst + static_cast<ptrdiff_t>(y) * j.dstPitch;
        const uint16_t* s = j.src + static_cast<ptrdiff_t>(y) * j.srcPitch;
        for (int x = (j.parity + y) & 1; x < j.width; x += 2)
          if (!j.keyed || s[x] != j.key) d[x] = s[x];
      }
      return;
    default: return;
  }
}

// channel x light / 64 as (channel << 10) x light >> 16, a high-half product
// of two 16-bit values; exact for every light level.
inline uint16_t PlainLit(uint16_t channel, uint16_t light) {
  return static_cast<uint16_t>((static_cast<uint32_t>(static_cast<uint16_t>(channel << 10)) * light) >> 16);
}

void PlainLightRows(const LightRowsJob& j) {
  const uint16_t lr = PixelKernelsPlainRed(j.lightColour), lg = PixelKernelsPlainGreen(j.lightColour), lb = PixelKernelsPlainBlue(j.lightColour);
  for (int y = 0; y < j.rows; ++y) {
    const uint16_t* s = j.source + static_cast<ptrdiff_t>(y) * kFrameWidth;
    const uint16_t* l = j.light + static_cast<ptrdiff_t>(y) * kFrameWidth;
    uint16_t* d = j.dest + static_cast<ptrdiff_t>(y) * j.destPitch;
    for (int x = 0; x < kFrameWidth; ++x) {
      const uint16_t p = s[x], light = l[x];
      const uint16_t r = PixelKernelsPlainMin16(static_cast<uint16_t>(PlainLit(PixelKernelsPlainRed(p), light) + lr), 31);
      const uint16_t g = PixelKernelsPlainMin16(static_cast<uint16_t>(PlainLit(PixelKernelsPlainGreen(p), light) + lg), 63);
      const uint16_t b = PixelKernelsPlainMin16(static_cast<uint16_t>(PlainLit(PixelKernelsPlainBlue(p), light) + lb), 31);
      d[x] = j.rgb555 ? static_cast<uint16_t>(r << 10 | (g >> 1) << 5 | b) : PixelKernelsPlainPack(r, g, b);
    }
  }
}

void PlainSpanRows(const SpanRowsJob& j) {
  for (int r = 0; r < j.rows; ++r) {
    uint16_t* row = j.target + static_cast<ptrdiff_t>(r) * j.pitch;
    for (uint32_t k = j.rowSpans[r]; k < j.rowSpans[r + 1]; ++k) {
      const SpriteSpan& span = j.spans[k];
      const int x0 = j.left + span.x;
      for (int i = 0; i < span.count; ++i) {
        const int x = x0 + i;
        if (x < j.clipLeft || x >= j.clipRight) continue;
        uint16_t& d = row[x];
        if (j.op == kSpanShadow) {
          d = static_cast<uint16_t>((d >> 1) & 0x7BEF);
          continue;
        }
        const uint32_t p = span.pixel + static_cast<uint32_t>(i);
        const uint16_t colour = j.colours ? j.colours[p] : j.palette[j.indexes[p]];
        switch (j.op) {
          case kSpanCopy: d = colour; break;
          case kSpanChecker:
            if (((x + j.parity + r) & 1) == 0) d = colour;
            break;
          case kSpanBlend: d = Blend565(colour, d, j.opacity); break;
          default: break;
        }
      }
    }
  }
}

void PlainGlyphRows(const GlyphRowsJob& j) {
  for (int r = 0; r < j.rows; ++r) {
    uint16_t* line = j.row + static_cast<ptrdiff_t>(r) * j.pitch;
    if (j.edge)
      for (uint32_t bits = j.edge[r] & j.inside; bits; bits &= bits - 1)
        line[j.left + std::countr_zero(bits)] = j.edgeColour;
    for (uint32_t bits = j.masks[r] & j.inside; bits; bits &= bits - 1)
      line[j.left + std::countr_zero(bits)] = j.colour;
  }
}

}  // namespace

const PixelKernelTable kPlainPixelKernels = {PlainBlitRows, PlainLightRows, PlainSpanRows, PlainGlyphRows};

const PixelKernelTable& PixelKernels() {
  switch (ActiveVectorPath()) {
    case VectorPath::Plain: return kPlainPixelKernels;
    case VectorPath::Portable: return kPortablePixelKernels;
    case VectorPath::Avx2: return kAvx2PixelKernels ? *kAvx2PixelKernels : kPortablePixelKernels;
    case VectorPath::Avx512:
      if (kAvx512PixelKernels) return *kAvx512PixelKernels;
      return kAvx2PixelKernels ? *kAvx2PixelKernels : kPortablePixelKernels;
  }
  return kPlainPixelKernels;
}
