#include "windows/chat/Tqo_SelectTalkerForm.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_SelectTalkerForm* SelectTalkerForm = nullptr;

namespace {

using SelectTalkerFormW = Tqo_SelectTalkerForm;

constexpr uint16_t kSelectTalkerFormPromptColour = 2113;
const char kPrompt[] = "请输入传音对象";
const char kNotInGame[] = " 不在游戏中";

const TTextStyle kNameStyle{.MaxBytes = 16};

const TChildDecl kSelectTalkerFormChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {43, 50, 100, 20}, .Slot = ChildSlot<&SelectTalkerFormW::NameEditor>,
     .Event = Call<&SelectTalkerFormW::PressOk>, .Style = &kNameStyle},
    {.Kind = TChildKind::ModalButton, .Picture = {"ivt003s", "ivt003"}, .Bounds = {46, 93, 48, 20},
     .Slot = ChildSlot<&SelectTalkerFormW::OkButton>, .Event = Call<&SelectTalkerFormW::Confirm>},
    {.Kind = TChildKind::ModalButton, .Picture = {"ivt004s", "ivt004"}, .Bounds = {115, 93, 48, 20},
     .Slot = ChildSlot<&SelectTalkerFormW::CancelButton>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {148, 50, 17, 20},
     .Slot = ChildSlot<&SelectTalkerFormW::RecentButton>, .Event = Call<&SelectTalkerFormW::ShowRecent>},
};

// The id of the player of that name, 0 when none is in the directory.
int32_t PlayerIdOf(const std::string& name) {
  if (!PlayerManager || name.empty()) return 0;
  const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
  return player ? player->Id : 0;
}

}  // namespace

Tqo_SelectTalkerForm::Tqo_SelectTalkerForm() {
  SetBounds(300, 150, 205, 142);
  PictureId = UiPicture("ivt002");
  BuildChildren(this, kSelectTalkerFormChildren);
}

void Tqo_SelectTalkerForm::FocusName() {
  ++NameRequests;
  if (!NameEditor) return;
  NameEditor->Clear();
  if (MenuHandler) MenuHandler->SetFocus(NameEditor);
}

void Tqo_SelectTalkerForm::PressOk() {
  if (OkButton && MenuHandler) OkButton->MouseDown(platform::mbLeft, 0, MenuHandler->MouseX, MenuHandler->MouseY);
}

void Tqo_SelectTalkerForm::ShowRecent() {
  if (TalkerPop) ShowPopupAt(TalkerPop, 0, 0);
}

void Tqo_SelectTalkerForm::Confirm() {
  const std::string name = NameEditor ? NameEditor->Text : std::string();
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) {
    const int32_t id = PlayerIdOf(name);
    if (id == 0) Notice(kNotInGame);
    else Dru_CtrlBoat->SetTalkTarget(id);
  } else if (rov_Warkind_19_Form && rov_Warkind_19_Form->Visible && !(ControlForm && ControlForm->Visible)) {
    const int32_t id = PlayerIdOf(name);
    if (id == 0) Notice(name + kNotInGame);
    else rov_Warkind_19_Form->SetTalkTarget(id);
  } else if (ControlForm && ControlForm->Visible) {
    // An empty name names nobody, whatever record of the directory has no
    // name yet.
    if (name.empty()) Notice(name + kNotInGame);
    else ControlForm->SetWhisperTargetByName(true, name);
  }
}

void Tqo_SelectTalkerForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText) ChineseText->DrawText(Left + 40, Top + 24, 1, ctx.Target, kPrompt, 18, 200, 0, kSelectTalkerFormPromptColour, 0);
}

void Tqo_SelectTalkerForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  PaintChildren(ctx);
}
