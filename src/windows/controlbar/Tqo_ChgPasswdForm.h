#pragma once
// The password change window: the old account password, the new one twice
// and the PIN ("暗码"), each at most 10 bytes shown as '*'. OK (and Enter in
// the PIN editor) upper-cases the four texts, refuses a new password with a
// byte outside 32..126 ("密码请用英文字母或数字") or one its repetition does
// not match ("新密码输入错误") by emptying the two new-password editors, and
// otherwise sends the change and frees the window (the next opening makes a
// new one). The texts are never logged; every copy is zeroed after use and
// the editors are wiped before the window goes.
//
// (190, 120), 254 x 300, border 8, border set 3, background "add007";
// editor n (0..3) at (48, 32 + 54 n), 132 x 32; OK at (35, 242), Cancel at
// (148, 242). Enter or Tab moves from editor to editor; Tab in the PIN
// editor goes back to the first.
#include <array>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ModalButton;
class Tqo_PasswdEditor;

// Every byte of the text lies in 32..126 (an empty text passes).
bool IsPrintableText(const std::string& text);

class Tqo_ChgPasswdForm : public Tqo_Form {
 public:
  static constexpr int32_t kEditors = 4;
  static constexpr int32_t kEditorBytes = 10;
  enum Field : int32_t { kOld = 0, kNew = 1, kRepeat = 2, kPin = 3 };

  Tqo_ChgPasswdForm();
  ~Tqo_ChgPasswdForm() override;

  // Empties the editors and focuses the first (which shows the window).
  void Show();
  void Apply();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<Tqo_PasswdEditor*, kEditors> Editors{};
  Tqo_Button* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
};

extern Tqo_ChgPasswdForm* ChgPasswdForm;
