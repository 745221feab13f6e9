#include "media/SpriteStrip.h"

#include <algorithm>

#include "core/FileLog.h"
#include "media/Blit16.h"
#include "media/LittleEndian.h"
#include "media/Tqo_MrgFile.h"

namespace {

// A direction's frames may span at most this many bytes.
constexpr uint32_t kMaxDirectionBytes = 16u << 20;

static_assert(static_cast<uint8_t>(SpriteOp::Copy) == kSpanCopy &&
              static_cast<uint8_t>(SpriteOp::Checker) == kSpanChecker &&
              static_cast<uint8_t>(SpriteOp::Blend) == kSpanBlend &&
              static_cast<uint8_t>(SpriteOp::Shadow) == kSpanShadow);

}  // namespace

// Where a frame's rows lie in the direction's data.
struct SpriteStrip::FrameBytes {
  uint32_t offset = 0;
  uint32_t size = 0;
};

void SpriteStrip::Clear() {
  palettes_.clear();
  frames_.clear();
  rowSpans_.clear();
  spans_.clear();
  indexes_.clear();
  colours_.clear();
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
         rowSpans_.capacity() * sizeof(uint32_t) + spans_.capacity() * sizeof(SpriteSpan) + indexes_.capacity() +
         colours_.capacity() * sizeof(uint16_t);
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
  std::vector<FrameBytes> frameBytes;
  if (!Parse(h, header.data(), header.size(), direction, frameBytes, from, to)) {
    WriteErrorLog(where + " has a bad frame table");
    Clear();
    return false;
  }
  std::vector<uint8_t> data;
  if (!read(uint64_t{h.size} + from, to - from, data)) {
    WriteErrorLog(where + " is cut short");
    Clear();
    return false;
  }
  return BuildSpans(data, frameBytes, from, where);
}

// Takes the palettes and the direction's frame records from the header;
// [dataStart, dataEnd) is the span of the frame data they use.
bool SpriteStrip::Parse(const SheetHeader& h, const uint8_t* header, size_t headerSize, int direction,
                        std::vector<FrameBytes>& bytes, uint32_t& dataStart, uint32_t& dataEnd) {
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
  bytes.assign(static_cast<size_t>(frames), FrameBytes{});
  for (int f = 0; f < frames; ++f) {
    const uint8_t* r = records + static_cast<size_t>(f) * kSpriteRecordSize;
    SpriteFrameInfo& info = frames_[static_cast<size_t>(f)];
    info.originX = static_cast<int16_t>(Le16(r));
    info.originY = static_cast<int16_t>(Le16(r + 2));
    info.width = Le16(r + 4);
    info.height = Le16(r + 6);
    const uint32_t offset = Le32(r + 8), size = Le32(r + 12);
    if (info.width > kSpriteMaxSide || info.height > kSpriteMaxSide || size > UINT32_MAX - offset) return false;
    if (size == 0) continue;
    bytes[static_cast<size_t>(f)] = FrameBytes{offset, size};
    dataStart = std::min(dataStart, offset);
    dataEnd = std::max(dataEnd, offset + size);
  }
  if (dataStart == UINT32_MAX) dataStart = dataEnd = 0;
  return dataEnd - dataStart <= kMaxDirectionBytes;
}

// Checks that every row of every frame covers exactly its width with runs
// inside the frame's bytes, and turns the opaque pixels of each row into
// spans (an index 0 inside a literal run is transparent too).
bool SpriteStrip::BuildSpans(const std::vector<uint8_t>& data, const std::vector<FrameBytes>& bytes,
                             uint32_t dataStart, const std::string& where) {
  size_t rowCount = 0;
  for (const SpriteFrameInfo& f : frames_) rowCount += f.height;
  rowSpans_.reserve(rowCount + 1);
  for (size_t i = 0; i < frames_.size(); ++i) {
    SpriteFrameInfo& f = frames_[i];
    const uint32_t begin = bytes[i].size ? bytes[i].offset - dataStart : 0;
    const uint32_t end = bytes[i].size ? begin + bytes[i].size : 0;
    f.rows = static_cast<uint32_t>(rowSpans_.size());
    uint32_t at = begin;
    for (int y = 0; y < f.height; ++y) {
      rowSpans_.push_back(static_cast<uint32_t>(spans_.size()));
      const size_t rowFirstSpan = spans_.size();
      int x = 0;
      while (x < f.width) {
        if (at >= end) {
          WriteErrorLog(where + ": frame " + std::to_string(i) + " is cut short at row " + std::to_string(y));
          Clear();
          return false;
        }
        const uint8_t c = data[at++];
        const bool literal = c < kSpriteMaxLiteral;
        const int n = literal ? c + 1 : c - (kSpriteMaxLiteral - 1);
        if (n > f.width - x || (literal && end - at < static_cast<uint32_t>(n))) {
          WriteErrorLog(where + ": frame " + std::to_string(i) + " has a bad run at row " + std::to_string(y));
          Clear();
          return false;
        }
        if (literal) {
          for (int k = 0; k < n; ++k) {
            const uint8_t index = data[at + static_cast<uint32_t>(k)];
            if (!index) continue;
            const int px = x + k;
            if (spans_.size() > rowFirstSpan && spans_.back().x + spans_.back().count == px) {
              ++spans_.back().count;
            } else {
              spans_.push_back(SpriteSpan{static_cast<uint16_t>(px), 1, static_cast<uint32_t>(indexes_.size())});
            }
            indexes_.push_back(index);
          }
          at += static_cast<uint32_t>(n);
        }
        x += n;
      }
    }
  }
  rowSpans_.push_back(static_cast<uint32_t>(spans_.size()));
  spans_.shrink_to_fit();
  indexes_.shrink_to_fit();
  colours_.resize(indexes_.size());
  for (size_t k = 0; k < indexes_.size(); ++k) colours_[k] = palettes_[indexes_[k]];
  return true;
}

uint8_t SpriteStrip::IndexAt(const SpriteFrameInfo& f, int x, int y) const {
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0;
  const uint32_t row = f.rows + static_cast<uint32_t>(y);
  for (uint32_t k = rowSpans_[row]; k < rowSpans_[row + 1]; ++k) {
    const SpriteSpan& span = spans_[k];
    if (x < span.x) return 0;
    if (x < span.x + span.count) return indexes_[span.pixel + static_cast<uint32_t>(x - span.x)];
  }
  return 0;
}

TRect SpriteStrip::Draw(const platform::Surface16& target, int x, int y, const TRect& clip, const SpriteFrameInfo& f,
                        const uint16_t* palette, SpriteOp op, int opacity) const {
  const int left = x - f.originX, top = y - f.originY;
  const TRect covered{std::max(clip.Left, left), std::max(clip.Top, top),
                      std::min(clip.Right, left + static_cast<int>(f.width)),
                      std::min(clip.Bottom, top + static_cast<int>(f.height))};
  if (covered.IsEmpty() || !target.pixels) return TRect{};
  SpanRowsJob job;
  job.target = target.pixels + static_cast<ptrdiff_t>(covered.Top) * target.pitch;
  job.rowSpans = rowSpans_.data() + f.rows + (covered.Top - top);
  job.spans = spans_.data();
  // The sheet's first palette is the one its colours were taken from.
  job.colours = palette == palettes_.data() ? colours_.data() : nullptr;
  job.indexes = indexes_.data();
  job.palette = palette;
  job.pitch = target.pitch;
  job.rows = covered.Height();
  job.left = left;
  job.clipLeft = covered.Left;
  job.clipRight = covered.Right;
  job.parity = covered.Top;
  job.opacity = static_cast<uint16_t>(std::clamp(opacity, 0, 256));
  job.op = static_cast<uint8_t>(op);
  PixelKernels().spanRows(job);
  return covered;
}

bool SpriteStrip::Hit(int x, int y, const TRect& clip, const SpriteFrameInfo& f, int px, int py) const {
  if (!clip.Contains(px, py)) return false;
  return IndexAt(f, px - (x - f.originX), py - (y - f.originY)) != 0;
}
