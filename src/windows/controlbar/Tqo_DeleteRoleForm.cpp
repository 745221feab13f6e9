#include "windows/controlbar/Tqo_DeleteRoleForm.h"

#include <cctype>

#include "core/Lifetime.h"
#include "core/SecureText.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/dialogs/TDru_Form.h"

Tqo_DeleteRoleForm* DeleteRoleForm = nullptr;

namespace {

constexpr int32_t kDeleteRoleFormLineHeight = 18;
constexpr uint16_t kDeleteRoleFormCaptionColour = 0x0841;
constexpr int32_t kEditorLeft = 48, kEditorWidth = 132, kEditorHeight = 32;

const TTextStyle kDeleteRoleFormEditorStyle{.Caret = "crt007",
                              .MaxBytes = Tqo_DeleteRoleForm::kEditorBytes,
                              .FontSize = 0,
                              .TextColour = 0xFFE0,
                              .BackColour = 0};

const TChildDecl kDeleteRoleFormChildren[] = {
    {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {kEditorLeft, 80, kEditorWidth, kEditorHeight},
     .Slot = ChildSlotAt<&Tqo_DeleteRoleForm::Editors, 0>, .Next = 1, .Style = &kDeleteRoleFormEditorStyle},
    {.Kind = TChildKind::PasswdEditor, .Picture = {"yes003"}, .Bounds = {kEditorLeft, 134, kEditorWidth, kEditorHeight},
     .Slot = ChildSlotAt<&Tqo_DeleteRoleForm::Editors, 1>, .Event = Call<&Tqo_DeleteRoleForm::Apply>, .Next = 0,
     .Style = &kDeleteRoleFormEditorStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {35, 186, 48, 20},
     .Slot = ChildSlot<&Tqo_DeleteRoleForm::OkButton>, .Event = Call<&Tqo_DeleteRoleForm::Apply>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {148, 186, 48, 20},
     .Slot = ChildSlot<&Tqo_DeleteRoleForm::CancelButton>},
};

void DeleteRoleFormUpperCase(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// len P + P + len N + N.
TRequestWriter BothTexts(const std::string& p, const std::string& n) {
  TRequestWriter w;
  w.Str8(p).Str8(n);
  return w;
}

}  // namespace

Tqo_DeleteRoleForm::Tqo_DeleteRoleForm() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add002");
  BuildChildren(this, kDeleteRoleFormChildren);
}

Tqo_DeleteRoleForm::~Tqo_DeleteRoleForm() {
  for (Tqo_PasswdEditor* editor : Editors)
    if (editor) editor->Wipe();
}

std::string Tqo_DeleteRoleForm::CaptionOf(int32_t mode) {
  switch (mode) {
    case 1: return "！！！删除角色将丧失所有资料(含物流中心物品)";
    case 2:
    case 9: return "你确定要背叛师门？";
    case 3: return "删除技能";
    case 4: return "输入密暗码 按确定即执行自宫";
    case 5: return "输入密暗码按确定即执行叛师";
    case 6:
    case 7:
    case 8: return "请输入密码及暗码";
    default: return "";
  }
}

void Tqo_DeleteRoleForm::Place(int32_t editorTop, int32_t pinTop, int32_t buttonTop) {
  if (Editors[0]) Editors[0]->SetBounds(kEditorLeft, editorTop, kEditorWidth, kEditorHeight);
  if (Editors[1]) Editors[1]->SetBounds(kEditorLeft, pinTop, kEditorWidth, kEditorHeight);
  if (OkButton) OkButton->SetBounds(35, buttonTop, 48, 20);
  if (CancelButton) CancelButton->SetBounds(148, buttonTop, 48, 20);
}

void Tqo_DeleteRoleForm::ShowMode(int32_t mode) {
  Place(80, 134, 186);
  for (Tqo_PasswdEditor* editor : Editors)
    if (editor) editor->Wipe();
  Mode = mode;
  Caption = CaptionOf(mode);
  if (mode == 1) Place(105, 159, 196);
  // Modal until Apply or Cancel: the confirmation of an irreversible action
  // takes every press until it is answered.
  ShowModalWindow(this, Editors[0]);
}

void Tqo_DeleteRoleForm::Show(int32_t mode) {
  Record("Show", {mode});
  ShowMode(mode);
}

void Tqo_DeleteRoleForm::Apply() {
  std::string p = Editors[0] ? Editors[0]->Text : std::string();
  std::string n = Editors[1] ? Editors[1]->Text : std::string();
  DeleteRoleFormUpperCase(p);
  DeleteRoleFormUpperCase(n);
  switch (Mode) {
    case 1:
      if (MsgSender) MsgSender->SendDeleteRole(p, n);
      break;
    case 2:
    case 9:
      if (MsgSender) MsgSender->SendLeaveSect(p, n);
      break;
    case 3:
      if (DelSKillForm) {
        // The removal window's mode is the page: 3 the life skills, 2 the
        // martial arts.
        if (MsgSender && !DelSKillForm->RequestText.empty())
          MsgSender->SendDeleteSkill(p, n, DelSKillForm->RequestText, DelSKillForm->Mode);
        if (MsgSender)
          for (const std::string& entry : DelSKillForm->AdvancedEntries) {
            std::string data = BothTexts(p, n).Bytes() + entry;
            MsgSender->SendFamilyA0(5, data);
            WipeText(data);
          }
        FreeGlobal(&DelSKillForm);
      }
      break;
    case 4:
      if (MsgSender) MsgSender->SendSelfCastration(p, n);
      break;
    case 5:
      if (MsgSender) MsgSender->SendLeaveMentor(p, n);
      break;
    case 6:
      if (MsgSender) {
        std::string data = BothTexts(p, n).Bytes();
        MsgSender->SendFamilyA3(16, data);
        WipeText(data);
      }
      break;
    case 7:
      if (MsgSender) {
        TRequestWriter w;
        w.Str8(p).Text(n);
        std::string data = w.Bytes();
        MsgSender->SendFamilyA4(5, data);
        WipeText(data);
      }
      break;
    case 8:
      if (Dru_Form) {
        std::string& target = Dru_Form->ServerEntries[100].second;
        TRequestWriter{0x31, 0x49}.Append(BothTexts(p, n)).Text(target).Send();
        target.clear();
      }
      break;
    default:
      break;
  }
  WipeText(p);
  WipeText(n);
  // The typed texts are zeroed where they lie before the fillers take
  // their place.
  if (Editors[0]) {
    Editors[0]->Wipe();
    Editors[0]->SetText(kPasswordFiller);
  }
  if (Editors[1]) {
    Editors[1]->Wipe();
    Editors[1]->SetText(kPinFiller);
  }
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (DeleteRoleForm == this) FreeGlobal(&DeleteRoleForm);
}

void Tqo_DeleteRoleForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const bool first = Mode == 1;
  const int32_t passwordTop = first ? 95 : 70;
  const int32_t pinTop = first ? 150 : 124;
  if (first) ChineseText->DrawText(Left + 30, Top + 15, 1, ctx.Target, Caption, kDeleteRoleFormLineHeight, 200, 0, kDeleteRoleFormCaptionColour, 0);
  else ChineseText->DrawText(Left + 34, Top + 20, 1, ctx.Target, Caption, kDeleteRoleFormLineHeight, 180, 0, kDeleteRoleFormCaptionColour, 0);
  ChineseText->DrawText(Left + 34, Top + passwordTop, 1, ctx.Target, "输入密码", kDeleteRoleFormLineHeight, 96, 0, kDeleteRoleFormCaptionColour, 0);
  ChineseText->DrawText(Left + 34, Top + pinTop, 1, ctx.Target, "输入暗码", kDeleteRoleFormLineHeight, 96, 0, kDeleteRoleFormCaptionColour, 0);
}

void Tqo_DeleteRoleForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
