#pragma once
// The buyer's view of one item offered by another player's stall, one
// class for both stall editions: the item's large picture (its tooltip
// while the mouse rests on it), how many are left, the unit price and how
// many to buy. The purchase limit is what the buyer can carry (free bag
// places and load), 0 when not one unit can be paid, capped by the
// remaining count; the count entered is parsed saturating and the limit is
// bought when more is asked, so a huge number never leaves the window in
// an error state. Buy sends request 27 / 48 (owner, slot, count) and
// closes; cancel closes.
//
// Each edition has its one global instance (StallTradeForm,
// F_StallTradeForm), opened by the offered-item message. Layout: "lote04",
// 317 x 449 at 300,50; "vendor01" at 23,23; "vendor02" strips at 10,170
// and 10,220; the item picture at 30,30; buy "Buy002" at 60,380, cancel
// "Buy003" at 200,380; the count editor "yes003" at 30,260.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "world/role/Tqo_Role.h"

enum class TStallEdition : uint8_t;
class Tqo_Button;
class Tqo_Editor;

class TStallTradeForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 50, kWidth = 317, kHeight = 449;
  // The picture area of the item (window coordinates).
  static constexpr int32_t kPictureLeft = 30, kPictureTop = 30, kPictureRight = 150, kPictureBottom = 150;

  explicit TStallTradeForm(TStallEdition edition);

  static TStallTradeForm* Instance(TStallEdition edition);
  static TStallTradeForm* OpenInstance(TStallEdition edition);
  static void CloseInstance(TStallEdition edition);

  // Shows the offered place: remaining text, price text, the limit, focus
  // and modal; the question and the count editor, or the refusal text.
  void ShowItem(const TStallEntry& place);
  // How many units of the place the own character could buy, before the
  // remaining count: 0 when not one unit can be paid, else what the free
  // bag places and the load allow.
  static uint32_t MaxBuyCount(const TStallEntry& place);
  void BuyClick();
  void CancelClick();
  // The item tooltip while the mouse is inside the picture area.
  void PictureHover(bool inside);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TStallEdition Edition;
  TStallEntry Place{};
  std::string RemainingText;
  std::string PriceCaption = "单价 =";
  std::string PriceText;
  std::string Question;
  Tqo_Editor* CountEditor = nullptr;
  Tqo_Button* BuyButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  uint32_t Limit = 0;
  int32_t VendorPicture = -1;
  int32_t StripPicture = -1;
  bool TooltipShown = false;

 private:
  bool closing_ = false;
};

class TN_StallTradeForm : public TStallTradeForm {
 public:
  TN_StallTradeForm();
  static void CloseInstance();
};

class TF_StallTradeForm : public TStallTradeForm {
 public:
  TF_StallTradeForm();
};

extern TN_StallTradeForm* StallTradeForm;
extern TF_StallTradeForm* F_StallTradeForm;
