#include "windows/controlbar/Tqo_SysForm.h"

#include <string>

#include "battle/model/TVH_Fight.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/CommandMaps.h"
#include "windows/controlbar/OptionsWindow.h"
#include "windows/chat/Tqo_ChannelForm.h"
#include "windows/controlbar/Tqo_ChgPasswdForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/controlbar/Tqo_NewInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Tqo_SysForm* SysForm = nullptr;

namespace {

constexpr int32_t kOnlineStepSeconds = 75;

#define QO_SYS_BUTTON(t, simplified, other)                                                                       \
  {.Kind = TChildKind::DoCloseButton, .Picture = {simplified, other},                                             \
   .Bounds = {(t) % 2 == 0 ? 100 : 282, 103 + 57 * ((t) / 2), 140, 30}, .Tag = (t),                             \
   .Slot = ChildSlotAt<&Tqo_SysForm::Buttons, t>, .Event = Call<&Tqo_SysForm::RunButton>}

const TChildDecl kSysFormChildren[] = {
    QO_SYS_BUTTON(0, "add031s", "sys002"), QO_SYS_BUTTON(1, "add037s", "sys008"),
    QO_SYS_BUTTON(2, "add033s", "sys004"), QO_SYS_BUTTON(3, "add039s", "sys010"),
    QO_SYS_BUTTON(4, "add035s", "sys006"), QO_SYS_BUTTON(5, "add036s", "sys007"),
    QO_SYS_BUTTON(6, "add032s", "sys003"), QO_SYS_BUTTON(7, "add040s", "sys011"),
    QO_SYS_BUTTON(8, "add034s", "sys005"), QO_SYS_BUTTON(9, "add038s", "sys009"),
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&Tqo_SysForm::CloseBox>},
};
#undef QO_SYS_BUTTON

// Creates a window of the menu once, registers it and shows it.
template <typename T>
T* OpenOnce(T*& global, const char* name) {
  if (!global) CreateGlobalWindow(global, name, false);
  return global;
}

}  // namespace

Tqo_SysForm::Tqo_SysForm() {
  SetBounds(150, 30, 523, 458);
  PictureId = UiPicture("sys001");
  BuildChildren(this, kSysFormChildren);
  if (CloseBox) CloseBox->OnClick = [this](Tqo_GrBasic*) { AfterCommand(); };
}

void Tqo_SysForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tqo_SysForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Tqo_SysForm::RunButton(int32_t tag) {
  switch (tag) {
    case 0: ShowOnlineTime(); break;
    case 1: OpenPasswordChange(); break;
    case 2: ShowNews(); break;
    case 3: ToggleMusic(); break;
    case 4: OpenChannels(); break;
    case 5: ToggleSound(); break;
    case 6: ClearChat(); break;
    case 7: OpenOptions(); break;
    case 8: ToggleChatDisplay(); break;
    case 9: AskQuit(); break;
    default: return;
  }
  AfterCommand();
}

void Tqo_SysForm::ShowOnlineTime() {
  const int64_t seconds = int64_t{Session ? Session->OnlineCounter : 0} * kOnlineStepSeconds;
  if (MessageForm)
    MessageForm->ShowMessage("累计上线时间：" + std::to_string(seconds / 3600) + "小时" +
                             std::to_string(seconds % 3600 / 60) + "分");
}

void Tqo_SysForm::ShowNews() {
  OpenOnce(NewInfoForm, "NewInfoForm");
  if (MenuHandler) MenuHandler->ShowLater(NewInfoForm);
}

void Tqo_SysForm::ClearChat() {
  if (NoteForm) NoteForm->ClearChat();
  Notice("荧幕对话清除");
}

void Tqo_SysForm::ToggleChatDisplay() {
  if (!GameSet) return;
  const bool wasOn = GameSet->ScreenDialogueOn == 1;
  GameSet->ScreenDialogueOn = wasOn ? 0 : 1;
  // The log's background and its chat rows follow the switch together; its
  // display mode is left as it is.
  if (NoteForm) NoteForm->ChatLinesShown = GameSet->ScreenDialogueOn;
  if (NoteLog) NoteLog->BackgroundMode = GameSet->ScreenDialogueOn;
  Notice(wasOn ? "荧幕对话关闭" : "荧幕对话打开");
}

void Tqo_SysForm::ToggleMusic() {
  if (!GameSet) return;
  GameSet->SetMusicOn(GameSet->MusicOn ? 0 : 1);
  Notice(GameSet->MusicOn ? "音乐打开" : "音乐关闭");
}

void Tqo_SysForm::ToggleSound() {
  if (!GameSet) return;
  GameSet->SetSoundEffectsOn(GameSet->SoundEffectsOn ? 0 : 1);
  Notice(GameSet->SoundEffectsOn ? "音效打开" : "音效关闭");
}

void Tqo_SysForm::OpenPasswordChange() {
  const Tqo_Man* own = OwnMan();
  if (own && own->MapNo == kJailMap) return Notice("狱中不能使用任何指令");
  OpenOnce(ChgPasswdForm, "ChgPasswdForm")->Show();
}

void Tqo_SysForm::OpenOptions() { OpenOnce(SpecialForm, "SpecialForm")->Show(); }

void Tqo_SysForm::OpenChannels() { OpenOnce(ChannelForm, "ChannelForm")->Open(); }

void Tqo_SysForm::AskQuit() {
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(
      0, "确定要离开游戏？", [](bool ok, int32_t) { if (SysForm) SysForm->OnQuitAnswer(ok); }, this);
}

void Tqo_SysForm::OnQuitAnswer(bool ok) {
  if (!ok || QuitDone) return;
  QuitDone = true;
  StageHooks.RequestQuit();
  if (Commute) Commute->Disconnect();
  MainFormHooks.Close();
}

void Tqo_SysForm::AfterCommand() {
  if (VH_Fight) VH_Fight->CancelCommand();
}
