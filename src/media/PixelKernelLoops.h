// The vector loops of the pixel routines, written once in the compiler's
// vector types and compiled once per vector width: PixelKernelsPortable.cpp
// includes this file with QO_VECTOR_BYTES 16, PixelKernelsAvx2.cpp with 32
// (built with -mavx2), PixelKernelsAvx512.cpp with 64 (built with AVX-512
// F, BW and VL, whose masks of lanes also take the ends of rows and the
// glyph bits). It is not a header of its own: everything lands in
// the including unit's anonymous namespace, and the unit names the table
// (QO_KERNEL_TABLE). Nothing here calls an inline function of another
// header, so no copy built for AVX2 can stand in for the other units' one.
//
// Every result equals the plain loops' (PixelKernelsPlain.cpp) for every
// input: each pixel goes through 16-bit arithmetic with the same result
// (for some operations arranged differently, as their comments show), only
// many at a time; the pixels past the last whole vector of a row go through
// the same vector code on a copy. Tests compare the paths on random
// pictures.
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "media/PixelKernels.h"

#if !defined(QO_VECTOR_BYTES) || !defined(QO_KERNEL_TABLE)
#error "define QO_VECTOR_BYTES and QO_KERNEL_TABLE before including PixelKernelLoops.h"
#endif

namespace {

typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint32_t U32x8 __attribute__((vector_size(32)));
#if QO_VECTOR_BYTES >= 32
typedef uint16_t U16x16 __attribute__((vector_size(32)));
typedef uint32_t U32x16 __attribute__((vector_size(64)));
#endif
#if QO_VECTOR_BYTES == 64
typedef uint16_t U16x32 __attribute__((vector_size(64)));
typedef U16x32 VFull;
#elif QO_VECTOR_BYTES == 32
typedef U16x16 VFull;
#else
typedef U16x8 VFull;
#endif

template <class V>
constexpr int kLanes = static_cast<int>(sizeof(V) / 2);

constexpr int kFrameRow = 800;  // the pitch of the work picture and the light map

template <class V>
inline V Load(const uint16_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <class V>
inline void Store(uint16_t* p, V v) {
  std::memcpy(p, &v, sizeof v);
}
template <class V>
inline V Splat(uint16_t x) {
  return V{} + x;
}
// Lane i holds `start + i`.
template <class V>
inline V Ramp(uint16_t start) {
  V v;
  for (int i = 0; i < kLanes<V>; ++i) v[i] = static_cast<uint16_t>(start + i);
  return v;
}
// Lanes where `mask` is set take a, the others b.
template <class V, class M>
inline V Select(M mask, V a, V b) {
  return mask ? a : b;
}
// Unsigned minimum and maximum per lane (one instruction from SSE4.1 on; on
// plain SSE2 through the saturating subtraction).
template <class V>
inline V Min(V a, V b) {
#if defined(__SSE2__) && !defined(__SSE4_1__)
  if constexpr (sizeof(V) == 16) return a - (V)_mm_subs_epu16((__m128i)a, (__m128i)b);
#endif
  return a < b ? a : b;
}
template <class V>
inline V Max(V a, V b) {
#if defined(__SSE2__) && !defined(__SSE4_1__)
  if constexpr (sizeof(V) == 16) return b + (V)_mm_subs_epu16((__m128i)a, (__m128i)b);
#endif
  return a > b ? a : b;
}

// The high half of the 32-bit product of each pair of lanes.
inline U16x8 MulHigh(U16x8 a, U16x8 b) {
#if defined(__SSE2__)
  return (U16x8)_mm_mulhi_epu16((__m128i)a, (__m128i)b);
#else
  return __builtin_convertvector((__builtin_convertvector(a, U32x8) * __builtin_convertvector(b, U32x8)) >> 16, U16x8);
#endif
}
#if QO_VECTOR_BYTES >= 32
inline U16x16 MulHigh(U16x16 a, U16x16 b) { return (U16x16)_mm256_mulhi_epu16((__m256i)a, (__m256i)b); }
#endif
#if QO_VECTOR_BYTES == 64
inline U16x32 MulHigh(U16x32 a, U16x32 b) { return (U16x32)_mm512_mulhi_epu16((__m512i)a, (__m512i)b); }
#endif

// Saturating unsigned addition per lane.
template <class V>
inline V AddSaturating(V a, V b) {
#if defined(__SSE2__)
  if constexpr (sizeof(V) == 16) return (V)_mm_adds_epu16((__m128i)a, (__m128i)b);
#endif
#if QO_VECTOR_BYTES >= 32
  if constexpr (sizeof(V) == 32) return (V)_mm256_adds_epu16((__m256i)a, (__m256i)b);
#endif
#if QO_VECTOR_BYTES == 64
  if constexpr (sizeof(V) == 64) return (V)_mm512_adds_epu16((__m512i)a, (__m512i)b);
#endif
  const V sum = a + b;
  return Select(sum < a, Splat<V>(0xFFFF), sum);
}

// Each lane's low byte moved to its high byte; the high bytes must be 0.
// (A byte move of the whole register, which the processor does on its
// shuffle units instead of the one that shifts lanes.)
template <class V>
inline V ByteUp(V v) {
#if defined(__SSE2__)
  if constexpr (sizeof(V) == 16) return (V)_mm_slli_si128((__m128i)v, 1);
#endif
#if QO_VECTOR_BYTES >= 32
  if constexpr (sizeof(V) == 32) return (V)_mm256_slli_si256((__m256i)v, 1);
#endif
#if QO_VECTOR_BYTES == 64
  if constexpr (sizeof(V) == 64) return (V)_mm512_bslli_epi128((__m512i)v, 1);
#endif
  return v << 8;
}

// floor((a + b + 1) / 2) per lane, unsigned.
template <class V>
inline V Average(V a, V b) {
#if defined(__SSE2__)
  if constexpr (sizeof(V) == 16) return (V)_mm_avg_epu16((__m128i)a, (__m128i)b);
#endif
#if QO_VECTOR_BYTES >= 32
  if constexpr (sizeof(V) == 32) return (V)_mm256_avg_epu16((__m256i)a, (__m256i)b);
#endif
#if QO_VECTOR_BYTES == 64
  if constexpr (sizeof(V) == 64) return (V)_mm512_avg_epu16((__m512i)a, (__m512i)b);
#endif
  return (a >> 1) + (b >> 1) + ((a | b) & 1);
}

// The high half of the signed 32-bit product of each pair of lanes (the
// product divided by 65536, rounded down).
typedef int16_t S16x8 __attribute__((vector_size(16)));
typedef int32_t S32x8 __attribute__((vector_size(32)));
inline U16x8 MulHighSigned(U16x8 a, U16x8 b) {
#if defined(__SSE2__)
  return (U16x8)_mm_mulhi_epi16((__m128i)a, (__m128i)b);
#else
  const S32x8 p = __builtin_convertvector((S16x8)a, S32x8) * __builtin_convertvector((S16x8)b, S32x8);
  return (U16x8)__builtin_convertvector(p >> 16, S16x8);
#endif
}
#if QO_VECTOR_BYTES >= 32
inline U16x16 MulHighSigned(U16x16 a, U16x16 b) { return (U16x16)_mm256_mulhi_epi16((__m256i)a, (__m256i)b); }
#endif
#if QO_VECTOR_BYTES == 64
inline U16x32 MulHighSigned(U16x32 a, U16x32 b) { return (U16x32)_mm512_mulhi_epi16((__m512i)a, (__m512i)b); }

// A vector the compiler must keep in a register: left to itself it reads
// an operand from memory again at each use, and with 64-byte vectors the
// reads are what limits a loop.
inline U16x32 InRegister(U16x32 v) {
  __asm__("" : "+v"(v));
  return v;
}

// The first n (below 32) lanes: a mask of lanes, which loads and stores
// only those (and never fault on the ones past them).
inline __mmask32 FirstLanes(int n) { return static_cast<__mmask32>((1u << n) - 1); }
inline U16x32 LoadFirst(const uint16_t* p, __mmask32 m) { return (U16x32)_mm512_maskz_loadu_epi16(m, p); }
inline void StoreFirst(uint16_t* p, __mmask32 m, U16x32 v) { _mm512_mask_storeu_epi16(p, m, (__m512i)v); }
#endif

// --- per-pixel operations (the same results as Blit16.h's) ---
//
// The channels stay where they are in the pixel wherever the arithmetic
// allows, since shifting lanes is the slowest kind of vector operation on
// some processors (one unit does it): sums saturate in place, and products
// take the high half of a product whose factors put the result's unit
// where it is needed.

// The saturating sum of two pixels, each channel by a saturating lane
// addition: a with every bit outside the channel set, plus b's channel,
// leaves the other bits set and saturates the lane (all ones, the
// channel's largest value) exactly when the channel overflows. The three
// sums, and-ed, are the pixel.
template <class V>
inline V AddSaturate(V a, V b) {
  const V r = AddSaturating<V>(a | 0x07FF, b & 0xF800);
  const V g = AddSaturating<V>(a | 0xF81F, b & 0x07E0);
  const V bl = AddSaturating<V>(a | 0xFFE0, b & 0x001F);
  return r & g & bl;
}

struct OpCopy {
  template <class V>
  V operator()(V s, V) const {
    return s;
  }
};
struct OpAdd {
  template <class V>
  V operator()(V s, V d) const {
    return AddSaturate(s, d);
  }
};
struct OpTint {
  uint16_t colour;
  template <class V>
  V operator()(V s, V) const {
    return AddSaturate(s, Splat<V>(colour));
  }
};
// d + (s - d) x opacity / 256 per channel, rounded down: each channel's
// difference times the opacity as the high half of a signed product, its
// change put in the channel's place. Every channel's result lies in its
// range, so d plus the three placed changes is the result with no carry
// or borrow between the channels.
//   red:   the difference x 1024 from the average of s's red and d's
//          inverted red, times 2 x opacity: the change x 8 (low bits
//          dropped), moved up a byte;
//   green: the difference x 128 (green's place x 4) times 64 x opacity:
//          the change x 32 (low bits dropped);
//   blue:  the difference x 4 times 64 x opacity: the change.
struct OpBlend {
  uint16_t opacity;  // 0..256
  template <class V>
  V operator()(V s, V d) const {
    const V a2 = Splat<V>(static_cast<uint16_t>(opacity * 2)), a64 = Splat<V>(static_cast<uint16_t>(opacity * 64));
    const V redDiff = Average<V>(s & 0xF800, ~d & 0xF800) - 0x7C00;
    const V red = ByteUp<V>(MulHighSigned(redDiff, a2) & 0xF8);
    V greenDiff = (s & 0x07E0) - (d & 0x07E0);
    greenDiff += greenDiff;
    greenDiff += greenDiff;
    const V green = MulHighSigned(greenDiff, a64) & 0xFFE0;
    V blueDiff = (s & 31) - (d & 31);
    blueDiff += blueDiff;
    blueDiff += blueDiff;
    const V blue = MulHighSigned(blueDiff, a64);
    return d + red + green + blue;
  }
};
// The same with a weight below 128 (any opacity but 128, one of the two
// pixels taken as the base): from + (to - from) x weight / 256, rounded
// down, is the blend of `to` over `from` at that weight, and of `from` over
// `to` at 256 minus it. A weight below 128 times 256 fits a signed lane, so
// green's and blue's differences need no scaling first.
template <bool SourceIsBase>
struct OpBlendNarrow {
  uint16_t weight;  // 0..127
  template <class V>
  V operator()(V s, V d) const {
    const V to = SourceIsBase ? d : s, from = SourceIsBase ? s : d;
    const V w2 = Splat<V>(static_cast<uint16_t>(weight * 2)), w256 = Splat<V>(static_cast<uint16_t>(weight * 256));
    const V redDiff = Average<V>(to & 0xF800, ~from & 0xF800) - 0x7C00;
    const V red = ByteUp<V>(MulHighSigned(redDiff, w2) & 0xF8);
    const V green = MulHighSigned(V((to & 0x07E0) - (from & 0x07E0)), w256) & 0xFFE0;
    const V blue = MulHighSigned(V((to & 31) - (from & 31)), w256);
    return from + red + green + blue;
  }
};
// s x level / 64 per channel, saturating: red as red x 8 in the low byte,
// moved up a byte; green in its own units, moved to its place; blue from a
// byte up, in its own units.
struct OpScale {
  uint16_t level;  // 0..256
  template <class V>
  V operator()(V s, V) const {
    const V l4 = Splat<V>(static_cast<uint16_t>(level * 4)), l32 = Splat<V>(static_cast<uint16_t>(level * 32));
    const V r = ByteUp<V>(Min<V>(MulHigh(V(s & 0xF800), l4), Splat<V>(255)) & 0xF8);
    const V g = Min<V>(MulHigh(V(s & 0x07E0), l32), Splat<V>(63)) << 5;
    const V b = Min<V>(MulHigh(ByteUp<V>(s & 31), l4), Splat<V>(31));
    return r | g | b;
  }
};
struct OpMax {
  template <class V>
  V operator()(V s, V d) const {
    return Max(s, d);
  }
};
struct OpMaxDoubled {
  template <class V>
  V operator()(V s, V d) const {
    const V twice = Select(s > Splat<V>(0x7FFF), Splat<V>(0xFFFF), V(s << 1));
    return Max(twice, d);
  }
};

// The lanes whose target x + y is even, `parity` being x + y of lane 0.
template <class V>
inline auto EvenLanes(int parity) {
  return (Ramp<V>(0) & 1) == Splat<V>(static_cast<uint16_t>(parity & 1));
}

// One vector of a row: the operation, the key test and the checker pattern.
template <bool Keyed, bool Checker, class V, class Op, class M>
inline V Apply(const Op& op, V s, V d, uint16_t key, M even) {
  V r = op(s, d);
  if (Keyed) r = Select(s == Splat<V>(key), d, r);
  if (Checker) r = Select(even, r, d);
  return r;
}

// A row of n pixels: whole vectors, (with AVX2) one half vector, then the
// rest through the half vector on a copy. Every vector starts at an even
// offset, so one pattern of even lanes serves the row. The operation comes
// by value: a copy no store can reach, so its values stay in registers.
template <bool Keyed, bool Checker, class Op>
inline void Row(uint16_t* __restrict d, const uint16_t* __restrict s, int n, const Op op, uint16_t key,
                int parity) {
  int i = 0;
  const auto even = EvenLanes<VFull>(parity);
#if QO_VECTOR_BYTES == 64
  for (; i + kLanes<VFull> <= n; i += kLanes<VFull>)
    Store(d + i, Apply<Keyed, Checker>(op, InRegister(Load<VFull>(s + i)), InRegister(Load<VFull>(d + i)), key, even));
#else
  for (; i + kLanes<VFull> <= n; i += kLanes<VFull>)
    Store(d + i, Apply<Keyed, Checker>(op, Load<VFull>(s + i), Load<VFull>(d + i), key, even));
#endif
#if QO_VECTOR_BYTES == 64
  // The rest through the lanes of one vector that it fills.
  if (i < n) {
    const __mmask32 m = FirstLanes(n - i);
    StoreFirst(d + i, m, Apply<Keyed, Checker>(op, LoadFirst(s + i, m), LoadFirst(d + i, m), key, even));
  }
  return;
#endif
  const auto even8 = EvenLanes<U16x8>(parity);
#if QO_VECTOR_BYTES == 32
  if (i + 8 <= n) {
    Store(d + i, Apply<Keyed, Checker>(op, Load<U16x8>(s + i), Load<U16x8>(d + i), key, even8));
    i += 8;
  }
#endif
  if (i < n) {
    const size_t bytes = static_cast<size_t>(n - i) * 2;
    uint16_t sb[8] = {}, db[8] = {};
    std::memcpy(sb, s + i, bytes);
    std::memcpy(db, d + i, bytes);
    Store(db, Apply<Keyed, Checker>(op, Load<U16x8>(sb), Load<U16x8>(db), key, even8));
    std::memcpy(d + i, db, bytes);
  }
}

template <bool Keyed, bool Checker, class Op>
void Rows(const BlitRowsJob& job, const Op op) {
  const BlitRowsJob j = job;  // the stores below cannot change it
  for (int y = 0; y < j.height; ++y)
    Row<Keyed, Checker>(j.dst + static_cast<ptrdiff_t>(y) * j.dstPitch, j.src + static_cast<ptrdiff_t>(y) * j.srcPitch,
                        j.width, op, j.key, j.parity + y);
}

template <class Op>
void KeyedOrNot(const BlitRowsJob& j, const Op& op) {
  if (j.keyed) Rows<true, false>(j, op);
  else Rows<false, false>(j, op);
}

// The same for an operation that leaves the target as it is where the
// source is 0 (a sum or a maximum): with the key 0 the key test changes
// nothing and is left out.
template <class Op>
void KeyedUnlessZero(const BlitRowsJob& j, const Op& op) {
  if (j.keyed && j.key != 0) Rows<true, false>(j, op);
  else Rows<false, false>(j, op);
}

// Keeps the compiler from seeing a loop of plain copies, which it would
// turn into a call of memmove: for the short runs of sprite rows the call
// costs more than the copy.
template <class V>
inline V Opaque(V v) {
#if defined(__x86_64__) || defined(__i386__)
  __asm__("" : "+x"(v));
#endif
  return v;
}

// n pixels from s to d (separate memory): whole vectors and one last vector
// that may overlap the one before; short runs in 8- and 2-byte pieces (with
// AVX-512 in one vector's first lanes). Untraced, as the loops it serves:
// its branches depend on the width alone.
QO_UNTRACED_PIXEL_LOOP inline void CopyPixels(uint16_t* __restrict d, const uint16_t* __restrict s, int n) {
  if (n >= kLanes<VFull>) {
    int i = 0;
    for (; i + kLanes<VFull> <= n; i += kLanes<VFull>) Store(d + i, Opaque(Load<VFull>(s + i)));
    if (i < n) Store(d + n - kLanes<VFull>, Load<VFull>(s + n - kLanes<VFull>));
    return;
  }
#if QO_VECTOR_BYTES == 64
  const __mmask32 m = FirstLanes(n);
  StoreFirst(d, m, LoadFirst(s, m));
  return;
#endif
#if QO_VECTOR_BYTES == 32
  if (n >= 8) {
    Store(d, Load<U16x8>(s));
    Store(d + n - 8, Load<U16x8>(s + n - 8));
    return;
  }
#endif
  if (n >= 4) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 4, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 4, &b, 8);
    return;
  }
  for (int i = 0; i < n; ++i) d[i] = s[i];
}

// Whether the source rows and the target rows share no pixel: the spans
// from each first pixel to each last one do not meet (rows going down).
inline bool Apart(const BlitRowsJob& j) {
  if (j.dstPitch < 0 || j.srcPitch < 0) return false;
  const auto dst = reinterpret_cast<uintptr_t>(j.dst), src = reinterpret_cast<uintptr_t>(j.src);
  const auto rows = static_cast<uintptr_t>(j.height - 1), width = static_cast<uintptr_t>(j.width);
  const uintptr_t dstEnd = dst + (rows * static_cast<uintptr_t>(j.dstPitch) + width) * 2;
  const uintptr_t srcEnd = src + (rows * static_cast<uintptr_t>(j.srcPitch) + width) * 2;
  return dstEnd <= src || srcEnd <= dst;
}

QO_UNTRACED_PIXEL_LOOP void VectorBlitRows(const BlitRowsJob& j) {
  switch (j.op) {
    case kRowCopy:
      if (!j.keyed) {
        if (j.width > 0 && j.height > 0 && Apart(j)) {
          // Rows of two pictures (a sheet's piece into a tile, a tile
          // into the frame): straight vector copies, with no call per row
          // (under the address checks a call of memmove checks both rows
          // through the library, which costs more than the copy).
          // The job's values held in locals: each copy could change the
          // job as far as the compiler knows, and it would read them again.
          uint16_t* d = j.dst;
          const uint16_t* s = j.src;
          const ptrdiff_t dstPitch = j.dstPitch, srcPitch = j.srcPitch;
          const int width = j.width, height = j.height;
          for (int y = 0; y < height; ++y, d += dstPitch, s += srcPitch) CopyPixels(d, s, width);
          return;
        }
        // Rows of one picture may overlap: memmove copies as if through a
        // buffer, as the plain loop does.
        for (int y = 0; y < j.height; ++y)
          std::memmove(j.dst + static_cast<ptrdiff_t>(y) * j.dstPitch, j.src + static_cast<ptrdiff_t>(y) * j.srcPitch,
                       static_cast<size_t>(j.width) * 2);
        return;
      }
      return Rows<true, false>(j, OpCopy{});
    case kRowAdd: return KeyedUnlessZero(j, OpAdd{});
    case kRowTint: return KeyedOrNot(j, OpTint{j.param});
    case kRowBlend:
      if (j.param < 128) return KeyedOrNot(j, OpBlendNarrow<false>{j.param});
      if (j.param > 128) return KeyedOrNot(j, OpBlendNarrow<true>{static_cast<uint16_t>(256 - j.param)});
      return KeyedOrNot(j, OpBlend{j.param});
    case kRowScale: return KeyedOrNot(j, OpScale{j.param});
    case kRowMax: return KeyedUnlessZero(j, OpMax{});
    case kRowMaxDoubled: return KeyedUnlessZero(j, OpMaxDoubled{});
    case kRowChecker:
      if (j.keyed) Rows<true, true>(j, OpCopy{});
      else Rows<false, true>(j, OpCopy{});
      return;
    default: return;
  }
}

// --- the light blend ---

// Each channel x light / 64 plus the light colour's channel, clamped, in
// three steps per channel and two to pack:
// - The product is a high half: red and blue are taken at the top of the
//   lane, which gives twice the result with one bit below (red x light /
//   32); green is taken at bits 10-15, which gives the result itself.
// - The light colour's channel (doubled for red and blue) is added with
//   unsigned saturation as the constant 0xFFC0 + channel (`addRed`,
//   `addGreen`, `addBlue`, made once a call): below 64 the sum keeps bits
//   6-15 set and its low six bits are the sum; from 64 on it saturates to
//   0xFFFF, whose low six bits are the clamp 63.
// - Each channel is then moved to its place (blue shifted down by one,
//   which drops the bit below and clears bit 15) with ones around it,
//   and two bitwise selections pack them: green's bits over blue's, and
//   red's bits (ones below them) over both.
// The same result as the plain loop for every pixel and light level.
template <bool Rgb555, class V>
inline V Lit(V p, V light, V addRed, V addGreen, V addBlue) {
  const V r = AddSaturating(MulHigh(V(p & 0xF800), light), addRed);         // bits 0-5: red x 2 + the bit below
  const V g = AddSaturating(MulHigh(V((p << 5) & 0xFC00), light), addGreen);  // bits 0-5: green
  const V b = AddSaturating(MulHigh(V(p << 11), light), addBlue) >> 1;        // bits 0-4: blue; 5-14 set
  if (Rgb555) {
    const V low = ((g << 4) & 0x03E0) | (b & 0xFC1F);  // green's five high bits over blue
    return low & ((r << 9) | 0x03FF);
  }
  const V low = (g << 5) | (b & 0x001F);
  return low & ((r << 10) | 0x07FF);
}

#if QO_VECTOR_BYTES == 64
// n pixels, the stores aligned to whole cache lines (a 64-byte store that
// spans two lines costs twice): the first lanes up to the target's next
// line, whole vectors, then the first lanes of one more.
template <bool Rgb555>
inline void LightRun(uint16_t* d, const uint16_t* s, const uint16_t* l, ptrdiff_t n, VFull addRed, VFull addGreen,
                     VFull addBlue) {
  ptrdiff_t i = 0;
  const uintptr_t offset = reinterpret_cast<uintptr_t>(d) & 63;
  if (offset != 0 && offset % 2 == 0) {
    const ptrdiff_t toLine = static_cast<ptrdiff_t>(64 - offset) / 2, head = toLine < n ? toLine : n;
    const __mmask32 m = FirstLanes(static_cast<int>(head));
    StoreFirst(d, m, Lit<Rgb555>(LoadFirst(s, m), LoadFirst(l, m), addRed, addGreen, addBlue));
    i = head;
  }
  for (; i + 32 <= n; i += 32)
    Store(d + i,
          Lit<Rgb555>(InRegister(Load<VFull>(s + i)), InRegister(Load<VFull>(l + i)), addRed, addGreen, addBlue));
  if (i < n) {
    const __mmask32 m = FirstLanes(static_cast<int>(n - i));
    StoreFirst(d + i, m, Lit<Rgb555>(LoadFirst(s + i, m), LoadFirst(l + i, m), addRed, addGreen, addBlue));
  }
}
#endif

template <bool Rgb555>
void LightRows(const LightRowsJob& job) {
  const LightRowsJob j = job;  // the stores below cannot change it
  // The saturating additions of the light colour's channels (Lit).
  const VFull addRed = Splat<VFull>(static_cast<uint16_t>(0xFFC0 + (j.lightColour >> 11) * 2)),
              addGreen = Splat<VFull>(static_cast<uint16_t>(0xFFC0 + ((j.lightColour >> 5) & 63))),
              addBlue = Splat<VFull>(static_cast<uint16_t>(0xFFC0 + (j.lightColour & 31) * 2));
#if QO_VECTOR_BYTES == 64
  if (j.rows <= 0) return;
  // Rows that follow one another in the target too are one run.
  if (j.destPitch == kFrameRow)
    return LightRun<Rgb555>(j.dest, j.source, j.light, static_cast<ptrdiff_t>(j.rows) * kFrameRow, addRed, addGreen,
                            addBlue);
  for (int y = 0; y < j.rows; ++y)
    LightRun<Rgb555>(j.dest + static_cast<ptrdiff_t>(y) * j.destPitch, j.source + static_cast<ptrdiff_t>(y) * kFrameRow,
                     j.light + static_cast<ptrdiff_t>(y) * kFrameRow, kFrameRow, addRed, addGreen, addBlue);
  return;
#endif
  static_assert(kFrameRow % kLanes<VFull> == 0);
  for (int y = 0; y < j.rows; ++y) {
    const uint16_t* s = j.source + static_cast<ptrdiff_t>(y) * kFrameRow;
    const uint16_t* l = j.light + static_cast<ptrdiff_t>(y) * kFrameRow;
    uint16_t* d = j.dest + static_cast<ptrdiff_t>(y) * j.destPitch;
    for (int x = 0; x < kFrameRow; x += kLanes<VFull>)
      Store(d + x, Lit<Rgb555>(Load<VFull>(s + x), Load<VFull>(l + x), addRed, addGreen, addBlue));
  }
}

void VectorLightRows(const LightRowsJob& j) {
  if (j.rgb555) LightRows<true>(j);
  else LightRows<false>(j);
}

// --- sprite spans ---

// The half-brightness shadow of n target pixels.
inline void ShadowPixels(uint16_t* d, int n) {
  int i = 0;
  for (; i + kLanes<VFull> <= n; i += kLanes<VFull>) Store(d + i, VFull((Load<VFull>(d + i) >> 1) & 0x7BEF));
#if QO_VECTOR_BYTES == 64
  if (i < n) {
    const __mmask32 m = FirstLanes(n - i);
    StoreFirst(d + i, m, VFull((LoadFirst(d + i, m) >> 1) & 0x7BEF));
  }
  return;
#endif
  for (; i < n; ++i) d[i] = static_cast<uint16_t>((d[i] >> 1) & 0x7BEF);
}

// Palette colours of n indexes, four at a time.
inline void LookUp(uint16_t* __restrict d, const uint8_t* __restrict indexes, int n, const uint16_t* palette) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32_t w;
    std::memcpy(&w, indexes + i, 4);
    const uint64_t four = uint64_t{palette[w & 0xFF]} | uint64_t{palette[w >> 8 & 0xFF]} << 16 |
                          uint64_t{palette[w >> 16 & 0xFF]} << 32 | uint64_t{palette[w >> 24]} << 48;
    std::memcpy(d + i, &four, 8);
  }
  for (; i < n; ++i) d[i] = palette[indexes[i]];
}

#if QO_VECTOR_BYTES == 64
// The 256-colour palette in eight registers of 32 colours, and the colours
// of n indexes 32 at a time: the low six bits of an index pick one of 64
// colours from each of four register pairs, bits 6 and 7 pick the pair.
struct PaletteRegisters {
  __m512i part[8];
  // Null (for the paths that look nothing up): no colours.
  explicit PaletteRegisters(const uint16_t* palette) {
    for (int k = 0; k < 8; ++k) part[k] = palette ? _mm512_loadu_si512(palette + 32 * k) : _mm512_setzero_si512();
  }
};

inline void LookUp(uint16_t* __restrict d, const uint8_t* __restrict indexes, int n, const PaletteRegisters& p) {
  const __m512i bit6 = _mm512_set1_epi16(64), bit7 = _mm512_set1_epi16(128);
  for (int i = 0; i < n; i += 32) {
    const __mmask32 m = n - i >= 32 ? ~__mmask32{0} : FirstLanes(n - i);
    const __m512i x = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(m, indexes + i));
    const __m512i c0 = _mm512_permutex2var_epi16(p.part[0], x, p.part[1]);
    const __m512i c1 = _mm512_permutex2var_epi16(p.part[2], x, p.part[3]);
    const __m512i c2 = _mm512_permutex2var_epi16(p.part[4], x, p.part[5]);
    const __m512i c3 = _mm512_permutex2var_epi16(p.part[6], x, p.part[7]);
    const __mmask32 high6 = _mm512_test_epi16_mask(x, bit6);
    const __m512i low = _mm512_mask_mov_epi16(c0, high6, c1), high = _mm512_mask_mov_epi16(c2, high6, c3);
    _mm512_mask_storeu_epi16(d + i, m, _mm512_mask_mov_epi16(low, _mm512_test_epi16_mask(x, bit7), high));
  }
}
#endif

constexpr int kMaxSpan = 1024;  // the widest frame

// The rows of a frame for one operation: the spans clipped, their colours
// (kept per pixel, or looked up) copied or combined with the target.
template <uint8_t Op, bool Kept>
void SpanLoop(const SpanRowsJob& j) {
  uint16_t looked[kMaxSpan];
  const uint32_t* rowSpans = j.rowSpans;
  const SpriteSpan* spans = j.spans;
  const int left = j.left, clipLeft = j.clipLeft, clipRight = j.clipRight;
#if QO_VECTOR_BYTES == 64
  const PaletteRegisters palette(Kept || Op == kSpanShadow ? nullptr : j.palette);
#else
  const uint16_t* palette = j.palette;
#endif
  uint16_t* row = j.target;
  for (int r = 0; r < j.rows; ++r, row += j.pitch) {
    // The target rows lie far apart: ask for a row four on early.
    if (r + 4 < j.rows) __builtin_prefetch(row + 4 * static_cast<ptrdiff_t>(j.pitch) + clipLeft, 1);
    const uint32_t last = rowSpans[r + 1];
    for (uint32_t k = rowSpans[r]; k < last; ++k) {
      const SpriteSpan span = spans[k];
      const int x0 = left + span.x;
      const int from = x0 > clipLeft ? x0 : clipLeft;
      const int to = x0 + span.count < clipRight ? x0 + span.count : clipRight;
      if (from >= to) continue;
      const int n = to - from;
      uint16_t* d = row + from;
      if constexpr (Op == kSpanShadow) {
        ShadowPixels(d, n);
        continue;
      }
      const uint32_t p = span.pixel + static_cast<uint32_t>(from - x0);
      const uint16_t* colours = looked;
      if constexpr (Kept) {
        colours = j.colours + p;
      } else if constexpr (Op == kSpanCopy) {
        LookUp(d, j.indexes + p, n, palette);
        continue;
      } else {
        LookUp(looked, j.indexes + p, n, palette);
      }
      if constexpr (Op == kSpanCopy) CopyPixels(d, colours, n);
      else if constexpr (Op == kSpanChecker) Row<false, true>(d, colours, n, OpCopy{}, 0, from + j.parity + r);
      else Row<false, false>(d, colours, n, OpBlend{j.opacity}, 0, 0);
    }
  }
}

template <uint8_t Op>
void SpanLoopOf(const SpanRowsJob& j) {
  if (j.colours) SpanLoop<Op, true>(j);
  else SpanLoop<Op, false>(j);
}

void VectorSpanRows(const SpanRowsJob& job) {
  const SpanRowsJob j = job;  // the stores cannot change it
  switch (j.op) {
    case kSpanCopy: return SpanLoopOf<kSpanCopy>(j);
    case kSpanChecker: return SpanLoopOf<kSpanChecker>(j);
    case kSpanBlend: return SpanLoopOf<kSpanBlend>(j);
    case kSpanShadow: return SpanLoop<kSpanShadow, true>(j);
    default: return;
  }
}

// --- glyph rows ---

// Bit i in lane i, as a vector constant: built lane by lane it is folded
// only by an optimising build, and the fuzz build would build it anew for
// every piece of every glyph row.
template <class V>
inline V LaneBits() {
  static_assert(kLanes<V> == 8 || kLanes<V> == 16, "a lane's bit must fit the 16-bit lane");
  if constexpr (kLanes<V> == 8) return V{1, 2, 4, 8, 16, 32, 64, 128};
  else return V{1, 2, 4, 8, 16, 32, 64, 128, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000};
}

// The lanes of one piece of a glyph row: lane i set where bit i is.
template <class V>
inline auto LitLanes(uint32_t bits) {
  const V select = LaneBits<V>();
  return (Splat<V>(static_cast<uint16_t>(bits)) & select) == select;
}

// One piece of a row: the edge's colour, then the glyph's, in one load and
// one store (painting them one after the other would load what the store
// before has not yet written, which stalls).
template <class V>
inline void PaintPiece(uint16_t* d, uint32_t edge, uint32_t glyph, uint16_t edgeColour, uint16_t colour) {
  const V v = Select(LitLanes<V>(edge), Splat<V>(edgeColour), Load<V>(d));
  Store(d, Select(LitLanes<V>(glyph), Splat<V>(colour), v));
}

// The rows of a cell whose columns 0..span - 1 lie inside the target:
// `whole` full pieces, then a half piece (8 lanes) or none; every row is
// painted piece by piece without looking at its bits.
template <bool Edge, bool Half>
QO_UNTRACED_PIXEL_LOOP void InsideRows(const GlyphRowsJob& j, int whole) {
  constexpr int kPiece = kLanes<VFull>;
  constexpr uint32_t kPieceMask = kPiece >= 32 ? ~0u : (1u << (kPiece % 32)) - 1;  // no shift by the full width
  for (int r = 0; r < j.rows; ++r) {
    const uint32_t glyph = j.masks[r], edge = Edge ? j.edge[r] : 0;
    uint16_t* d = j.row + static_cast<ptrdiff_t>(r) * j.pitch + j.left;
    int c = 0;
    for (int p = 0; p < whole; ++p, c += kPiece)
      PaintPiece<VFull>(d + c, edge >> c & kPieceMask, glyph >> c & kPieceMask, j.edgeColour, j.colour);
    if (Half) PaintPiece<U16x8>(d + c, edge >> c & 0xFF, glyph >> c & 0xFF, j.edgeColour, j.colour);
  }
}

#if QO_VECTOR_BYTES == 64
// The masked stores of glyph rows through vectors of type V; no mask has a
// bit past V's lanes.
template <class V>
inline void MaskedStore(uint16_t* d, uint32_t mask, uint16_t colour) {
  if constexpr (sizeof(V) == 16)
    _mm_mask_storeu_epi16(d, static_cast<__mmask8>(mask), _mm_set1_epi16(static_cast<short>(colour)));
  else if constexpr (sizeof(V) == 32)
    _mm256_mask_storeu_epi16(d, static_cast<__mmask16>(mask), _mm256_set1_epi16(static_cast<short>(colour)));
  else _mm512_mask_storeu_epi16(d, static_cast<__mmask32>(mask), _mm512_set1_epi16(static_cast<short>(colour)));
}

// The glyph's colour where `glyph` has its bits, the edge's elsewhere,
// stored where `mask` has its bits.
template <class V>
inline void MaskedStoreTwo(uint16_t* d, uint32_t mask, uint32_t glyph, uint16_t edgeColour, uint16_t colour) {
  const short edge = static_cast<short>(edgeColour), fill = static_cast<short>(colour);
  if constexpr (sizeof(V) == 16) {
    const __m128i row = _mm_mask_blend_epi16(static_cast<__mmask8>(glyph), _mm_set1_epi16(edge), _mm_set1_epi16(fill));
    _mm_mask_storeu_epi16(d, static_cast<__mmask8>(mask), row);
  } else if constexpr (sizeof(V) == 32) {
    const __m256i row =
        _mm256_mask_blend_epi16(static_cast<__mmask16>(glyph), _mm256_set1_epi16(edge), _mm256_set1_epi16(fill));
    _mm256_mask_storeu_epi16(d, static_cast<__mmask16>(mask), row);
  } else {
    const __m512i row =
        _mm512_mask_blend_epi16(static_cast<__mmask32>(glyph), _mm512_set1_epi16(edge), _mm512_set1_epi16(fill));
    _mm512_mask_storeu_epi16(d, static_cast<__mmask32>(mask), row);
  }
}

template <class V>
QO_UNTRACED_PIXEL_LOOP void GlyphStores(const GlyphRowsJob& j) {
  uint16_t* d = j.row + j.left;
  const uint32_t inside = j.inside;
  if (j.edge) {
    // One store a row: the glyph's colour over the edge's.
    for (int r = 0; r < j.rows; ++r, d += j.pitch) {
      const uint32_t glyph = j.masks[r] & inside;
      MaskedStoreTwo<V>(d, (j.edge[r] & inside) | glyph, glyph, j.edgeColour, j.colour);
    }
    return;
  }
  for (int r = 0; r < j.rows; ++r, d += j.pitch) MaskedStore<V>(d, j.masks[r] & inside, j.colour);
}
#endif

QO_UNTRACED_PIXEL_LOOP void VectorGlyphRows(const GlyphRowsJob& job) {
  const GlyphRowsJob j = job;  // the stores below cannot change it
#if QO_VECTOR_BYTES == 64
  // A glyph row is at most 32 columns, one vector: its bits (those inside
  // the target) are the mask of the lanes stored to, the glyph's colour
  // where the glyph has its bits and the edge's where only the edge has;
  // no pixel is loaded.
  // A cell of at most 8 or 16 columns is stored through a vector of that
  // many lanes: a masked store costs by its width, not by its lanes set.
  if (j.columns <= 8) return GlyphStores<__m128i>(j);
  if (j.columns <= 16) return GlyphStores<__m256i>(j);
  return GlyphStores<__m512i>(j);
#else
  constexpr int kPiece = kLanes<VFull>;
  constexpr uint32_t kPieceMask = kPiece >= 32 ? ~0u : (1u << (kPiece % 32)) - 1;  // no shift by the full width
  const int columns = j.columns < 1 ? 1 : j.columns > 32 ? 32 : j.columns;
  int whole = columns / kPiece;
  const int rest = columns % kPiece;
  const bool half = QO_VECTOR_BYTES == 32 && rest > 0 && rest <= 8;
  if (rest && !half) ++whole;
  const int span = whole * kPiece + (half ? 8 : 0);
  const uint32_t spanMask = span >= 32 ? ~0u : (1u << span) - 1;
  if ((j.inside & spanMask) == spanMask) {
    // The usual case: the cell inside the target. Only the 32-byte path has
    // a half vector, so only it makes the half-vector rows.
#if QO_VECTOR_BYTES == 32
    if (half) {
      j.edge ? InsideRows<true, true>(j, whole) : InsideRows<false, true>(j, whole);
      return;
    }
#endif
    j.edge ? InsideRows<true, false>(j, whole) : InsideRows<false, false>(j, whole);
    return;
  }
  for (int r = 0; r < j.rows; ++r) {
    const uint32_t glyph = j.masks[r] & j.inside, edge = j.edge ? j.edge[r] & j.inside : 0;
    uint16_t* line = j.row + static_cast<ptrdiff_t>(r) * j.pitch;
    for (int c = 0; c < 32; c += kPiece) {
      const uint32_t g = glyph >> c & kPieceMask, e = edge >> c & kPieceMask;
      if (!(g | e)) continue;
      if ((j.inside >> c & kPieceMask) == kPieceMask) {
        PaintPiece<VFull>(line + j.left + c, e, g, j.edgeColour, j.colour);
        continue;
      }
      for (uint32_t b = e & ~g; b; b &= b - 1) line[j.left + c + __builtin_ctz(b)] = j.edgeColour;
      for (uint32_t b = g; b; b &= b - 1) line[j.left + c + __builtin_ctz(b)] = j.colour;
    }
  }
#endif
}

}  // namespace

extern const PixelKernelTable QO_KERNEL_TABLE = {VectorBlitRows, VectorLightRows, VectorSpanRows, VectorGlyphRows};
