#pragma once
// One direction of a character sprite sheet: its frames as 8-bit run-length
// rows, the sheet's palettes and each frame's foot point. The sheet layout
// ("QSPR", docs/formats.md) is read one direction at a time, so a figure that
// only ever faces one way costs one eighth of its sheet. On reading, every
// row becomes a list of opaque spans, and each opaque pixel keeps its palette
// index and its colour in the sheet's first palette: a draw through that
// palette copies whole spans of colours, other palettes look the indexes up,
// and the transparent parts cost nothing to skip.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/PixelKernels.h"
#include "media/TRect.h"
#include "platform/Surface16.h"

class Tqo_MrgFile;

// Layout constants, shared with the sheet writer of the tools.
constexpr char kSpriteMagic[4] = {'Q', 'S', 'P', 'R'};
constexpr int kSpriteHeaderSize = 8;   // magic, directions, frames, palettes, colours
constexpr int kSpriteRecordSize = 16;  // origin x, origin y, width, height, data offset, data size
constexpr int kSpriteMaxLiteral = 128;  // control byte 0..127: that + 1 indexes follow
constexpr int kSpriteMaxSkip = 128;     // control byte 128..255: that - 127 transparent pixels
constexpr int kSpriteMaxSide = 1024;    // the largest frame width or height

// How the opaque pixels of a frame reach the target.
enum class SpriteOp : uint8_t {
  Copy,     // the palette colour
  Checker,  // the palette colour where the target's x + y is even (see-through look)
  Blend,    // target + (colour - target) x opacity / 256
  Shadow,   // the target at half brightness; the colours are not used
};

struct SpriteFrameInfo {
  int16_t originX = 0;  // the foot point inside the frame
  int16_t originY = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint32_t rows = 0;  // the frame's first row in the strip's row table
};

class SpriteStrip {
 public:
  // Reads direction `direction` of the sheet in entry `index` (taken as 0
  // when the sheet has one direction, as 4 when it is outside 0..7). False
  // when the entry is not a sprite sheet or the direction's frames are
  // damaged; the fault is logged and the strip stays empty.
  bool Load(Tqo_MrgFile& archive, int32_t index, int direction);
  // The same from a whole sheet in memory (tools and fuzzing).
  bool Decode(const uint8_t* sheet, size_t size, int direction);

  bool Empty() const { return frames_.empty(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // The frame for a running counter: counter modulo the frame count.
  const SpriteFrameInfo& Frame(int counter) const;
  // Palette `variant` modulo the palette count as 256 colours (entries past
  // the sheet's colours are 0); index 0 is transparent in every palette.
  const uint16_t* Palette(int variant) const;
  // Bytes held, for the caches' limits.
  size_t Bytes() const;

  // The palette index of frame pixel (x, y); 0 (transparent) outside.
  uint8_t IndexAt(const SpriteFrameInfo& frame, int x, int y) const;

  // Draws `frame` with its foot point at (x, y) of `target`, inside `clip`
  // (already within the target), through the 256-colour `palette` (not
  // used by the shadow). `opacity` (0..256) is used by the blend. Returns
  // the target rectangle the frame covered after clipping.
  TRect Draw(const platform::Surface16& target, int x, int y, const TRect& clip, const SpriteFrameInfo& frame,
             const uint16_t* palette, SpriteOp op, int opacity) const;
  // True when target point (px, py) lies on an opaque pixel of `frame`
  // drawn with its foot point at (x, y) and inside `clip`.
  bool Hit(int x, int y, const TRect& clip, const SpriteFrameInfo& frame, int px, int py) const;

 private:
  // Reads `count` bytes at `offset` of the sheet into `out`; false when the
  // sheet holds fewer.
  using SheetReader = std::function<bool(uint64_t offset, uint32_t count, std::vector<uint8_t>& out)>;
  struct SheetHeader;
  struct FrameBytes;
  static bool ReadHeader(const SheetReader& read, SheetHeader& h, std::vector<uint8_t>& bytes);

  // Load and Decode: `where` names the sheet in the error log.
  bool Read(const SheetReader& read, const std::string& where, int direction);
  bool Parse(const SheetHeader& h, const uint8_t* header, size_t headerSize, int direction,
             std::vector<FrameBytes>& bytes, uint32_t& dataStart, uint32_t& dataEnd);
  bool BuildSpans(const std::vector<uint8_t>& data, const std::vector<FrameBytes>& bytes, uint32_t dataStart,
                  const std::string& where);
  void Clear();

  std::vector<uint16_t> palettes_;  // 256 colours a palette
  std::vector<SpriteFrameInfo> frames_;
  // Every frame's rows in order, then one more entry: row r's spans are
  // spans_[rowSpans_[r]] up to spans_[rowSpans_[r + 1]].
  std::vector<uint32_t> rowSpans_;
  std::vector<SpriteSpan> spans_;
  std::vector<uint8_t> indexes_;   // of the opaque pixels, span by span
  std::vector<uint16_t> colours_;  // the same pixels in the first palette
};
