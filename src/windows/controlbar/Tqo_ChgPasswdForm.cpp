#include "windows/controlbar/Tqo_ChgPasswdForm.h"

#include <cctype>
#include <string>

#include "core/Lifetime.h"
#include "core/SecureText.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_ChgPasswdForm* ChgPasswdForm = nullptr;

namespace {

constexpr int32_t kChgPasswdFormLineHeight = 18, kChgPasswdFormWrap = 96;
constexpr uint16_t kChgPasswdFormCaptionColour = 0x0841;

const TTextStyle kChgPasswdFormEditorStyle{
    .Caret = "crt007", .MaxBytes = Tqo_ChgPasswdForm::kEditorBytes, .FontSize = 0, .TextColour = 0xFFE0, .BackColour = 0};

#define QO_EDITOR(n, next)                                                                              \
  {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {48, 32 + 54 * (n), 132, 32},   \
   .Slot = ChildSlotAt<&Tqo_ChgPasswdForm::Editors, n>, .Next = (next), .Style = &kChgPasswdFormEditorStyle}

const TChildDecl kChgPasswdFormChildren[] = {
    QO_EDITOR(0, 1),
    QO_EDITOR(1, 2),
    QO_EDITOR(2, 3),
    {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {48, 32 + 54 * 3, 132, 32},
     .Slot = ChildSlotAt<&Tqo_ChgPasswdForm::Editors, 3>, .Event = Call<&Tqo_ChgPasswdForm::Apply>, .Next = 0,
     .Style = &kChgPasswdFormEditorStyle},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {35, 242, 48, 20},
     .Slot = ChildSlot<&Tqo_ChgPasswdForm::OkButton>, .Event = Call<&Tqo_ChgPasswdForm::Apply>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {148, 242, 48, 20},
     .Slot = ChildSlot<&Tqo_ChgPasswdForm::CancelButton>},
};
#undef QO_EDITOR

constexpr const char* kCaptions[Tqo_ChgPasswdForm::kEditors] = {"输入旧密码", "输入新密码", "确认新密码", "输入暗码"};
constexpr int32_t kCaptionTops[Tqo_ChgPasswdForm::kEditors] = {20, 74, 128, 182};

void ChgPasswdFormUpperCase(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

bool IsPrintableText(const std::string& text) {
  for (const char c : text) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 32 || b > 126) return false;
  }
  return true;
}

Tqo_ChgPasswdForm::Tqo_ChgPasswdForm() {
  SetBounds(190, 120, 254, 300);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add007");
  BuildChildren(this, kChgPasswdFormChildren);
}

Tqo_ChgPasswdForm::~Tqo_ChgPasswdForm() {
  for (Tqo_PasswdEditor* editor : Editors)
    if (editor) editor->Wipe();
}

void Tqo_ChgPasswdForm::Show() {
  for (Tqo_PasswdEditor* editor : Editors)
    if (editor) editor->Wipe();
  if (MenuHandler) MenuHandler->SetFocus(Editors[kOld]);
  else SetVisible(true);
}

void Tqo_ChgPasswdForm::Apply() {
  std::array<std::string, kEditors> texts;
  for (int32_t i = 0; i < kEditors; ++i) {
    texts[static_cast<size_t>(i)] = Editors[static_cast<size_t>(i)] ? Editors[static_cast<size_t>(i)]->Text : "";
    ChgPasswdFormUpperCase(texts[static_cast<size_t>(i)]);
  }
  const auto wipeAll = [&texts] {
    for (std::string& t : texts) WipeText(t);
  };
  const auto refuse = [this, &wipeAll](const char* notice) {
    if (NoteLog) NoteLog->AddSystemMessage(notice, 0);
    Editors[kNew]->Wipe();
    Editors[kRepeat]->Wipe();
    wipeAll();
  };
  if (!IsPrintableText(texts[kNew])) return refuse("密码请用英文字母或数字");
  if (texts[kNew] != texts[kRepeat]) return refuse("新密码输入错误");
  if (MsgSender) MsgSender->SendChangePassword(texts[kOld], texts[kNew], texts[kPin]);
  wipeAll();
  for (Tqo_PasswdEditor* editor : Editors)
    if (editor) editor->Wipe();
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (ChgPasswdForm == this) FreeGlobal(&ChgPasswdForm);
}

void Tqo_ChgPasswdForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (int32_t i = 0; i < kEditors; ++i)
    ChineseText->DrawText(Left + 34, Top + kCaptionTops[i], 1, ctx.Target, kCaptions[i], kChgPasswdFormLineHeight, kChgPasswdFormWrap, 0,
                          kChgPasswdFormCaptionColour, 0);
}

void Tqo_ChgPasswdForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
