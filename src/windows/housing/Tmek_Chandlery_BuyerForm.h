#pragma once
// The vending stall as a visitor sees it ("贩卖摊"): the goods the stall
// master put on the stall with their prices, ten rows at a time; a click on
// a good's name picks it (no unpicking), up to twelve picks whose prices
// together stay within the money carried and 6,000,000; Buy sends the
// picks in one request ([9E 17]) and empties the picked list, the server
// answering with BC 1C (done: the window closes) or BC 1D (refused: the
// named goods unpicked). The purchase total is the sum of the prices of
// the goods picked now. The picked goods show in twelve furniture cells
// (mode 3, no clicks), mirrored into the housing controller's StallCells.
//
// One global instance (mek_Chandlery_BuyerForm, nil while closed), made by
// the vending list (BC 18) for anyone but the stall master, modal while
// shown; every close sends [9E 1C]. Layout: "home12" 629 x 417 at (135,
// 58), "home19" at its (330, 59), "home20" at (248, 66); close box
// "cls002" (515, 36); Buy "pad015" (339, 359) and Cancel "pad016" (451,
// 359), 76 x 30; row buttons "pad002" (318, 71), "pad003" (318, 317), 16 x
// 20; thumb "scr003" (312, 93), 95..295; cells 36 x 36 at (448 + 40 c, 108
// + 40 r). Rows of 27 pixels from the window's y 79; a name box is x
// 135..224, 16 high.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class Tmek_FurnitureItemImage;

// One good on a vending stall.
struct TVendingGood {
  std::string Name;  // at most 10 bytes
  uint16_t ItemId = 0;
  uint16_t SecondWord = 0;
  uint8_t Flag = 0;
  int32_t BasePrice = 0;
  int32_t Price = 0;
  uint8_t InUse = 0;
  uint8_t Picked = 0;
  uint8_t Position = 0;  // 1-based
};

class Tmek_Chandlery_BuyerForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 135, kTop = 58, kWidth = 629, kHeight = 417;
  static constexpr size_t kGoods = 30, kPicks = 12;
  static constexpr int32_t kRows = 10;
  static constexpr int32_t kThumbMin = 95, kThumbMax = 295;
  static constexpr int64_t kMaxTotal = 6000000;

  Tmek_Chandlery_BuyerForm();
  ~Tmek_Chandlery_BuyerForm() override;

  // The count copied from the controller's goods count, the rows shown;
  // focused and modal.
  void Show();
  // Picks sent when there are any, the picked list emptied.
  void Buy();
  // Cell mode back to 1, withdrawn and freed, then [9E 1C].
  void Close();
  // The purchase done: the stall master's window too, when one is open, is
  // withdrawn and freed (no second request), then Close.
  void CloseAfterPurchase();
  void RowUp();
  void RowDown();
  void ThumbMoved();
  void PlaceThumb();
  // The sum of the prices of the picked goods.
  int64_t PurchaseTotal() const;
  // The picked list rebuilt from the goods' marks, in stall order.
  void RebuildPicks();
  // BC 1D: the goods at `positions` (1..30) unpicked, the picked list
  // emptied.
  void Unpick(const std::vector<uint8_t>& positions);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<TVendingGood, kGoods> Goods{};
  std::array<TVendingGood, kPicks> Picks{};
  uint8_t PickCount = 0;
  int32_t Count = 0;
  int32_t TopRow = 0;
  int32_t RowsShown = 0;
  int32_t LastClicked = -1;
  int32_t Picture19 = -1, Picture20 = -1;
  std::array<Tmek_FurnitureItemImage*, kPicks> Cells{};
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* BuyButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 private:
  void PublishPicks() const;
};

extern Tmek_Chandlery_BuyerForm* mek_Chandlery_BuyerForm;
