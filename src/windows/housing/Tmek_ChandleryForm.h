#pragma once
// The vending stall as its master sees it ("贩卖摊"): the own four bags on
// the left, one at a time under four tabs (each bag keeps its own first
// shown row, clamped to the bag), twenty bag cells (Tmek_ItemImage) and the
// bag's scroll bar; the goods on the stall (at most 30) on the right, ten
// rows at a time. A bag cell's press asks for a price (input purpose 5)
// whose OK puts the good on the stall ([9E 15]); a press on a goods row
// chooses it (the controller's chosen name, item and position) and asks
// to take it back (confirmation purpose 5, [9E 16]). The goods rows are
// drawn only while the controller's input purpose is 5; a press where a
// row would be chooses it all the same. The server confirms with BC 1A
// (AddEntry) and BC 1B (TakeBack).
//
// One global instance (mek_ChandleryForm, nil while closed), made by the
// vending list (BC 18) for the stall master, modal while shown; it sets
// the controller's VendingOwner flag, and the close box clears it and
// sends [9E 1C]. The goods count is the controller's GoodsCount, which
// the next vending list resets. Layout: "home11" 625 x 414 at (150, 30),
// "home20" at its (500, 82); tabs at (81 + 50 (t - 1), 85); cells at (84 +
// 40 c, 111 + 40 r); the bar at (285, 101) 26 x 166; close box "cls002"
// (573, 43); row buttons "pad002" (569, 85), "pad003" (569, 333); thumb
// "scr003" (564, 109), 109..310. Goods rows 27 pixels apart from the
// window's y 87; a name box is x 395..500, 16 high.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tmek_ChandleryForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 625, kHeight = 414;
  static constexpr size_t kGoods = 30;
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kThumbMin = 109, kThumbMax = 310;
  // The thumb step the goods answers keep: this over the rows past ten.
  static constexpr int32_t kThumbTrack = 222;

  Tmek_ChandleryForm();
  ~Tmek_ChandleryForm() override;

  // The count copied from the controller's goods count, the rows shown;
  // focused and modal, the controller's VendingOwner set.
  void Show();
  // A good the server put on the stall: the first record not in use takes
  // it (name cut to 10 bytes), the goods count rises and is its position.
  // False, nothing changed, when all thirty are in use.
  bool AddEntry(const std::string& name, uint16_t itemId, int32_t price, int32_t basePrice, uint8_t flag,
                uint16_t secondWord);
  // The good at position `position` (1..count) taken off the stall: the
  // later ones move up and are renumbered, the goods count drops, the top
  // row drops when it is not 0. False, nothing changed, for a position
  // outside 1..count.
  bool TakeBack(int32_t position);
  // The count copy, the thumb step, the rows shown and the thumb after the
  // goods changed.
  void GoodsChanged();
  // Withdrawn and freed, VendingOwner cleared, then [9E 1C].
  void Close();
  // A tab press (it wrote its tag into the window's Tag).
  void SelectTab();
  // Every bag's last first row; the bar follows the current tab.
  void UpdateTabRanges();
  // The bar moved: its position is the current tab's first shown row.
  void StoreTabPosition();
  void RowUp();
  void RowDown();
  void ThumbMoved();
  void PlaceThumb();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<TVendingGood, kGoods> Goods{};
  TBagGridPanel Bag;
  int32_t Count = 0;
  int32_t TopRow = 0;
  int32_t RowsShown = 0;
  int32_t ThumbStep = kThumbTrack;
  int32_t ChosenRow = -1;
  int32_t Picture20 = -1;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern Tmek_ChandleryForm* mek_ChandleryForm;
