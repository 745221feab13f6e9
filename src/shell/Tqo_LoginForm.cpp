#include "shell/Tqo_LoginForm.h"

#include "shell/CommandLine.h"
#include "shell/SecureText.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_LoginForm* LoginForm = nullptr;

namespace {
constexpr int kRefusedUnknownAccount = 2;
}  // namespace

Tqo_LoginForm::Tqo_LoginForm()
    : AccountEditor(new Tqo_Editor(this)), PasswordEditor(new Tqo_Editor(this)) {
  SetBounds(105, 170, 591, 284);
  AccountEditor->SetBounds(274, 92, 130, 26);
  PasswordEditor->SetBounds(274, 152, 130, 26);
  SetAccount(LauncherValues.account);
  if (!LauncherValues.password.empty()) PasswordEditor->Text = LauncherValues.password;
}

Tqo_LoginForm::~Tqo_LoginForm() { WipeText(PasswordEditor->Text); }

void Tqo_LoginForm::SetCredentials(const std::string& account, const std::string& password) {
  AccountEditor->Text = account;
  PasswordEditor->Text = password;
}

void Tqo_LoginForm::SetAccount(const std::string& account) { AccountEditor->Text = account; }

void Tqo_LoginForm::Clear() {
  if (LastLoginResult == kRefusedUnknownAccount) SetAccount(LauncherValues.account);
  WipeText(PasswordEditor->Text);
  if (MenuHandler) MenuHandler->SetFocus(AccountEditor);
}

void Tqo_LoginForm::OnMessageClosed() {
  Clear();
  Busy = false;
}
