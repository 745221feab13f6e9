#pragma once
// A fixed label with its own hint box: with the hint on, the mouse resting
// on the label shows the hint below it in a box as wide as its longest line
// (lines split at carriage returns), kept on the screen.
#include "ui/Tqo_Label.h"

class TDru_Label : public Tqo_FixedLabel {
 public:
  using Tqo_FixedLabel::Tqo_FixedLabel;
  void ShowHint(const TPaintContext& ctx) override;
};
