#pragma once
// The purchase stall's quantity-and-sum input: two editors of at most 16
// bytes (Enter or Tab in the quantity moves to the sum, Enter in the sum is
// OK, Tab in the sum goes back). OK posts an offer of the stall's chosen
// catalogue entry into the lowest free slot ([9E 11]) when both numbers are
// digits within the limits: quantity at most 200, sum at most 6,000,000 and
// not above the money carried. A number too long for 32 bits counts as
// beyond the limits.
//
// One global instance (mek_InPutQForm, nil while closed) at (300, 200),
// 192 x 192, border 8, "home13" ("home13s" in the simplified setting);
// every close frees it.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class Tmek_InPutQForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 192, kHeight = 192, kBorder = 8;
  static constexpr int32_t kMaxEntryBytes = 16;

  Tmek_InPutQForm();
  // Focuses the quantity editor and makes the window modal.
  void Show();
  // Cancel: withdrawn and freed, nothing sent.
  void Close();
  // OK, by the checks above.
  void Confirm();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t BackPicture = -1;
  Tqo_Editor* QuantityEditor = nullptr;
  Tqo_Editor* SumEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  uint16_t ItemId = 0;
  int32_t Quantity = 0;
  int32_t Sum = 0;
};

extern Tmek_InPutQForm* mek_InPutQForm;

// The input made and registered when there is none, then shown.
void ShowInPutQForm();
// Closes the input when it is open.
void CloseInPutQForm();
