#include "media/SpriteStrip.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/Blit16.h"
#include "media/LittleEndian.h"
#include "media/Tqo_MrgFile.h"

namespace {

// A direction's frames may span at most this many bytes.
constexpr uint32_t kMaxDirectionBytes = 16u << 20;

struct PutCopy {
  const uint16_t* pal;
  void operator()(uint16_t& d, uint8_t i, int) const { d = pal[i]; }
};
struct PutChecker {
  const uint16_t* pal;
  void operator()(uint16_t& d, uint8_t i, int parity) const {
    if ((parity & 1) == 0) d = pal[i];
  }
};
struct PutBlend {
  const uint16_t* pal;
  uint16_t a;  // 0..256
  void operator()(uint16_t& d, uint8_t i, int) const { d = Blend565(pal[i], d, a); }
};
struct PutShadow {
  void operator()(uint16_t& d, uint8_t, int) const { d = static_cast<uint16_t>((d >> 1) & 0x7BEF); }
};

// Walks the visible rows of a frame whose top-left lands on (left, top),
// handing every opaque pixel inside `clip` to `put`.
template <class Put>
void DrawRuns(const platform::Surface16& target, int left, int top, const TRect& clip, const SpriteFrameInfo& f,
              const uint8_t* data, const uint32_t* rowStarts, Put put) {
  const int y0 = std::max(clip.Top, top), y1 = std::min(clip.Bottom, top + static_cast<int>(f.height));
  for (int ty = y0; ty < y1; ++ty) {
    const uint8_t* p = data + rowStarts[ty - top];
    uint16_t* row = target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch;
    int tx = left;
    const int end = left + f.width;
    while (tx < end && tx < clip.Right) {
      const uint8_t c = *p++;
      if (c >= kSpriteMaxLiteral) {
        tx += c - (kSpriteMaxLiteral - 1);
        continue;
      }
      const int n = c + 1;
      const int from = std::max(tx, clip.Left), to = std::min(tx + n, clip.Right);
      for (int x = from; x < to; ++x) {
        const uint8_t i = p[x - tx];
        if (i) put(row[x], i, x + ty);
      }
      p += n;
      tx += n;
    }
  }
}

}  // namespace

void SpriteStrip::Clear() {
  palettes_.clear();
  frames_.clear();
  data_.clear();
  rowStarts_.clear();
}

const SpriteFrameInfo& SpriteStrip::Frame(int counter) const {
  const int n = FrameCount();
  int i = counter % n;
  if (i < 0) i += n;
  return frames_[static_cast<size_t>(i)];
}

const uint16_t* SpriteStrip::Palette(int variant) const {
  const int count = static_cast<int>(palettes_.size() / 256);
  int v = variant % count;
  if (v < 0) v += count;
  return palettes_.data() + static_cast<size_t>(v) * 256;
}

size_t SpriteStrip::Bytes() const {
  return sizeof(*this) + palettes_.capacity() * sizeof(uint16_t) + frames_.capacity() * sizeof(SpriteFrameInfo) +
         data_.capacity() + rowStarts_.capacity() * sizeof(uint32_t);
}

bool SpriteStrip::Load(Tqo_MrgFile& archive, int32_t index, int direction) {
  const int32_t size = archive.EntrySize(index);
  return Read(
      [&](uint64_t offset, uint32_t count, std::vector<uint8_t>& out) {
        if (size < 0 || offset + count > static_cast<uint64_t>(size)) return false;
        out.resize(count);
        return archive.ReadAt(index, out.data(), static_cast<int32_t>(count), static_cast<int32_t>(offset)) ==
               static_cast<int32_t>(count);
      },
      "sprite sheet " + archive.EntryName(index) + " of " + archive.Path(), direction);
}

bool SpriteStrip::Decode(const uint8_t* sheet, size_t size, int direction) {
  return Read(
      [&](uint64_t offset, uint32_t count, std::vector<uint8_t>& out) {
        if (!sheet || offset + count > size) return false;
        out.assign(sheet + offset, sheet + offset + count);
        return true;
      },
      "sprite sheet", direction);
}

struct SpriteStrip::SheetHeader {
  int directions = 0;
  int frames = 0;
  int palettes = 0;
  int colours = 0;
  uint32_t size = 0;  // header, palettes and records
};

bool SpriteStrip::ReadHeader(const SheetReader& read, SheetHeader& h, std::vector<uint8_t>& bytes) {
  if (!read(0, kSpriteHeaderSize, bytes) || !std::equal(kSpriteMagic, kSpriteMagic + 4, bytes.begin()))
    return false;
  h.directions = bytes[4];
  h.frames = bytes[5];
  h.palettes = bytes[6];
  h.colours = bytes[7] == 0 ? 256 : bytes[7];
  if ((h.directions != 1 && h.directions != 8) || h.frames == 0 || h.palettes == 0) return false;
  h.size = kSpriteHeaderSize + static_cast<uint32_t>(h.palettes * h.colours * 2) +
           static_cast<uint32_t>(h.directions * h.frames * kSpriteRecordSize);
  return read(0, h.size, bytes);
}

bool SpriteStrip::Read(const SheetReader& read, const std::string& where, int direction) {
  Clear();
  std::vector<uint8_t> header;
  SheetHeader h;
  if (!ReadHeader(read, h, header)) {
    WriteErrorLog(where + " has a bad header");
    return false;
  }
  uint32_t from = 0, to = 0;
  if (!Parse(h, header.data(), header.size(), direction, from, to)) {
    WriteErrorLog(where + " has a bad frame table");
    Clear();
    return false;
  }
  if (!read(uint64_t{h.size} + from, to - from, data_)) {
    WriteErrorLog(where + " is cut short");
    Clear();
    return false;
  }
  return BuildRows(where);
}

// Takes the palettes and the direction's frame records from the header;
// [dataStart, dataEnd) is the span of the frame data they use.
bool SpriteStrip::Parse(const SheetHeader& h, const uint8_t* header, size_t headerSize, int direction,
                        uint32_t& dataStart, uint32_t& dataEnd) {
  const int frames = h.frames, palettes = h.palettes, colours = h.colours;
  if (h.directions == 1) direction = 0;
  else if (direction < 0 || direction > 7) direction = 4;
  palettes_.assign(static_cast<size_t>(palettes) * 256, 0);
  const uint8_t* p = header + kSpriteHeaderSize;
  for (int v = 0; v < palettes; ++v)
    for (int c = 0; c < colours; ++c, p += 2) palettes_[static_cast<size_t>(v) * 256 + c] = Le16(p);

  const uint8_t* records = p + static_cast<size_t>(direction) * frames * kSpriteRecordSize;
  if (static_cast<size_t>(records - header) + static_cast<size_t>(frames) * kSpriteRecordSize > headerSize)
    return false;
  dataStart = UINT32_MAX;
  dataEnd = 0;
  frames_.resize(static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    const uint8_t* r = records + static_cast<size_t>(f) * kSpriteRecordSize;
    SpriteFrameInfo& info = frames_[static_cast<size_t>(f)];
    info.originX = static_cast<int16_t>(Le16(r));
    info.originY = static_cast<int16_t>(Le16(r + 2));
    info.width = Le16(r + 4);
    info.height = Le16(r + 6);
    const uint32_t offset = Le32(r + 8), size = Le32(r + 12);
    if (info.width > kSpriteMaxSide || info.height > kSpriteMaxSide || size > UINT32_MAX - offset) return false;
    info.data = offset;
    if (size == 0) continue;
    dataStart = std::min(dataStart, offset);
    dataEnd = std::max(dataEnd, offset + size);
    // The frame's own end, checked when its rows are walked.
    info.rows = offset + size;
  }
  if (dataStart == UINT32_MAX) dataStart = dataEnd = 0;
  return dataEnd - dataStart <= kMaxDirectionBytes;
}

// Checks that every row of every frame covers exactly its width with runs
// inside the frame's bytes, and records where each row starts.
bool SpriteStrip::BuildRows(const std::string& where) {
  size_t rowCount = 0;
  for (const SpriteFrameInfo& f : frames_) rowCount += f.height;
  rowStarts_.assign(rowCount, 0);
  uint32_t base = UINT32_MAX;
  for (const SpriteFrameInfo& f : frames_)
    if (f.rows > f.data) base = std::min(base, f.data);
  uint32_t nextRow = 0;
  for (size_t i = 0; i < frames_.size(); ++i) {
    SpriteFrameInfo& f = frames_[i];
    const uint32_t begin = f.rows > f.data ? f.data - base : 0;
    const uint32_t end = f.rows > f.data ? f.rows - base : 0;
    f.data = begin;
    f.rows = nextRow;
    uint32_t at = begin;
    for (int y = 0; y < f.height; ++y) {
      rowStarts_[nextRow++] = at;
      int x = 0;
      while (x < f.width) {
        if (at >= end) {
          WriteErrorLog(where + ": frame " + std::to_string(i) + " is cut short at row " + std::to_string(y));
          Clear();
          return false;
        }
        const uint8_t c = data_[at++];
        const bool literal = c < kSpriteMaxLiteral;
        const int n = literal ? c + 1 : c - (kSpriteMaxLiteral - 1);
        if (n > f.width - x || (literal && end - at < static_cast<uint32_t>(n))) {
          WriteErrorLog(where + ": frame " + std::to_string(i) + " has a bad run at row " + std::to_string(y));
          Clear();
          return false;
        }
        if (literal) at += static_cast<uint32_t>(n);
        x += n;
      }
    }
  }
  data_.shrink_to_fit();
  return true;
}

uint8_t SpriteStrip::IndexAt(const SpriteFrameInfo& f, int x, int y) const {
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
  const uint8_t* p = data_.data() + rowStarts_[f.rows + static_cast<uint32_t>(y)];
  int at = 0;
  for (;;) {
    const uint8_t c = *p++;
    if (c >= kSpriteMaxLiteral) {
      at += c - (kSpriteMaxLiteral - 1);
      if (x < at) return 0;
      continue;
    }
    const int n = c + 1;
    if (x < at + n) return p[x - at];
    p += n;
    at += n;
  }
}

TRect SpriteStrip::Draw(const platform::Surface16& target, int x, int y, const TRect& clip, const SpriteFrameInfo& f,
                        const uint16_t* palette, SpriteOp op, int opacity) const {
  const int left = x - f.originX, top = y - f.originY;
  const TRect covered{std::max(clip.Left, left), std::max(clip.Top, top),
                      std::min(clip.Right, left + static_cast<int>(f.width)),
                      std::min(clip.Bottom, top + static_cast<int>(f.height))};
  if (covered.IsEmpty() || !target.pixels) return TRect{};
  const uint8_t* data = data_.data();
  const uint32_t* rows = rowStarts_.data() + f.rows;
  switch (op) {
    case SpriteOp::Copy: DrawRuns(target, left, top, covered, f, data, rows, PutCopy{palette}); break;
    case SpriteOp::Checker: DrawRuns(target, left, top, covered, f, data, rows, PutChecker{palette}); break;
    case SpriteOp::Blend:
      DrawRuns(target, left, top, covered, f, data, rows, PutBlend{palette, static_cast<uint16_t>(std::clamp(opacity, 0, 256))});
      break;
    case SpriteOp::Shadow: DrawRuns(target, left, top, covered, f, data, rows, PutShadow{}); break;
  }
  return covered;
}

bool SpriteStrip::Hit(int x, int y, const TRect& clip, const SpriteFrameInfo& f, int px, int py) const {
  if (!clip.Contains(px, py)) return false;
  return IndexAt(f, px - (x - f.originX), py - (y - f.originY)) != 0;
}
