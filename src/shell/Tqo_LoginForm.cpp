#include "shell/Tqo_LoginForm.h"

#include "core/SecureText.h"
#include "core/SmallHelpers.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "shell/CommandLine.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"

Tqo_LoginForm* LoginForm = nullptr;

namespace {

constexpr const char* kNoAccountText = "账号未填写";
constexpr const char* kNoPasswordText = "密码未填写";
constexpr const char* kTooSimpleText = "账号或密码太简单,请重新输入";

void Focus(Tqo_GrBasic* widget) {
  if (MenuHandler) MenuHandler->SetFocus(widget);
}

using LoginFormW = Tqo_LoginForm;

// Rows named for the editors' Tab order.
enum : int32_t { kOkRow, kClearRow, kQuitRow, kAccountRow, kPasswordRow };

// Enter in the account editor moves on to the password; Enter in the
// password editor is OK.
const TChildDecl kLoginFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"log011s", "log011"}, .Bounds = {159, 215, 48, 20},
     .Slot = ChildSlot<&LoginFormW::OkButton>, .Event = Call<&LoginFormW::Submit>},
    {.Kind = TChildKind::Button, .Picture = {"log012s", "log012"}, .Bounds = {285, 215, 48, 20},
     .Slot = ChildSlot<&LoginFormW::ClearButton>, .Event = Call<&LoginFormW::Clear>},
    {.Kind = TChildKind::DoCloseButton, .Picture = {"log013s", "log013"}, .Bounds = {409, 215, 48, 20},
     .Slot = ChildSlot<&LoginFormW::QuitButton>, .Event = Call<&LoginFormW::Quit>},
    {.Kind = TChildKind::Editor, .Bounds = {274, 92, 130, 26}, .Slot = ChildSlot<&LoginFormW::AccountEditor>,
     .Next = kPasswordRow, .Style = &CredentialEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Bounds = {274, 152, 130, 26}, .Slot = ChildSlot<&LoginFormW::PasswordEditor>,
     .Event = Call<&LoginFormW::Submit>, .Next = kAccountRow, .Style = &CredentialEditorStyle},
};

void RememberLogin(uint8_t mode) {
  if (!Fal_ForTeststr) return;
  std::string account, password;
  Fal_ForTeststr->RememberLogin(mode, account, password);
}

}  // namespace

Tqo_LoginForm::Tqo_LoginForm() {
  SetBounds(105, 170, 591, 284);
  PictureId = CharacterSetPicture("log010s", "log010");
  BuildChildren(this, kLoginFormChildren);

  SetAccount("");
  RememberLogin(TFal_ForTeststr::kTouch);
  SetAccount(LauncherValues.account);
  if (!LauncherValues.password.empty()) {
    PasswordEditor->SetText(LauncherValues.password);
    // The editor holds it now; the launcher's copy is not needed again.
    WipeText(LauncherValues.password);
  }
}

Tqo_LoginForm::~Tqo_LoginForm() = default;  // the password editor wipes itself

void Tqo_LoginForm::SetCredentials(const std::string& account, const std::string& password) {
  AccountEditor->SetText(account);
  PasswordEditor->SetText(password);
}

void Tqo_LoginForm::SetAccount(const std::string& account) { AccountEditor->SetText(account); }

void Tqo_LoginForm::Refuse(const char* text) {
  if (MessageForm) MessageForm->ShowMessageThen(text, [] {
      if (LoginForm) LoginForm->OnMessageClosed();
    });
}

void Tqo_LoginForm::Submit() {
  if (Busy) return;
  Busy = true;
  std::string account = UpperCaseAscii(AccountEditor->Text);
  std::string password = UpperCaseAscii(PasswordEditor->Text);
  const char* refusal = nullptr;
  if (account.empty()) refusal = kNoAccountText;
  else if (account.size() < kMinAccountBytes) refusal = kTooSimpleText;
  else if (password.empty()) refusal = kNoPasswordText;
  else if (password.size() < kMinPasswordBytes) refusal = kTooSimpleText;
  if (refusal) {
    WipeText(password);
    Refuse(refusal);
    return;
  }

  ++AttemptCount;
  if (Cursor) Cursor->SetKind(kWaitCursorKind);
  if (StageCtrl) {
    if (AttemptCount == 1) {
      Session->ServerHost = LauncherValues.serverAddress;
      Session->ServerPort = LauncherValues.serverPort;
      StageCtrl->ConnectAndLogin(account, password);
    } else {
      StageCtrl->Relogin(account, password);
    }
    Session->ReloginRecord.SetAddress(LauncherValues.serverAddress);
  }
  // The stage controller keeps what it needs; no other copy stays.
  WipeText(password);
  PasswordEditor->Wipe();
  RememberLogin(TFal_ForTeststr::kEmpty);
}

void Tqo_LoginForm::Clear() {
  if (LastLoginResult == kRefusedUnknownAccount) SetAccount(LauncherValues.account);
  PasswordEditor->Wipe();
  Focus(AccountEditor);
}

void Tqo_LoginForm::OnMessageClosed() {
  Clear();
  Busy = false;
}

void Tqo_LoginForm::Quit() {
  if (Commute) Commute->Disconnect();
  if (StageCtrl) StageCtrl->CloseGame();
}

void Tqo_LoginForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_LoginForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
