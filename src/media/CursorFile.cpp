#include "media/CursorFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "platform/Files.h"

namespace {

using platform::CursorAnimation;
using platform::CursorFrame;
using platform::CursorStep;

constexpr uint8_t kPngSignature[4] = {0x89, 'P', 'N', 'G'};
constexpr uint32_t kAniIconFrames = 1;  // anih flag: the frames are icon or cursor files

// One bitmap of an icon directory: a BITMAPINFOHEADER, the palette, the
// colour rows and the AND mask, rows from the bottom up, each padded to 4
// bytes. The header's height counts both the colour and the mask rows.
bool ParseBitmap(const uint8_t* d, size_t n, int hotX, int hotY, CursorFrame& out, std::string& error) {
  if (n >= 4 && std::memcmp(d, kPngSignature, 4) == 0) {
    error = "PNG cursor frames are not read";
    return false;
  }
  if (n < 40 || Le32(d) < 40 || Le32(d) > n) {
    error = "cursor bitmap header cut short";
    return false;
  }
  const uint32_t headerSize = Le32(d);
  const int32_t width = static_cast<int32_t>(Le32(d + 4));
  const int32_t doubled = static_cast<int32_t>(Le32(d + 8));
  const int bits = Le16(d + 14);
  const uint32_t compression = Le32(d + 16);
  uint32_t colours = Le32(d + 32);
  const int32_t height = doubled / 2;
  if (width <= 0 || height <= 0 || width > kMaxCursorSide || height > kMaxCursorSide || compression != 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
    error = "unsupported cursor bitmap (" + std::to_string(width) + " x " + std::to_string(height) + ", " +
            std::to_string(bits) + " bits, compression " + std::to_string(compression) + ")";
    return false;
  }
  if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
  if (bits > 8) colours = 0;
  const size_t paletteAt = headerSize;
  const size_t xorAt = paletteAt + size_t{colours} * 4;
  const size_t xorStride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  const size_t andAt = xorAt + xorStride * static_cast<size_t>(height);
  const size_t andStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  if (andAt > n) {
    error = "cursor bitmap cut short";
    return false;
  }
  // Colour-only 32-bit frames may come without their mask; every other
  // frame needs it.
  const bool hasMask = andAt + andStride * static_cast<size_t>(height) <= n;
  if (!hasMask && bits != 32) {
    error = "cursor bitmap without its mask";
    return false;
  }

  out.width = width;
  out.height = height;
  out.hotX = std::clamp(hotX, 0, width - 1);
  out.hotY = std::clamp(hotY, 0, height - 1);
  out.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = d + xorAt + xorStride * static_cast<size_t>(height - 1 - y);
    uint32_t* dst = out.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      uint32_t bgra = 0;
      if (bits == 32) {
        bgra = Le32(row + 4 * x);
        anyAlpha = anyAlpha || (bgra >> 24) != 0;
      } else if (bits == 24) {
        bgra = static_cast<uint32_t>(row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16);
      } else {
        const int bit = x * bits;
        const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        bgra = index < colours ? (Le32(d + paletteAt + 4 * index) & 0xFFFFFF) : 0;
      }
      dst[x] = bgra;
    }
  }
  // 32-bit frames with alpha use it; the rest take it from the mask (a set
  // mask bit is transparent; the screen-inverting pixels of old cursors
  // become transparent too).
  if (anyAlpha) return true;
  for (int y = 0; y < height; ++y) {
    const uint8_t* mask = hasMask ? d + andAt + andStride * static_cast<size_t>(height - 1 - y) : nullptr;
    uint32_t* dst = out.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const bool clear = mask && ((mask[x / 8] >> (7 - x % 8)) & 1);
      dst[x] = clear ? 0 : (dst[x] & 0xFFFFFF) | 0xFF000000u;
    }
  }
  return true;
}

// An icon or cursor file: the directory, then the bitmaps. The entry of
// width 32 is taken when there is one (the system cursor size), else the
// first. Icons have no hot spot: theirs is the top-left corner.
bool ParseIconFile(const uint8_t* d, size_t n, CursorFrame& out, std::string& error) {
  if (n < 6 || Le16(d) != 0 || (Le16(d + 2) != 1 && Le16(d + 2) != 2) || Le16(d + 4) == 0) {
    error = "not a cursor or icon file";
    return false;
  }
  const bool isCursor = Le16(d + 2) == 2;
  const size_t count = Le16(d + 4);
  if (n < 6 + 16 * count) {
    error = "cursor directory cut short";
    return false;
  }
  size_t pick = 0;
  for (size_t i = 0; i < count; ++i)
    if (d[6 + 16 * i] == 32) {
      pick = i;
      break;
    }
  const uint8_t* e = d + 6 + 16 * pick;
  const uint32_t bytes = Le32(e + 8), offset = Le32(e + 12);
  if (offset > n || bytes > n - offset) {
    error = "cursor image outside the file";
    return false;
  }
  return ParseBitmap(d + offset, bytes, isCursor ? Le16(e + 4) : 0, isCursor ? Le16(e + 6) : 0, out, error);
}

uint32_t JiffiesToMs(uint32_t jiffies) {
  const uint64_t j = std::max<uint32_t>(jiffies, 1);
  return static_cast<uint32_t>(std::min<uint64_t>((j * kCursorJiffyNumerator + kCursorJiffyDenominator / 2) /
                                                      kCursorJiffyDenominator,
                                                  UINT32_MAX));
}

// Calls `chunk(id, body, length)` for every chunk in [at, end), lengths cut
// to what the data holds; bodies are padded to an even length.
template <class Fn>
void WalkChunks(const uint8_t* d, size_t at, size_t end, Fn chunk) {
  while (at <= end && end - at >= 8) {
    const uint32_t length = Le32(d + at + 4);
    const size_t body = at + 8;
    const size_t held = std::min<size_t>(length, end - body);
    chunk(d + at, d + body, held);
    const uint64_t next = uint64_t{body} + length + (length & 1);
    if (next > end) break;
    at = static_cast<size_t>(next);
  }
}

bool ParseAni(const uint8_t* d, size_t n, CursorAnimation& cursor, std::string& error) {
  const size_t end = std::min<size_t>(n, uint64_t{Le32(d + 4)} + 8);
  const uint8_t* header = nullptr;
  std::vector<uint32_t> rates, sequence;
  bool haveRates = false, haveSequence = false;
  std::string frameError;
  auto dwords = [](const uint8_t* body, size_t length, std::vector<uint32_t>& out) {
    for (size_t i = 0; i + 4 <= length && out.size() < kMaxCursorSteps; i += 4) out.push_back(Le32(body + i));
  };
  WalkChunks(d, 12, end, [&](const uint8_t* id, const uint8_t* body, size_t length) {
    if (std::memcmp(id, "anih", 4) == 0 && length >= 36) {
      header = body;
    } else if (std::memcmp(id, "rate", 4) == 0) {
      haveRates = true;
      dwords(body, length, rates);
    } else if (std::memcmp(id, "seq ", 4) == 0) {
      haveSequence = true;
      dwords(body, length, sequence);
    } else if (std::memcmp(id, "LIST", 4) == 0 && length >= 4 && std::memcmp(body, "fram", 4) == 0) {
      const size_t from = static_cast<size_t>(body - d) + 4;
      WalkChunks(d, from, from - 4 + length, [&](const uint8_t* sub, const uint8_t* icon, size_t size) {
        if (std::memcmp(sub, "icon", 4) != 0 || !frameError.empty()) return;
        if (cursor.frames.size() >= kMaxCursorFrames) {
          frameError = "more than " + std::to_string(kMaxCursorFrames) + " frames";
          return;
        }
        CursorFrame frame;
        if (ParseIconFile(icon, size, frame, frameError)) cursor.frames.push_back(std::move(frame));
      });
    }
  });
  if (!header) {
    error = "animated cursor without its header";
    return false;
  }
  if (!(Le32(header + 32) & kAniIconFrames)) {
    error = "animated cursor frames that are not icons";
    return false;
  }
  if (!frameError.empty()) {
    error = frameError;
    return false;
  }
  if (cursor.frames.empty()) {
    error = "animated cursor without frames";
    return false;
  }
  // Without a sequence the frames play in order; without rates every step
  // lasts the header's display rate.
  const uint32_t defaultRate = Le32(header + 28);
  const size_t steps = haveSequence ? sequence.size() : cursor.frames.size();
  for (size_t i = 0; i < steps; ++i) {
    const uint32_t frame = haveSequence ? sequence[i] : static_cast<uint32_t>(i);
    if (frame >= cursor.frames.size()) {
      error = "animated cursor step " + std::to_string(i) + " names frame " + std::to_string(frame) + " of " +
              std::to_string(cursor.frames.size());
      return false;
    }
    const uint32_t jiffies = haveRates && i < rates.size() ? rates[i] : defaultRate;
    cursor.steps.push_back(CursorStep{static_cast<uint16_t>(frame), JiffiesToMs(jiffies)});
  }
  if (cursor.steps.empty()) {
    error = "animated cursor without steps";
    return false;
  }
  return true;
}

}  // namespace

bool ParseCursorFile(const uint8_t* data, size_t size, CursorAnimation& cursor, std::string& error) {
  cursor = CursorAnimation{};
  bool ok = false;
  if (data && size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "ACON", 4) == 0) {
    ok = ParseAni(data, size, cursor, error);
  } else if (data) {
    CursorFrame frame;
    ok = ParseIconFile(data, size, frame, error);
    if (ok) {
      cursor.frames.push_back(std::move(frame));
      cursor.steps.push_back(CursorStep{0, 0});
    }
  } else {
    error = "no data";
  }
  if (!ok) cursor = CursorAnimation{};
  return ok;
}

bool LoadCursorFile(const std::string& name, CursorAnimation& cursor) {
  const std::string path = ProgramPath(name);
  std::string bytes, error;
  if (!platform::ReadWholeFile(path, bytes)) {
    WriteErrorLog("cursor file " + path + " could not be read");
    cursor = CursorAnimation{};
    return false;
  }
  if (!ParseCursorFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), cursor, error)) {
    WriteErrorLog("cursor file " + path + ": " + error);
    return false;
  }
  return true;
}
