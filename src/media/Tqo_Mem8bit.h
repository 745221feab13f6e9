#pragma once
// A paletted picture: stored in an archive entry as a header, a palette and
// run-length rows (layout in docs/formats.md), expanded to 16-bit pixels when
// loaded. Empty (and drawing nothing) until loaded. Every picture is
// self-delimiting, so an entry may hold several one after another. Game
// sprites derive from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "media/Tqo_MemSur.h"

class Tqo_MrgFile;

// Layout constants, shared with the picture encoder of the tools.
constexpr int kMem8bitHeaderSize = 9;  // width, height, origin x, origin y (16-bit each), palette count
constexpr int kMem8bitMaxLiteral = 128;  // control byte 0..127: that + 1 literal indexes follow
constexpr int kMem8bitMaxRepeat = 128;   // control byte 128..255: that - 127 pixels of the next index

class Tqo_Mem8bit : public Tqo_MemSur {
 public:
  Tqo_Mem8bit() = default;

  // Reads one picture from the entry's read position (callers seek first)
  // and leaves the position just after it. A damaged picture keeps the rows
  // decoded so far (the rest is 0), logs the fault and gives false.
  bool LoadFromMrg(Tqo_MrgFile& archive, int32_t index);
  // Loads the named entry from its start; nullptr when the archive has no
  // such entry.
  static std::unique_ptr<Tqo_Mem8bit> FromMrg(Tqo_MrgFile& archive, const std::string& name);
  // Decodes one picture from `data`; `consumed` receives the bytes it used.
  bool Decode(const uint8_t* data, size_t size, size_t& consumed);
  // Back to an empty picture.
  void Clear();

  // The two header values after the size: where the picture's origin (a
  // figure's foot point, for example) lies inside it.
  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }

 private:
  int originX_ = 0;
  int originY_ = 0;
};
