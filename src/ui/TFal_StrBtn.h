#pragma once
// A text button without a picture: its caption is drawn centred in the
// small font (8 pixels a byte), in HighlightColor while Highlighted, in
// TextColor otherwise, and in HoverColor while the mouse is over it and it
// is not highlighted. Shown is the owner's flag for whether the button
// stands for something: a button that is not Shown draws nothing and takes
// no press (SetShown also shows or hides the widget). A left press fires
// OnClickTag with the tag.
#include <cstdint>
#include <string>

#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_Button.h"

class TFal_StrBtn : public Tqo_GrBasic {
 public:
  static constexpr uint16_t kNormalColour = 0xFFFF;
  static constexpr uint16_t kHighlightColour = 0xFFE0;
  static constexpr uint16_t kHoverColour = 0x07FF;

  explicit TFal_StrBtn(Tqo_GrBasic* parent = nullptr);

  void SetShown(bool shown);
  void SetHighlighted(bool on) { Highlighted = on; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  bool Highlighted = false;
  bool Shown = true;
  bool MouseOver = false;  // set by the last paint
  uint16_t HighlightColor = kHighlightColour;
  uint16_t HoverColor = kHoverColour;
  TTagEvent OnClickTag;
};
