#pragma once
// The system menu: ten close-and-fire buttons (a press hides the menu, then
// runs the button's handler) for the online time, the password change, the
// news, the music, the chat channels, the sound effects, clearing the chat
// screen, the options, the chat screen on/off and quitting, and a close
// box. Every handler and the close box end with AfterCommand, which drops a
// pending battle command.
//
// (150, 30), 523 x 458, background "sys001"; button tag t lies in column
// t mod 2 (x 100 or 282) and row t div 2 (y 103 + 57 row), 140 x 30.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_DoCloseButton;
class Tqo_CloseButton;

class Tqo_SysForm : public Tqo_Form {
 public:
  static constexpr int32_t kButtons = 10;

  Tqo_SysForm();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  void ShowOnlineTime();
  void ShowNews();
  void ClearChat();
  void ToggleChatDisplay();
  void ToggleMusic();
  void ToggleSound();
  void OpenPasswordChange();
  void OpenOptions();
  void OpenChannels();
  void AskQuit();
  void OnQuitAnswer(bool ok);
  void AfterCommand();
  // Runs the handler of button `tag` (0..9).
  void RunButton(int32_t tag);

  std::array<Tqo_DoCloseButton*, kButtons> Buttons{};
  Tqo_CloseButton* CloseBox = nullptr;
  bool QuitDone = false;  // the quit ran: it never runs twice
};

extern Tqo_SysForm* SysForm;
