#pragma once
// The login window, drawn on the game surface: the account and password
// editors and the OK, clear and quit buttons.
//
// An OK press (the button, or Enter in the password editor) upper-cases both
// texts (ASCII letters only; double-byte characters stay whole) and runs the
// local checks, each refusal shown in the standard message box, in this
// order: empty account, account below 4 bytes, empty password, password
// below 5 bytes. A press that passes them is an attempt: the first one
// connects to the launcher's game server and logs in, every later one sends
// the login again on the open connection. From the press until a message box
// about it is closed the window is busy and further presses do nothing.
//
// The password is never kept beyond its use: the password editor is wiped
// once an attempt has handed it to the stage controller, after every refusal
// and when the window goes; the launcher's password is wiped once the editor
// holds it. The remembered-login file is emptied at every attempt.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_DoCloseButton;
class Tqo_Editor;
class Tqo_PasswdEditor;

class Tqo_LoginForm : public Tqo_Form {
 public:
  static constexpr int32_t kMinAccountBytes = 4;
  static constexpr int32_t kMinPasswordBytes = 5;
  static constexpr int32_t kEditorMaxBytes = 10;
  static constexpr int32_t kWaitCursorKind = 11;
  // The refusal whose message box puts the launcher's account back.
  static constexpr uint8_t kRefusedUnknownAccount = 2;

  // Create: the window and its children at their places, then the editors
  // take the launcher's account and (when given) its password.
  Tqo_LoginForm();
  ~Tqo_LoginForm() override;

  // The OK action.
  void Submit();
  // Empties the password, puts the launcher's account back after a refusal
  // with code 2, and focuses the account editor. Busy is left as it is.
  void Clear();
  // The close action of every message box about a login attempt: Clear,
  // then the window is no longer busy.
  void OnMessageClosed();
  // The quit button: the connection is closed and the game ends.
  void Quit();
  // The re-login step's texts, put into the editors unchanged.
  // Least version: nothing calls it (the login stage's re-login step, which would fill the window from the re-login record's account name and connect at once, is not built: no part of the client fills that name)
  void SetCredentials(const std::string& account, const std::string& password);
  void SetAccount(const std::string& account);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  bool Busy = false;
  Tqo_Button* OkButton = nullptr;  // children of the window
  Tqo_Button* ClearButton = nullptr;
  Tqo_DoCloseButton* QuitButton = nullptr;
  // The server's last refusal code; written by the login result.
  uint8_t LastLoginResult = 0;
  Tqo_Editor* AccountEditor = nullptr;
  Tqo_PasswdEditor* PasswordEditor = nullptr;
  // The presses that passed the local checks.
  int32_t AttemptCount = 0;

 private:
  // Shows a local check's message; closing it makes the window ready again.
  void Refuse(const char* text);
};

extern Tqo_LoginForm* LoginForm;
