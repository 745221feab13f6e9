#pragma once
// The quiz prize exchange: 15 fixed prizes, each priced in points per
// unit; the player picks a slot, sets a quantity (typed, at most 4 digits,
// or with the arrows) and OK sends [31 0B cost quantity]. The quantity is
// checked every frame: a non-digit, or a total above the points, turns it
// back to 0. One global (QA_Exchange, nil while closed), modal while shown.
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

class Trov_QA_Exchange : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 60, kWidth = 500, kHeight = 399, kBorder = 8;
  static constexpr int32_t kSlots = 15, kItemsPerSlot = 6;

  struct TPrize {
    uint16_t Cost;
    std::array<uint16_t, kItemsPerSlot> Items;
  };
  static const TPrize& Prize(int32_t slot);

  Trov_QA_Exchange();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  void SetScore(int32_t rightAnswers, int32_t points);
  // Draws the picture and description of row `row` (mod 10) of the
  // selected slot; records the item shown.
  void ShowPrizeInfo(const TPaintContext& ctx, int32_t row);
  // Sends the exchange and closes, or notices that no quantity is chosen.
  void Confirm();
  void Close();
  // True when every character is 0..9 (true for the empty text).
  static bool IsDigits(std::string_view text);

  // The frame's quantity check and total.
  void CheckQuantity();
  // The arrows.
  void RaiseQuantity();
  void LowerQuantity();
  // The slot whose mark area holds the screen point; -1 none.
  int32_t SlotAt(int32_t x, int32_t y) const;
  // The prize row 0..5 of the selected slot under the screen point; -1 none.
  int32_t PrizeRowAt(int32_t x, int32_t y) const;

  int32_t RightAnswers = 0;
  int32_t Points = 0;
  uint8_t SelectedSlot = 0;
  uint16_t Quantity = 0;
  int32_t Total = 0;
  uint16_t ShownPrizeItem = 0;  // the item ShowPrizeInfo drew last
  // The arrow pressed since the last frame (0 none, 1 up, 2 down): the next
  // frame draws its pressed part once.
  uint8_t PressedArrow = 0;
  Tqo_CloseButton* CloseBox = nullptr;  // "cls002"
  Tqo_Button* OkButton = nullptr;       // "famark24"
  Tqo_Editor* QuantityEditor = nullptr;

 private:
  void SetQuantityText(uint16_t quantity);
};

extern Trov_QA_Exchange* QA_Exchange;
