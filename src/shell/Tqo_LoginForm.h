#pragma once
// The login window: the account and password editors, the busy flag that
// holds off a second OK press until the answer's message box is closed, and
// the last refusal code of the server.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Editor;

class Tqo_LoginForm : public Tqo_Form {
 public:
  // Create: the editors hold the launcher's account and (when given) its
  // password.
  Tqo_LoginForm();
  ~Tqo_LoginForm() override;

  void SetCredentials(const std::string& account, const std::string& password);
  void SetAccount(const std::string& account);
  // Empties the password, refills the account after a refusal with code 2,
  // and focuses the account editor.
  void Clear();
  // The close action of every message box about a login attempt.
  void OnMessageClosed();

  bool Busy = false;
  uint8_t LastLoginResult = 0;
  int32_t AttemptCount = 0;
  Tqo_Editor* AccountEditor;   // children of the window
  Tqo_Editor* PasswordEditor;
};

extern Tqo_LoginForm* LoginForm;
