#pragma once
// The sect rules window's pop-up list of punishment kinds ("cwugon6",
// 129 x 118): "2.无法学习武功" and "3.无法使用门频", one row per 20
// pixels, text at (5, 5 + 20 i). A row's press area is x 4..132 and 16
// pixels high from its text; the row under the pointer is lit (yellow on
// red). A press on row p picks kind p + 1 for the rules window
// (windows/sects/TDru_FactionRule.h), which owns the pop-up in its leader mode
// and opens it as the window manager's pop-up (a press closes it).
#include <array>
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class TDru_PunishPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 90, kTop = 50, kWidth = 129, kHeight = 118;
  static constexpr int32_t kRowCount = 2;
  static constexpr int32_t kTextX = 5, kTextY = 5, kRowPitch = 20;
  static constexpr int32_t kHitLeft = 4, kHitRight = 132, kHitHeight = 16;
  // The pop-up's rows: the labels of kinds 2 and 3.
  static const std::array<const char*, kRowCount> PunishmentKindNames;

  TDru_PunishPop();

  // The row (1..2) whose press area holds the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
};
