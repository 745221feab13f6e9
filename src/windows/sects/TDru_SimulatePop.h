#pragma once
// The guide's example pop-up: the four sections the guide laid out
// (TDru_Simulate::LayoutExample) on "add007" at (330, 130), 254 x 300.
// Sections 1..3: a 6-byte heading at (12, top) in blue and the body at
// (60, top) wrapping at 176 pixels; section 4: a 10-byte heading at
// (12, top) and the body at (92, top) wrapping at 144 pixels. A press on it
// does nothing; the window manager closes it as any pop-up.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_PopForm.h"

class TDru_SimulatePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 330, kTop = 130, kWidth = 254, kHeight = 300;
  static constexpr int32_t kSections = 4;
  static constexpr size_t kHeadingBytes = 6, kLastHeadingBytes = 10;
  static constexpr size_t kBodyBytes = 22, kLastBodyBytes = 18;

  TDru_SimulatePop();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  std::array<std::string, kSections> Headings;
  std::array<std::string, kSections> Bodies;
  std::array<int32_t, kSections> Tops{};
};
