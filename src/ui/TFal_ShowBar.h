#pragma once
// A picture bar with a caption, such as a bulletin title: it draws frame 0
// of its picture strip (frame 1 while Highlighted, when the strip has a
// second frame; otherwise the picture and a 1-pixel frame in
// HighlightColor), and its caption at CaptionX, CaptionY (default: 10
// pixels in, vertically centred) in the small font, in HighlightColor while
// highlighted and TextColor otherwise. A left press fires OnClickTag with
// the tag.
#include <cstdint>

#include "ui/Tqo_Button.h"
#include "ui/Tqo_GrBasic.h"

class TFal_ShowBar : public Tqo_GrBasic {
 public:
  static constexpr uint16_t kHighlightColour = 0xFFE0;

  explicit TFal_ShowBar(Tqo_GrBasic* parent = nullptr);

  void SetHighlighted(bool on) { Highlighted = on; }

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Changed() override;

  bool Highlighted = false;
  uint16_t HighlightColor = kHighlightColour;
  TTagEvent OnClickTag;
};
