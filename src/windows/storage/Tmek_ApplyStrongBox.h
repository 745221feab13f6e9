#pragma once
// The strong box's code window: the player types the box code (at most 10
// bytes, any characters, shown masked) and confirms with OK or Enter; the
// window sends one request for its mode and closes. The client does not
// check the code: the server answers.
//
// Modes and requests (L: the code's length byte; an empty code sends 0):
//   0 rent a strong box     [99 24] + L + code
//   1 withdraw one item     [99 26] + L + code + item (16) + extra (16) +
//                           key + 01, and "已成功提领出:" + the item's name
//                           at once
//   2 withdraw a number     [99 26] + L + code + item + extra + key + the
//                           number (1..255; the list refuses larger ones)
//   3 stop renting          [99 2C] + L + code
// The item of modes 1 and 2 is the bank record StageStorage.ChosenEntry
// names (1-based), the number StageStorage.ChosenCount; a chosen entry
// that names no record, or a number outside 1..255, sends nothing (logged).
//
// (300, 200), 238 x 150, border 8, background "add006"; the editor
// ("yes003", yellow on black) at (43, 71); OK "flw002" and Cancel "flw003"
// (the "s" pictures under the simplified setting). The prompt of the mode
// is drawn in blue (31) at the mode's place.
//
// Close (Cancel, and the end of Confirm): the modal state ends, the window
// leaves the manager and is freed after the handler; after mode 1 the
// strong-box list becomes modal again for the next item. A second opener
// while the window exists keeps it and changes only its mode.
#include <cstdint>
#include <string>

#include "windows/services/ServiceWindows.h"

class Tqo_Button;
class Tqo_PasswdEditor;

class Tmek_ApplyStrongBox : public TServiceWindow {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 238, kHeight = 150;
  static constexpr int32_t kCodeBytes = 10;
  static constexpr int32_t kRent = 0, kWithdrawOne = 1, kWithdrawNumber = 2, kStopRenting = 3;

  Tmek_ApplyStrongBox();
  ~Tmek_ApplyStrongBox() override;

  // Keeps the mode (recorded as "Show mode"), empties the editor, focuses
  // it and makes the window modal.
  void Show(int32_t mode);
  // OK and Enter in the editor: the mode's request, then Close.
  void Confirm();
  void Close();

  // The prompt of a mode; "" outside 0..3.
  static std::string PromptOf(int32_t mode);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_PasswdEditor* Editor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t Mode = kRent;

 private:
  void SendWithdrawal(const std::string& code);
};

extern Tmek_ApplyStrongBox* ApplyStrongBox;
