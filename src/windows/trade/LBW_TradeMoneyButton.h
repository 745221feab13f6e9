#pragma once
// The three amount buttons of the trade window (money, training points,
// entertainment coins). Each draws one frame of its horizontal picture
// strip, the frame index times the width as the source rectangle, and
// shows its hint in a yellow box (0xFFE0) 19 pixels high and 8 pixels per
// hint byte plus 4 wide, the text in colour 2113 at +2, +2: the picture
// button's own drawing and the common hint box are exactly that, so the
// button only carries its hint.
#include <string>

#include "ui/Tqo_Button.h"

class LBW_TradeMoneyButton : public Tqo_Button {
 public:
  explicit LBW_TradeMoneyButton(Tqo_GrBasic* parent, const std::string& hint = {});
};
