#pragma once
// The stored-value card market ("储值交易"): the card offers players made
// for game money, optionally with a number of a required item. The card
// listing message makes the window when there is none (registered, not
// modal), clears it, adds every offer and counts them again. One global;
// Close frees it.
//
// (280, 40), 500 x 450, border 8, background "cser_1" with "cser_3" at
// (24, 40); scroll arrows "scr007" (455, 32) and "scr008" (455, 370), the
// thumb "cser_2" at (453, 42) moving between 42 and 345, the close box
// "cls002" at (470, 0). 14 rows a page at Top + 80 + 21 r, the row band
// Left + 45 .. Left + 450, 16 high. The three action texts lie at screen
// points: "取消贩卖" (463-514 x 454-472), "购买储值卡" (538-626),
// "点数兑换宝物" (643-748).
//
// Buy: nothing without offers; "请选择欲购买的储值卡" without a selection (a
// selection beyond a refreshed list counts as none); "金额或所需物品数量不足"
// when the money (unsigned, compared in 64 bits with the price) is short,
// fewer slots hold the required item than its count, or the seller id is
// not positive; otherwise [9B 3D] (card type 0) or [9B 43] + seller id and
// the window closes. CancelOwnSale: the first offer of the own id sends
// [9B 3C] or [9B 42] by its card type and closes; without one "你并未贩卖储值卡".
// OpenItemMall opens the item mall and closes.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// One offer as the listing message gives it.
struct TCardOffer {
  int32_t SellerId = 0;
  uint16_t Points = 0;
  uint16_t Days = 0;
  int32_t Price = 0;
  uint16_t RequiredCount = 0;
  uint16_t RequiredItem = 0;  // below 1: none
  uint16_t RequiredExtra = 0;
  uint8_t RequiredKey = 0;
  std::string SellerName;  // at most 16 bytes
  uint8_t CardType = 0;    // 0 or 1
};

class Trov_MonthCard_info_type : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kPageRows = 14, kRowHeight = 21, kRowBand = 16;
  static constexpr int32_t kThumbMin = 42, kThumbMax = 345;
  static constexpr size_t kNameBytes = 16;

  Trov_MonthCard_info_type();

  // Empties the lists, counts again, focuses the window.
  void ClearOffers();
  // Appends one entry to each of the ten lists.
  void AddOffer(const TCardOffer& offer);
  // OfferCount from the lists; RowsShown the smaller of 14 and the offers
  // from FirstShown to the end (0 beyond it).
  void UpdateScroll();
  void Buy();
  void CancelOwnSale();
  void OpenItemMall();
  void ScrollUp();
  void ScrollDown();
  // The thumb's top sets FirstShown (only with more than 14 offers).
  void OnThumbDrag();
  // The thumb at its minimum with 14 offers or fewer, else in proportion.
  void PlaceThumb();
  // Frees the lists, resets the cursor, leaves the window manager and frees
  // the window (after the running handler).
  void Close();

  // The row 0..RowsShown-1 whose band holds the screen point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The selected offer when it lies inside the lists, else -1.
  int32_t SelectedOffer() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The ten lists, one entry per offer in the order received.
  std::vector<std::string> SellerNames;
  std::vector<int32_t> SellerIds;
  std::vector<uint16_t> Points;
  std::vector<uint16_t> Days;
  std::vector<int32_t> Prices;
  std::vector<uint16_t> RequiredCounts;
  std::vector<uint16_t> RequiredItems;
  std::vector<uint16_t> RequiredExtras;
  std::vector<uint8_t> RequiredKeys;
  std::vector<uint8_t> CardTypes;

  int32_t OfferCount = 0;
  int32_t FirstShown = 0;
  int32_t RowsShown = 0;
  int32_t Selected = -1;

  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t InnerPicture = -1;
  int32_t UnderlinePicture = -1;
};

extern Trov_MonthCard_info_type* MonthCard_info_type;
