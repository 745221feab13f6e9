#pragma once
// The play-time registration window ("网络游戏防沉迷登记系统"): a legal name
// and an 18-character identity number. The login result opens it (focused
// and modal) when the server asks for the registration and closes it once
// the server has answered.
//
// OK checks the entry locally: a name of 3 bytes or fewer, or a number that
// is not 18 bytes or fails the number check, shows "您所提供的认证资讯不规范"
// (closing the box resets the window); a holder under 18 (an 18th birthday
// today included) is told so and the game ends when the box closes; an
// adult's entry is sent as [01][01] + name + number (each a 16-bit length
// and its bytes, blanks removed and lower-cased) and the window stays until
// the server answers. The identity number is never logged, and both editors
// are zeroed on every reset and close.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ModalButton;
class Tqo_PasswdEditor;

class Tqo_MonthCardForm3 : public Tqo_Form {
 public:
  Tqo_MonthCardForm3();
  ~Tqo_MonthCardForm3() override;

  // Empties the editors, focuses the name editor and makes the window modal
  // (also the way it is shown).
  void Reset();
  // Empties the editors, ends the modal state, removes the window from the
  // window manager and frees it (the global is cleared).
  void Close();
  // The OK action.
  void Submit();
  void FocusNumber();
  void FocusName();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Editor* NameEditor = nullptr;
  Tqo_PasswdEditor* NumberEditor = nullptr;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_Button* ResetButton = nullptr;

 private:
  void ClearEntries();
};

extern Tqo_MonthCardForm3* MonthCardForm3;

// Creates the window on first use (an object of the current stage),
// registers it and resets it.
void ShowRealNameRegistration();
