#pragma once
// The escort agency's consignments window: "get001" at 250,100, 411 x 368;
// the consignments list (LBW_BodyGaurdListBox) at 40,70, 318 x 232; the
// page buttons "Scr001" (up) and "Scr002" (down); the close box "cls002"
// (FinishEscort) and "get002" (ReceiveSelected). While multi-selecting the
// hint "多选->加按Shift或Ctrl，按右键取消" stands at 40,25; the count
// "镖局内已有" + n + "种物品" at 238,330. The item card of a line is the
// handle's consignment of that line. Right presses on the window itself do
// nothing.
//
// ReceiveSelected: with no line selected nothing happens (the window
// stays); otherwise [3F] with the 1-based numbers of the selected lines in
// ascending order, the window hidden and the dialogue finished.
#include <cstdint>

#include "ui/Tqo_Form.h"

class LBW_BodyGaurdListBox;
class Tqo_Button;
class Tqo_CloseButton;

class LBW_BodyGaurdReciveObjForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 100, kWidth = 411, kHeight = 368;
  static constexpr int32_t kListLeft = 40, kListTop = 70, kListWidth = 318, kListHeight = 232;
  static constexpr uint16_t kTextColour = 0xFFE0;

  LBW_BodyGaurdReciveObjForm();

  void PageUp();
  void PageDown();
  void ReceiveSelected();
  void CloseClick();
  // The multi-select flag (also the list's hover highlight and card).
  void SetMultiSelect(bool on);
  bool MultiSelect() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  LBW_BodyGaurdListBox* List = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_Button* ReceiveButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern LBW_BodyGaurdReciveObjForm* BodyGaurdReciveObjForm;
