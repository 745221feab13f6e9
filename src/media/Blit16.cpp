#include "media/Blit16.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "media/PixelKernels.h"

// The loops themselves are in the pixel kernels (media/PixelKernels.h): the
// routines here clip and check, then hand the rows to the path in use.

namespace {

inline uint16_t Blit16Red(uint16_t p) { return p >> 11; }
inline uint16_t Blit16Green(uint16_t p) { return (p >> 5) & 63; }
inline uint16_t Blit16Blue(uint16_t p) { return p & 31; }
inline uint16_t Blit16Pack(uint16_t r, uint16_t g, uint16_t b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }
inline uint16_t Blit16Min16(uint16_t a, uint16_t b) { return a < b ? a : b; }

inline uint16_t AddSat(uint16_t a, uint16_t b) {
  return Blit16Pack(Blit16Min16(Blit16Red(a) + Blit16Red(b), 31), Blit16Min16(Blit16Green(a) + Blit16Green(b), 63), Blit16Min16(Blit16Blue(a) + Blit16Blue(b), 31));
}

static_assert(static_cast<uint8_t>(BlitOp::Copy) == kRowCopy && static_cast<uint8_t>(BlitOp::Add) == kRowAdd &&
              static_cast<uint8_t>(BlitOp::Tint) == kRowTint && static_cast<uint8_t>(BlitOp::Blend) == kRowBlend &&
              static_cast<uint8_t>(BlitOp::Scale) == kRowScale && static_cast<uint8_t>(BlitOp::Max) == kRowMax &&
              static_cast<uint8_t>(BlitOp::MaxDoubled) == kRowMaxDoubled &&
              static_cast<uint8_t>(BlitOp::Checker) == kRowChecker);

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

TRect BlitRect(const Surface16& target, int x, int y, const Surface16& source, TRect src, const BlitMode& mode) {
  if (!target.pixels || !source.pixels) return {};
  if (!ClipBlit(target.width, target.height, source.width, source.height, src, x, y)) return {};
  if (static_cast<uint8_t>(mode.op) > kRowChecker) return TRect{x, y, x + src.Width(), y + src.Height()};
  uint16_t param = static_cast<uint16_t>(mode.param);
  if (mode.op == BlitOp::Blend || mode.op == BlitOp::Scale) param = static_cast<uint16_t>(std::clamp(mode.param, 0, 256));
  BlitRowsJob job;
  job.dst = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + x;
  job.src = source.pixels + static_cast<ptrdiff_t>(src.Top) * source.pitch + src.Left;
  job.dstPitch = target.pitch;
  job.srcPitch = source.pitch;
  job.width = src.Width();
  job.height = src.Height();
  job.parity = x + y;
  job.key = mode.key;
  job.param = param;
  job.op = static_cast<uint8_t>(mode.op);
  job.keyed = mode.keyed;
  PixelKernels().blitRows(job);
  return TRect{x, y, x + src.Width(), y + src.Height()};
}

QO_UNTRACED_PIXEL_LOOP void FillRect16(const Surface16& target, const TRect& rect, uint16_t colour) {
  if (!target.pixels) return;
  int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
  int right = std::min(rect.Right, target.width), bottom = std::min(rect.Bottom, target.height);
  if (left >= right || top >= bottom) return;
  uint16_t* const first = target.pixels + static_cast<ptrdiff_t>(top) * target.pitch + left;
  const ptrdiff_t count = right - left, pitch = target.pitch;
  const int rows = bottom - top;
  if (count < 32) {
    // A narrow rectangle (a grid line): four rows a step.
    int y = 0;
    for (; y + 4 <= rows; y += 4) {
      uint16_t* row = first + y * pitch;
      for (ptrdiff_t x = 0; x < count; ++x) row[x] = row[pitch + x] = row[2 * pitch + x] = row[3 * pitch + x] = colour;
    }
    for (; y < rows; ++y) std::fill_n(first + y * pitch, count, colour);
    return;
  }
  // A wide rectangle: the start of the first row is filled and copied,
  // doubling, over the rest of the row, and the row over the other rows; a
  // copy runs at memory speed however the fill loop was compiled.
  std::fill_n(first, 16, colour);
  for (ptrdiff_t done = 16; done < count; done *= 2)
    std::memcpy(first + done, first, static_cast<size_t>(std::min(done, count - done)) * sizeof(uint16_t));
  for (int y = 1; y < rows; ++y) std::memcpy(first + y * pitch, first, static_cast<size_t>(count) * sizeof(uint16_t));
}

void FillBuffer16(uint16_t* buffer, uint16_t value, int rows) {
  if (!buffer || rows <= 0) return;
  // Every frame starts with this fill. A value of two equal bytes (black,
  // white) is one memset; any other fills one row and copies it down. Both
  // run at the C library's speed in every build: an unoptimised or
  // instrumented build stored the frame's half million values one by one.
  if ((value & 0xFF) == (value >> 8)) {
    std::memset(buffer, value & 0xFF, static_cast<size_t>(rows) * kFrameWidth * sizeof(uint16_t));
    return;
  }
  std::fill_n(buffer, kFrameWidth, value);
  for (int y = 1; y < rows; ++y)
    std::memcpy(buffer + static_cast<ptrdiff_t>(y) * kFrameWidth, buffer, sizeof(uint16_t) * kFrameWidth);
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

void BlendLightRows(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                    uint16_t lightColour, int rows, bool rgb555) {
  if (!source || !dest || !lightMap || rows <= 0) return;
  LightRowsJob job;
  job.source = source;
  job.dest = dest;
  job.light = lightMap;
  job.destPitch = destPitch;
  job.rows = rows;
  job.lightColour = lightColour;
  job.rgb555 = rgb555;
  PixelKernels().lightRows(job);
}

}  // namespace

void BlendLightRows565(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows) {
  BlendLightRows(source, dest, destPitch, lightMap, lightColour, rows, false);
}

void BlendLightRows555(const uint16_t* source, uint16_t* dest, int destPitch, const uint16_t* lightMap,
                       uint16_t lightColour, int rows) {
  BlendLightRows(source, dest, destPitch, lightMap, lightColour, rows, true);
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
