#include "media/Blit16.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// The loops below are written lane by lane on 16-bit values so that the
// compiler turns them into vector code; every channel result fits 16 bits.
// On x86-64 the routines that hold them are built twice, for AVX2 and for
// the baseline, and the loader picks the one the processor runs.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QO_VECTOR_CLONES
#endif

namespace {

inline uint16_t Red(uint16_t p) { return p >> 11; }
inline uint16_t Green(uint16_t p) { return (p >> 5) & 63; }
inline uint16_t Blue(uint16_t p) { return p & 31; }
inline uint16_t Pack(uint16_t r, uint16_t g, uint16_t b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }
inline uint16_t Min16(uint16_t a, uint16_t b) { return a < b ? a : b; }

inline uint16_t AddSat(uint16_t a, uint16_t b) {
  return Pack(Min16(Red(a) + Red(b), 31), Min16(Green(a) + Green(b), 63), Min16(Blue(a) + Blue(b), 31));
}

struct OpCopy {
  uint16_t operator()(uint16_t s, uint16_t) const { return s; }
};
struct OpAdd {
  uint16_t operator()(uint16_t s, uint16_t d) const { return AddSat(s, d); }
};
struct OpTint {
  uint16_t colour;
  uint16_t operator()(uint16_t s, uint16_t) const { return AddSat(s, colour); }
};
struct OpBlend {
  uint16_t a;  // 0..256
  uint16_t operator()(uint16_t s, uint16_t d) const { return Blend565(s, d, a); }
};
struct OpScale {
  uint16_t level;  // 0..256
  uint16_t operator()(uint16_t s, uint16_t) const { return Scale565(s, level); }
};
struct OpMax {
  uint16_t operator()(uint16_t s, uint16_t d) const { return s > d ? s : d; }
};
struct OpMaxDoubled {
  uint16_t operator()(uint16_t s, uint16_t d) const {
    uint16_t twice = s > 0x7FFF ? uint16_t(0xFFFF) : static_cast<uint16_t>(s << 1);
    return twice > d ? twice : d;
  }
};

struct Block {
  uint16_t* dst;
  int dstPitch;
  const uint16_t* src;
  int srcPitch;
  int width;
  int height;
};

template <bool Keyed, class Op>
[[gnu::always_inline]] inline void RunRows(const Block& b, uint16_t key, Op op) {
  uint16_t* dst = b.dst;
  const uint16_t* src = b.src;
  for (int y = 0; y < b.height; ++y, dst += b.dstPitch, src += b.srcPitch) {
    uint16_t* __restrict d = dst;
    const uint16_t* __restrict s = src;
    for (int x = 0; x < b.width; ++x) {
      const uint16_t sv = s[x];
      const uint16_t dv = d[x];
      const uint16_t r = op(sv, dv);
      d[x] = Keyed && sv == key ? dv : r;
    }
  }
}

template <class Op>
[[gnu::always_inline]] inline void Run(const Block& b, const BlitMode& m, Op op) {
  if (m.keyed) RunRows<true>(b, m.key, op);
  else RunRows<false>(b, m.key, op);
}

void RunChecker(const Block& b, const BlitMode& m, int x0, int y0) {
  for (int y = 0; y < b.height; ++y) {
    uint16_t* d = b.dst + static_cast<ptrdiff_t>(y) * b.dstPitch;
    const uint16_t* s = b.src + static_cast<ptrdiff_t>(y) * b.srcPitch;
    for (int x = (x0 + y0 + y) & 1; x < b.width; x += 2)
      if (!m.keyed || s[x] != m.key) d[x] = s[x];
  }
}

}  // namespace

uint16_t AddSaturate565(uint16_t a, uint16_t b) { return AddSat(a, b); }

bool ClipBlit(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight, TRect& src, int& x, int& y) {
  int64_t left = src.Left, top = src.Top, right = src.Right, bottom = src.Bottom;
  int64_t dx = x, dy = y;
  if (right <= left || bottom <= top) return false;
  // Inside the source.
  if (left < 0) {
    dx -= left;
    left = 0;
  }
  if (top < 0) {
    dy -= top;
    top = 0;
  }
  right = std::min<int64_t>(right, sourceWidth);
  bottom = std::min<int64_t>(bottom, sourceHeight);
  // Inside the target.
  if (dx < 0) {
    left -= dx;
    dx = 0;
  }
  if (dy < 0) {
    top -= dy;
    dy = 0;
  }
  right = std::min<int64_t>(right, left + (targetWidth - dx));
  bottom = std::min<int64_t>(bottom, top + (targetHeight - dy));
  if (right <= left || bottom <= top) return false;
  src = TRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
              static_cast<int32_t>(bottom)};
  x = static_cast<int>(dx);
  y = static_cast<int>(dy);
  return true;
}

QO_VECTOR_CLONES TRect BlitRect(const Surface16& target, int x, int y, const Surface16& source, TRect src, const BlitMode& mode) {
  if (!target.pixels || !source.pixels) return {};
  if (!ClipBlit(target.width, target.height, source.width, source.height, src, x, y)) return {};
  Block b{target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + x, target.pitch,
          source.pixels + static_cast<ptrdiff_t>(src.Top) * source.pitch + src.Left, source.pitch,
          src.Width(), src.Height()};
  switch (mode.op) {
    case BlitOp::Copy:
      if (mode.keyed) {
        RunRows<true>(b, mode.key, OpCopy{});
      } else {
        for (int r = 0; r < b.height; ++r)
          std::memmove(b.dst + static_cast<ptrdiff_t>(r) * b.dstPitch, b.src + static_cast<ptrdiff_t>(r) * b.srcPitch,
                       static_cast<size_t>(b.width) * 2);
      }
      break;
    case BlitOp::Add: Run(b, mode, OpAdd{}); break;
    case BlitOp::Tint: Run(b, mode, OpTint{static_cast<uint16_t>(mode.param)}); break;
    case BlitOp::Blend:
      Run(b, mode, OpBlend{static_cast<uint16_t>(std::clamp(mode.param, 0, 256))});
      break;
    case BlitOp::Scale:
      Run(b, mode, OpScale{static_cast<uint16_t>(std::clamp(mode.param, 0, 256))});
      break;
    case BlitOp::Max: Run(b, mode, OpMax{}); break;
    case BlitOp::MaxDoubled: Run(b, mode, OpMaxDoubled{}); break;
    case BlitOp::Checker: RunChecker(b, mode, x, y); break;
  }
  return TRect{x, y, x + src.Width(), y + src.Height()};
}

void FillRect16(const Surface16& target, const TRect& rect, uint16_t colour) {
  if (!target.pixels) return;
  int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
  int right = std::min(rect.Right, target.width), bottom = std::min(rect.Bottom, target.height);
  for (int y = top; y < bottom; ++y)
    std::fill(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + left,
              target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + std::max(left, right), colour);
}

void FillBuffer16(uint16_t* buffer, uint16_t value, int rows) {
  if (!buffer || rows <= 0) return;
  std::fill_n(buffer, static_cast<size_t>(rows) * kFrameWidth, value);
}

void FillBufferDizzy(uint16_t* buffer, uint16_t level, int rows) {
  if (!buffer || rows <= 0) return;
  // One row of the pattern with three values to spare: row y starts y mod 4
  // values into it.
  uint16_t pattern[kFrameWidth + 3];
  const uint16_t half = level / 2;
  for (int i = 0; i < kFrameWidth + 3; ++i) pattern[i] = (i & 3) < 2 ? level : half;
  for (int y = 0; y < rows; ++y)
    std::memcpy(buffer + static_cast<ptrdiff_t>(y) * kFrameWidth, pattern + (y & 3), sizeof(uint16_t) * kFrameWidth);
}

namespace {

// channel x light / 64 as (channel << 10) x light >> 16, a high-half product
// of two 16-bit values; exact for every light level.
inline uint16_t Lit(uint16_t channel, uint16_t light) {
  return static_cast<uint16_t>((static_cast<uint32_t>(static_cast<uint16_t>(channel << 10)) * light) >> 16);
}

template <bool Rgb555>
QO_VECTOR_CLONES void BlendLightRows(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                    uint16_t lightColour, int rows) {
  if (!source || !dest || !lightMap || rows <= 0) return;
  const uint16_t lr = Red(lightColour), lg = Green(lightColour), lb = Blue(lightColour);
  for (int y = 0; y < rows; ++y) {
    const uint16_t* __restrict s = source + static_cast<ptrdiff_t>(y) * kFrameWidth;
    const uint16_t* __restrict l = lightMap + static_cast<ptrdiff_t>(y) * kFrameWidth;
    uint16_t* __restrict d = dest + static_cast<ptrdiff_t>(y) * destPitch;
    for (int x = 0; x < kFrameWidth; ++x) {
      const uint16_t p = s[x], light = l[x];
      const uint16_t r = Min16(static_cast<uint16_t>(Lit(Red(p), light) + lr), 31);
      const uint16_t g = Min16(static_cast<uint16_t>(Lit(Green(p), light) + lg), 63);
      const uint16_t b = Min16(static_cast<uint16_t>(Lit(Blue(p), light) + lb), 31);
      d[x] = Rgb555 ? static_cast<uint16_t>(r << 10 | (g >> 1) << 5 | b) : Pack(r, g, b);
    }
  }
}

}  // namespace

void BlendLightRows565(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows) {
  BlendLightRows<false>(source, dest, destPitch, lightMap, lightColour, rows);
}

void BlendLightRows555(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows) {
  BlendLightRows<true>(source, dest, destPitch, lightMap, lightColour, rows);
}

void AddRect16Keyed(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y, uint16_t key) {
  BlitRect(dest, x, y, source, rect, BlitMode{BlitOp::Add, true, key, 0});
}

void CopyRect16Keyed(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y, uint16_t key) {
  BlitRect(dest, x, y, source, rect, BlitMode{BlitOp::Copy, true, key, 0});
}

void MaxRect16(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y) {
  BlitRect(dest, x, y, source, rect, BlitMode{BlitOp::Max, false, 0, 0});
}

void MaxRect16Doubled(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y) {
  BlitRect(dest, x, y, source, rect, BlitMode{BlitOp::MaxDoubled, false, 0, 0});
}
