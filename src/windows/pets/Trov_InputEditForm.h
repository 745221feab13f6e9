#pragma once
// The money transfer between the own character and the pet, a small modal
// window over the pet backpack storage: two boxes choose "提领" (take from
// the pet) or "存放" (put on the pet), kept in the storage window's money
// direction flags; an amount of up to 7 digits and OK (or Enter) check both
// sides' limits in 64-bit sums and send [97 20] or [97 1F] + the amount
// (nothing for 0), then close. The server's reply sets both amounts. One
// global window (PetInputEditForm) made by the storage window's money icon;
// closing it makes the storage window modal again and frees it at the end
// of the frame.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class Trov_InputEditForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133;
  static constexpr int32_t kMaxDigits = 7;
  static constexpr int64_t kCashLimit = 6000000, kPetMoneyLimit = 1000000;

  Trov_InputEditForm();

  // The editor focused, the window modal.
  void Show();
  void ChooseWithdraw();
  void ChooseDeposit();
  // Every character a decimal digit (an empty text too).
  static bool IsDigits(const std::string& text);
  // The own character's cash limit: 6,000,000, or for a merchant with the
  // trade skill at level 10 or more (level div 10) x 100,000,000.
  static int64_t CashLimit();
  void Confirm();
  void EnterPressed() { Confirm(); }
  void Close();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Editor* AmountEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t MarkPicture = -1, ChosenPicture = -1;
  int32_t MarkX = 330, ChosenX = 420;

 private:
  bool closing_ = false;
};

extern Trov_InputEditForm* PetInputEditForm;
