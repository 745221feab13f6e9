#pragma once
// The bank's stored-items window: one line per stored entry in the list box
// (LBW_BankListBox at 38,44, 320 x 280, font type 0), on "get003" at
// 230,80, 232 x 278. The page buttons "Scr001" (357,34) and "Scr002"
// (357,313) move the list by 18 lines; "bok002" (175,329) and the close box
// (LBW_BankCloseButton, "cls002" at 376,25) end the visit (CloseBank).
//
// A left click on the list, at most once a second, selects the line under
// the mouse (a click on no line keeps the former one) and takes one unit of
// the selected line out; a right click chooses the line under the mouse and
// asks the count (LBW_BankHandle::ChooseTakeLine). The item card of a line
// is its stored entry's (price -1). Every frame the portable mode is
// checked (CheckPortableBank).
#include <cstdint>

#include "ui/Tqo_Form.h"

class LBW_BankCloseButton;
class LBW_BankListBox;
class Tqo_Button;

class LBW_BankReciveObjForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 80, kWidth = 232, kHeight = 278;
  static constexpr uint16_t kPageCaptionColour = 0xFFE0;

  LBW_BankReciveObjForm();

  void PageUp();
  void PageDown();
  // "bok002" and the close box.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  LBW_BankListBox* List = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_Button* OkButton = nullptr;
  LBW_BankCloseButton* CloseBox = nullptr;
};

extern LBW_BankReciveObjForm* BankReciveObjForm;
