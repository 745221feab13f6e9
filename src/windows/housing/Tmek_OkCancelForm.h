#pragma once
// The housing confirmation dialog: the small modal OK/cancel window through
// which a plot purchase, a loan instalment and the house stalls' sales,
// withdrawals and take-backs are confirmed before the request goes out.
// Everything it shows and sends comes from the housing controller
// (world/housing/Tmek_homeHandle.h); its confirmation purpose chooses the lines and
// what OK does:
//   0 buy the selected plot: three plots owned already -> "你所拥有的空地数量
//     已满(最多3栋) 无法再购买任何空地"; a land price the carried money
//     covers (or a negative one) -> [9E 01] street + plot; else "你的金钱不
//     足, 购买失败". The window closes in all three cases.
//   2 pay a loan instalment: covered (or negative) -> [9E 0D] and close;
//     else "你的金钱不足, 缴贷失败" and the window stays.
//   3 sell into a purchase stall: [9E 13] slot, close, then the stall
//     window closes.
//   4 withdraw a wanted item: [9E 12] slot and close.
//   5 take goods back from the vending stall: the item's weight (0 for an
//     item the table does not know, logged) with the carried load below the
//     capacity and fewer than 300 carried items -> [9E 16] position and
//     close; else "空间或负重不足" and the window stays.
// Another purpose has nothing to confirm: OK only closes (logged).
//
// The purpose at creation chooses the picture and the buttons' places
// ("add006", OK at (36, 96) and Cancel at (142, 96) for purpose 0; "add004"
// at (30, 89) and (112, 89) otherwise, client coordinates); a later purpose
// changes the lines and OK but not the look. One global instance
// (mek_OkCancelForm, nil while closed), made by the housing window hooks'
// ShowConfirmation; Cancel and every OK that closes free it after the
// button's handler.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_OkCancelForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133, kBorder = 8;
  static constexpr uint16_t kTextColour = 0x001F;
  static constexpr int32_t kLineHeight = 12;
  static constexpr int32_t kMaxCarriedItems = 300;

  // One text line: window-relative place and the text.
  struct TLine {
    int32_t X = 0;
    int32_t Y = 0;
    std::string Text;
  };

  // Made for the controller's confirmation purpose now.
  Tmek_OkCancelForm();

  // Focuses the window and makes it modal.
  void Show();
  // Cancel: clears the modal state, leaves the window manager and is freed;
  // nothing is sent.
  void Close();
  // OK, by the controller's confirmation purpose.
  void Confirm();
  // The lines of the controller's confirmation purpose now, in drawing order.
  std::vector<TLine> Lines() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t CreatedPurpose = 0;  // the purpose that chose the look
  int32_t BackPicture = -1;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Tmek_OkCancelForm* mek_OkCancelForm;

// Made and registered when there is none, then shown.
void ShowHousingConfirmation();
