#pragma once
// A hint window showing a list of text lines: a box filled with BackColor
// and framed in FrameColor, the lines drawn in TextColor in the small font,
// kLineHeight pixels apart, kMargin pixels inside the box. ShowLines sets
// the lines and shows the box at a place inside its parent; the box sizes
// itself to the widest line (8 pixels a byte) and the line count. An
// empty list hides it. The hint takes no press: clicks pass to what lies
// beneath (it is never claimed as the hovered widget).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TFal_ShowHint : public Tqo_GrBasic {
 public:
  static constexpr int32_t kLineHeight = 18;
  static constexpr int32_t kMargin = 6;

  explicit TFal_ShowHint(Tqo_GrBasic* parent = nullptr);

  // The lines and the box's place (parent coordinates); shown when there is
  // at least one line.
  void ShowLines(const std::vector<std::string>& lines, int32_t left, int32_t top);
  // Hides the box and forgets the lines.
  void HideHint();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Lines;
  uint16_t FrameColor = 0xFFE0;

 private:
  void Resize();
};
