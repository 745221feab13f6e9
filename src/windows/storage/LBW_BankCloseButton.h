#pragma once
// The close box of the bank's stored-items window ("cls002"): a close box
// (pressed frame, its window hidden when the press ends) that also draws the
// window's two bottom lines: the hint "按右键可输入数量" (yellow) and
// "目前已存放" + the stored entry count + "种物品" (white).
#include <cstdint>

#include "ui/Tqo_Button.h"

class LBW_BankCloseButton : public Tqo_CloseButton {
 public:
  static constexpr int32_t kHintLeft = 38, kHintTop = 331;
  static constexpr int32_t kCountLeft = 240, kCountTop = 331;
  static constexpr uint16_t kHintColour = 0xFFE0, kCountColour = 0xFFFF;

  explicit LBW_BankCloseButton(Tqo_GrBasic* form) : Tqo_CloseButton(form) {}

  void Draw(const TPaintContext& ctx) override;
};
