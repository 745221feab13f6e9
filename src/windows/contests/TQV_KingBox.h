#pragma once
// The champion-king prize box: the session's prize list
// (session/ChampionKingTables.h), ten rows at a time, each the item's name
// and the number available. A click on an entry asks for a quantity (the
// input dialog's editor held to 3 bytes meanwhile, then 16 again) and asks
// to take that many out ([31 6A 01] + uint16 item + uint16 quantity); a
// quantity outside 1 .. the count of the first entry of that item posts
// "请输入正确数字".
//
// One global instance (QV_KingBox), made by the contest message 175, nil
// after Close (the close box, the contest message 176, a scene entry).
// Window at (280, 120), 290 x 340, border 8; background "child02"; the list
// scrolling of windows/contests/WcgListScroll.h with 10 rows between x 45 and 260
// (thumb from 42 to 264).
#include <cstdint>

#include "ui/Tqo_Form.h"
#include "windows/contests/WcgListScroll.h"

class Tqo_Button;
class Tqo_CloseButton;

class TQV_KingBox : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 120, kWidth = 290, kHeight = 340;
  static constexpr int32_t kRowLimit = 10, kEntries = 600;
  static constexpr int32_t kQuantityBytes = 3, kEditorBytes = 16;

  TQV_KingBox();

  // Item count n (at most 600), the visible rows, focus.
  void SetItemCount(int32_t n);
  void Close();
  void QuantityEntered(bool ok, int32_t number);
  void ScrollUp() { List.ScrollUp(); }
  void ScrollDown() { List.ScrollDown(); }
  void ThumbMoved() { List.ThumbMoved(); }
  void PlaceThumb() { List.PlaceThumb(); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Selected = -1;
  int32_t ChosenItem = 0;
  TWcgListScroll List;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern TQV_KingBox* QV_KingBox;
