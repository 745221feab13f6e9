#include "testkit/JumpNumberPictures.h"

#include <array>
#include <cstdint>
#include <string>

namespace testkit {

namespace jump_number_pictures {

constexpr int32_t kCell = 15;
constexpr int32_t kRows = 12;  // plus, minus, 0..9
constexpr int32_t kScale = 2;  // 5 x 7 glyphs drawn 10 x 14
constexpr uint16_t kOutline = Rgb565(16, 16, 16);

// 5 x 7 glyphs, one string of five bits per row (the leftmost bit first).
constexpr std::array<std::array<const char*, 7>, kRows> kGlyphs = {{
    {"00000", "00100", "00100", "11111", "00100", "00100", "00000"},  // +
    {"00000", "00000", "00000", "11111", "00000", "00000", "00000"},  // -
    {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},  // 0
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},  // 1
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},  // 2
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},  // 3
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},  // 4
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},  // 5
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},  // 6
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},  // 7
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},  // 8
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},  // 9
}};

// The colours of the floating numbers by colour index (index 0 unused).
constexpr std::array<uint16_t, 15> kColours = {
    0,       Rgb565(40, 40, 40), Rgb565(40, 40, 40), 0x07E0, 0xF800, 0xFFE0, 0x001F, 0xF800,
    0xFFE0, 0x07E0,             0x001F,             0xFFFF, 0xFFFF, 0xFFFF, 0xF800};

bool GlyphBit(int32_t row, int32_t gx, int32_t gy) {
  if (gx < 0 || gx >= 5 * kScale || gy < 0 || gy >= 7 * kScale) return false;
  return kGlyphs[static_cast<size_t>(row)][static_cast<size_t>(gy / kScale)][gx / kScale] == '1';
}

UiPicture Strip(int32_t index) {
  UiPicture p(std::to_string(609 + index), kCell, kCell * kRows, 0);
  const uint16_t colour = kColours[static_cast<size_t>(index)];
  constexpr int32_t kLeft = (kCell - 5 * kScale) / 2, kTop = (kCell - 7 * kScale) / 2;
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t y = 0; y < kCell; ++y) {
      for (int32_t x = 0; x < kCell; ++x) {
        const int32_t gx = x - kLeft, gy = y - kTop;
        uint16_t pixel = 0;
        if (GlyphBit(row, gx, gy)) {
          pixel = colour;
        } else {
          for (int32_t dy = -1; dy <= 1 && pixel == 0; ++dy)
            for (int32_t dx = -1; dx <= 1 && pixel == 0; ++dx)
              if (GlyphBit(row, gx + dx, gy + dy)) pixel = kOutline;
        }
        p.Pixels[static_cast<size_t>((row * kCell + y) * kCell + x)] = pixel;
      }
    }
  }
  return p;
}

}  // namespace jump_number_pictures

std::vector<BattleSamplePicture> JumpNumberPictures() {
  std::vector<BattleSamplePicture> out;
  for (int32_t index = 1; index <= 14; ++index)
    out.push_back({"pic\\FlashPic01.mrg", jump_number_pictures::Strip(index)});
  return out;
}

}  // namespace testkit
