#include "windows/gm/GameMasterKeys.h"

#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/GameMasterCommands.h"
#include "session/LBW_GMForm.h"
#include "session/TProgramSettings.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

TGameMasterKeys* GameMasterKeys = nullptr;

namespace {

constexpr int32_t kJumpCommand = 3;
constexpr int32_t kJailCommand = 10;
constexpr int32_t kLockCommand = 5;
constexpr int32_t kGiveItemCommand = 12;
constexpr int32_t kDisplaySwitchCommand = 19;
constexpr const char* kHqScenePrompt = "总坛场景-秒数";
constexpr const char* kTestEventPrompt = "EvtNO:";

bool IsGameMaster() { return Role && Role->GmFlag; }

bool WithAlt(uint8_t shift) { return (shift & platform::ssAlt) != 0; }
bool Plain(uint8_t shift) { return (shift & (platform::ssAlt | platform::ssCtrl)) == 0; }

}  // namespace

TGameMasterKeys::TGameMasterKeys() {
  if (MenuHandler) MenuHandler->AddInputFilter(this, kFilterHotKeys);
}

bool TGameMasterKeys::FilterKeyDown(uint16_t& key, uint8_t shift) {
  if (key == kPanelKey && Plain(shift)) return OpenPanel();
  if (key == kRepeatKey && WithAlt(shift)) return RepeatLastCommand();
  if (key == kJumpKey && WithAlt(shift)) return RepeatJump();
  if (key == kHqSceneKey && Plain(shift)) return SendHqScene();
  if (key == kHqPromptKey && Plain(shift)) return AskHqScene();
  if (key == kTestEventKey && Plain(shift)) return AskTestEvent();
  return false;
}

bool TGameMasterKeys::OpenPanel() {
  if (!IsGameMaster()) return false;
  if (LBW_GMForm::IsBattleDebugId(Role->RoleId) && ProgramSettings) ProgramSettings->BattleDebugSwitch ^= 1;
  if (LBW_GMForm::IsAdministratorId(Role->RoleId)) {
    // One panel for the game stage; a hidden one is shown again as it was.
    if (!GMForm) CreateGlobal(StageLifetime(), GMForm, "GMForm");
    if (ProgramSettings) ProgramSettings->GmRepeatOn = 0;
  }
  return true;
}

// The last [73] request again, in the layout its command was sent with.
// The jail command (10) goes out as a command with a value whose first
// byte, where the jail request has its days byte, carries the days.
bool TGameMasterKeys::RepeatLastCommand() {
  if (!MenuHandler || MenuHandler->LastGmCommand.Command == 0) return false;
  const TGmCommandRecord last = MenuHandler->LastGmCommand;
  if (!MsgSender) return true;
  const auto player = static_cast<int32_t>(last.PlayerId);
  switch (last.Command) {
    case kJailCommand: RequestGmItemCommand(player, last.Command, last.Count); break;
    case kLockCommand: RequestGmItemCommand(player, last.Command, last.Number); break;
    case kGiveItemCommand: RequestGmGiveItem(player, last.Command, last.Number, last.Count); break;
    case kDisplaySwitchCommand: break;  // a switch of the game master's own screen: nothing to send
    default: RequestGmTextCommand(player, last.Command, last.Text); break;
  }
  return true;
}

bool TGameMasterKeys::RepeatJump() {
  if (!IsGameMaster() || !GMForm) return false;
  if (GMForm->JumpTarget != 0 && MsgSender) RequestGmCommand(GMForm->JumpTarget, kJumpCommand, GMForm->RememberedText);
  return true;
}

bool TGameMasterKeys::SendHqScene() {
  if (!IsGameMaster() || VH_Fight) return false;
  RequestGmHqScene();
  return true;
}

bool TGameMasterKeys::AskHqScene() {
  if (!IsGameMaster() || !TextInputForm) return false;
  TextInputForm->AskText(kHqScenePrompt, [](bool ok, const std::string& text) {
    if (!ok || !MenuHandler) return;
    // Values out of range are corrected when the request is built.
    MenuHandler->HqSceneNumber = StrToIntOrZero(TrimText(ExtractField(text, 1, '-')));
    MenuHandler->HqSceneSeconds = StrToIntOrZero(TrimText(ExtractField(text, 2, '-')));
  }, MenuHandler);
  return true;
}

// The answer goes to the event pack of the moment: a map change between
// the question and the answer runs the number on the new map's events.
bool TGameMasterKeys::AskTestEvent() {
  if (!IsGameMaster() || !SceneCtrl || !TextInputForm) return false;
  TextInputForm->AskText(kTestEventPrompt, [](bool ok, const std::string& text) {
    if (Zil_Event) Zil_Event->RunTestEvent(ok, text);
  }, MenuHandler);
  return true;
}
