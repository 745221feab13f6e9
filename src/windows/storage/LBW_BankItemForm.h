#pragma once
// The bank's deposit window: the own bags in the bag grid (tabs "tab001"..
// "tab004" at x = 76 + 50 i, y = 139; 5 x 4 cells of LBW_BankItemImage at
// (79 + 40 c, 162 + 40 r); the bar at 280,159, 26 x 166) on "frm004" at
// 150,30, 523 x 458, the close box "cls002" at 440,65 and the hint
// "按右键可输入数量" in yellow at 78,335. Presses on the window itself do
// nothing; a press on a cell is CellPressed. Every frame the portable mode
// is checked (CheckPortableBank).
//
// CellPressed collects every slot of the current bag holding the pressed
// slot's item id and extra value into the handle's deposit lists (the
// lowest key first) and asks the store query: a left press for the pressed
// slot, a right press for the bag's slot of that item with the lowest key
// below 255. The fee message then asks the count (right press) and the
// fee question, whose answer is ConfirmStore.
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"

class Tqo_CloseButton;

class LBW_BankItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 523, kHeight = 458;
  static constexpr int32_t kHintLeft = 78, kHintTop = 335;
  static constexpr uint16_t kHintColour = 0xFFE0;
  static constexpr int32_t kMaxUnits = 255;
  static constexpr uint16_t kBeltBag = 40943;

  LBW_BankItemForm();

  // The press of the cell at (column, row) (LBW_BankLeftPress tells the
  // button): see the top of this file. An empty or hidden cell does nothing.
  void CellPressed(int32_t column, int32_t row);
  // The slot of the bag holding the item with the smallest key below 255
  // (the first of equal keys); -1 when none.
  static int32_t FindLowestKeySlot(int32_t bag, uint16_t itemId);
  // The fee question's answer (ok, count): modal again; not ok: the lists
  // emptied. Ok: the own money must cover count x the fee ("您的钱不够喔"
  // otherwise); the first count deposit entries go out as [22 00] runs of
  // equal keys (each run one request with its length); the lists emptied.
  static void ConfirmStore(bool ok, int32_t count);

  void TabClick();
  // The close box: the visit ends and the portable mode with it.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TBagGridPanel Bag;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern LBW_BankItemForm* BankItemForm;
