#pragma once
// The escort agency's consign window: the own bags in the bag grid (tabs at
// x = 76 + 50 i, y = 139; 5 x 4 cells of LBW_BodyGaurdItemImage at
// (79 + 40 c, 162 + 40 r); the bar at 280,159) on "frm004s" (simplified)
// or "frm004" at 150,30, 523 x 458, the close box "cls002" (FinishEscort)
// and the hint "按右键可输入数量" at 78,335. A cell press is OnItemClicked.
//
// OnItemClicked reads the shown slot; in bag 3 the extended waist bag
// 40943 is refused with "请先卸下霹雳腰包上的东西" while its box holds
// items; otherwise the handle's PickItem runs. An empty cell does nothing.
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"

class Tqo_CloseButton;

class LBW_BodyGaurdItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 523, kHeight = 458;
  static constexpr int32_t kHintLeft = 78, kHintTop = 335;
  static constexpr uint16_t kHintColour = 0xFFE0;
  static constexpr uint16_t kWaistBag = 40943;

  LBW_BodyGaurdItemForm();

  void OnItemClicked(int32_t column, int32_t row);
  // Each bag's last first row from its used slots; the bar for the current bag.
  void UpdateScrollRanges();
  // A tab press: the pressed bag current, the grid and the bar its own.
  void SelectTab();
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TBagGridPanel Bag;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern LBW_BodyGaurdItemForm* BodyGaurdItemForm;
