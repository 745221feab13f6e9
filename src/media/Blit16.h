#pragma once
// 16-bit pixel routines: the per-frame fills and the light blend, and the
// rectangle blits every picture draw goes through. Pixels are RGB565. Every
// blit is clipped against both the source and the target, so a rectangle or
// position partly or wholly outside either draws only what lies inside both.
// Nothing here allocates.
#include <cstdint>

#include "media/TRect.h"
#include "platform/Surface16.h"

using platform::Surface16;

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// What a blit does with each source pixel s and target pixel d. Channels are
// the 5-6-5 parts; "saturating" clamps each at its maximum with no carry into
// the next.
enum class BlitOp : uint8_t {
  Copy,        // d = s
  Add,         // d = d + s, saturating
  Tint,        // d = s + param (a colour), saturating
  Blend,       // d = d + (s - d) x param / 256 per channel, param 0..256
  Scale,       // d = s x param / 64 per channel, saturating, param 0..256
  Max,         // d = max(d, s) as 16-bit words
  MaxDoubled,  // d = max(d, 2 x s) as 16-bit words (2 x s at most 0xFFFF)
  Checker,     // d = s where the target's x + y is even
};

struct BlitMode {
  BlitOp op = BlitOp::Copy;
  bool keyed = false;  // leave out source pixels equal to `key`
  uint16_t key = 0;
  int32_t param = 0;   // the colour, opacity or level of the op
};

// Clips `src` (a rectangle of a width x height source) drawn with its top-left
// corner at (x, y) of a target of targetWidth x targetHeight: afterwards `src`
// lies inside the source, (x, y) is where its top-left lands and the whole of
// it lands inside the target. False when nothing is left.
bool ClipBlit(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight, TRect& src, int& x, int& y);

// Draws rectangle `src` of `source` at (x, y) of `target`, clipped; returns
// the target rectangle it covered (empty when nothing).
TRect BlitRect(const Surface16& target, int x, int y, const Surface16& source, TRect src, const BlitMode& mode);

// Fills the rectangle of the target (clipped) with one colour.
void FillRect16(const Surface16& target, const TRect& rect, uint16_t colour);

// --- frame routines of the main loop and the scene ---

// Fills `rows` rows of 800 values with `value`.
void FillBuffer16(uint16_t* buffer, uint16_t value, int rows);
// The dizzy light pattern: in row y the value at x is `level` when
// (x + y) mod 4 is 0 or 1 and level / 2 otherwise, so the bands slide by a
// pixel every row and repeat every 4 rows.
void FillBufferDizzy(uint16_t* buffer, uint16_t level, int rows);

// Copies `rows` rows of 800 work-picture pixels (pitch 800) to the target
// rows (pitch `destPitch`, in pixels) through the light map (pitch 800): each
// channel becomes channel x light / 64 plus the light colour's channel,
// clamped. The light colour is RGB565; the 555 variant writes 5-5-5 pixels.
void BlendLightRows565(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows);
void BlendLightRows555(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows);

// Rectangle `rect` of the source to (x, y) of the destination, clipped:
// copy leaving out pixels equal to `key`; per-word maximum, and maximum with
// twice the source. The keyed saturating add is BlitRect's BlitOp::Add.
void CopyRect16Keyed(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y,
                     uint16_t key = 0);
void MaxRect16(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y);
void MaxRect16Doubled(const Surface16& source, const Surface16& dest, const TRect& rect, int x, int y);

// One pixel's saturating RGB565 sum.
uint16_t AddSaturate565(uint16_t a, uint16_t b);
// One pixel of BlitOp::Blend: d + (s - d) x opacity / 256 per channel,
// opacity 0..256. One pixel of BlitOp::Scale: s x level / 64 per channel,
// saturating, level 0..256. Both stay on 16-bit lanes so that the blit loops
// built on them vectorise.
inline uint16_t Blend565(uint16_t s, uint16_t d, uint16_t opacity) {
  const uint16_t rest = static_cast<uint16_t>(256 - opacity);
  const auto mix = [&](int shift, int mask) {
    return static_cast<uint16_t>((((s >> shift) & mask) * opacity + ((d >> shift) & mask) * rest) >> 8);
  };
  return static_cast<uint16_t>(mix(11, 31) << 11 | mix(5, 63) << 5 | mix(0, 31));
}
inline uint16_t Scale565(uint16_t s, uint16_t level) {
  const auto scale = [&](int shift, int mask) {
    const uint16_t c = static_cast<uint16_t>((((s >> shift) & mask) * level) >> 6);
    return c < mask ? c : static_cast<uint16_t>(mask);
  };
  return static_cast<uint16_t>(scale(11, 31) << 11 | scale(5, 63) << 5 | scale(0, 31));
}
// 24-bit blue-green-red to RGB565 (each channel's high bits).
constexpr uint16_t Bgr24To565(uint8_t b, uint8_t g, uint8_t r) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}
