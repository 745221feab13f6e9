// The command panel's entry point: the series of refusals every command
// code runs through, the chat-channel and expression commands, and the
// firework items.
#include <array>
#include <climits>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "games/windows/TableGameWindows.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/CommandMaps.h"
#include "windows/services/ServiceWindows.h"
#include "windows/chat/TDru_ChannelHotKey.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "windows/lists/FillListWindow.h"
#include "world/CommandTables.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kCommandFormExecuteComaLimit = 70;
constexpr int32_t kLightEditorMode = 10;
constexpr int32_t kNextChannelCommand = 1010;
constexpr int32_t kTableGamesCommand = 2024;
constexpr int32_t kLastFreeCommand = 1007;  // commands up to it pass the lobby and the mini-game
constexpr int32_t kCycleChannels = 8;
constexpr int32_t kExtraChannel = 8;
constexpr int32_t kRefusedExpression = 4023;
constexpr int32_t kEmoteCursorKind = 7;
constexpr size_t kMaxListed = 250;

bool CommandFormExecuteIn(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

bool AlternateUnanswered() { return Commute && Commute->UseAlternate && !Commute->AlternateAnswered; }

int32_t CommandFormExecuteOwnMapNumber() {
  if (const Tqo_Man* own = OwnMan()) return own->MapNo;
  return SceneCtrl ? SceneCtrl->MapNumber : 0;
}

bool BattleAllows(int32_t c) { return CommandFormExecuteIn(c, 1000, 1007) || c == 1010 || c == 2002 || c == 2003 || c == 3002; }

bool VehicleRefuses(int32_t c) {
  if (CommandFormExecuteIn(c, 5001, 7999)) return true;
  return CommandFormExecuteIn(c, 1011, 3999) && c != 2001 && c != 2011 && c != 2012 && c != 2017;
}

bool CommandFormExecuteMerchantRefuses(int32_t c) {
  return c == 1005 || CommandFormExecuteIn(c, 2000, 2016) || c == 2019 || c == 2020 || CommandFormExecuteIn(c, 3000, 3011) || c == 8000;
}

bool AlternateStops(int32_t c, int32_t map) {
  if (CommandFormExecuteIn(c, 2008, 2012)) return map != kTeamBuildingMap;
  return c == 1003 || c == 1004 || c == 1006 || c == 1008 || c == 1009 || c == 1012 || c == 2000 ||
         CommandFormExecuteIn(c, 2003, 2006) || CommandFormExecuteIn(c, 2013, 2025) || CommandFormExecuteIn(c, 3004, 3006) || CommandFormExecuteIn(c, 3009, 3011) || CommandFormExecuteIn(c, 5000, 5028);
}

// The ids of the other characters on the own map inside the rectangle, at
// most 250.
std::vector<int32_t> IdsInside(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  std::vector<int32_t> ids;
  const Tqo_Man* own = OwnMan();
  if (!qo_Mans || !own) return ids;
  for (int32_t i = 0; i < qo_Mans->Top && ids.size() < kMaxListed; ++i) {
    const Tqo_Man* man = qo_Mans->ManAt(i);
    if (!man || man == own || man->MapNo != own->MapNo) continue;
    if (man->X() < left || man->X() >= right || man->Y() < top || man->Y() >= bottom) continue;
    ids.push_back(man->Id);
  }
  return ids;
}

}  // namespace

void Tqo_CommandForm::ExecuteCommand(int32_t code) {
  LastCommand = code;
  // 1, 2: the quiz event and the famous-sect war hold every command.
  if (Rov_StitchQA || (Role && Role->QuizRunning == 1)) return Notice("「智力大挑战活动尚未结束」");
  if (Rov_FamousFight) return;
  // 3: the code's command number.
  const int32_t command = CommandNumberOf(code);
  if (command < 0) return;
  // 4: maps without commands.
  const int32_t scene = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (IsSpecialCommandMap(scene)) return Notice("特殊场景不能使用此指令");
  if (IsSilentCommandMap(scene)) return;
  // 5: the light-foot jump.
  const Tqo_Man* own = OwnMan();
  if (own && own->State == Tqo_Man::kLeaping) return Notice("轻功跳跃中,不得使用此指令");
  // 6-9: windows and scene modes that hold commands.
  const bool passes = command == kNextChannelCommand;
  if (MenuHandler && MenuHandler->ModalWindow && !passes) return;
  if (Dru_Casino && command > kLastFreeCommand && !passes) return;
  if (Dru_DrillWugon && !passes && command != kTableGamesCommand) return;
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  if (mode == kLightEditorMode) return;
  if (mode == Tqo_SceneCtrl::kMiniGameMode && command > kLastFreeCommand && !passes) return;
  // 10: the action limiter.
  if (Role && !Role->AllowAction()) return;
  // 11: battle.
  if (mode == Tqo_SceneCtrl::kBattleMode && !BattleAllows(command)) return Notice("战斗中，不得执行本指令");
  // 12: coma.
  if ((CommandFormExecuteIn(command, 1011, 4024) || command == 8000) && Role &&
      Role->Condition(Tqo_Role::kComaCondition) > kCommandFormExecuteComaLimit)
    return Notice("昏迷中......");
  // 13: vehicles.
  if (Role && Role->CoachId != 0 && VehicleRefuses(command)) {
    const int32_t kind = Role->CoachId / 100;
    return Notice(kind == 5 || kind == 6 ? "在渡轮上，不得执行本指令" : "在马车上，不得执行本指令");
  }
  // 14: jail.
  const int32_t map = CommandFormExecuteOwnMapNumber();
  if (own && IsJailScene(own->MapNo)) {
    switch (command) {
      case 2000: return Notice("被关在监狱内的玩家，不可使用战斗指令");
      case 2014: return Notice("被关在监狱内的玩家，不可使用抓拿公敌指令");
      case 8002: return Notice("被关在监狱内的玩家，不可使用拍卖指令");
      case 8004: return Notice("被关在监狱内的玩家，不可使用安全交易指令");
      default: break;
    }
    if (own->MapNo == kJailMap && command != 1008 && command != 2023 && command != 2024 && command != 5003)
      return Notice("狱中不能使用任何指令");
  }
  // 15.
  PendingFlagA = 0;
  PendingFlagB = 0;
  // 16: merchants.
  if (OwnIsMerchant() && CommandFormExecuteMerchantRefuses(command)) return Notice("商人,不能使用此指令");
  // 17: the alternate connection before its server answered.
  if (AlternateUnanswered() && AlternateStops(command, map)) return;
  // 18: the command.
  LastRun = command;
  const int32_t group = command / 1000;
  if (group == 1 && RunChatCommand(command)) return;
  if (group == 2 && RunFightCommand(command)) return;
  if (group == 3 && RunInnerPowerCommand(command)) return;
  if (group == 4 && RunExpressionCommand(command)) return;
  if (group == 5 && RunOrgCommand(command)) return;
  if (group == 8 && RunServiceCommand(command)) return;
  WriteLog("command " + std::to_string(command) + " is not built");
}

// --- Chat channels -------------------------------------------------------------------------

void Tqo_CommandForm::SelectChannel(int32_t channel, bool viaShipyard) {
  (void)viaShipyard;  // the shipyard's stock window does not exist yet
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) {
    Dru_CtrlBoat->SelectChannel(channel);
    return;
  }
  if (ControlForm && ControlForm->Visible) ControlForm->SelectChannel(channel);
}

void Tqo_CommandForm::CycleChannel() {
  if (AlternateUnanswered()) {
    if (!ControlForm) return;
    const int32_t c = ControlForm->SelectedChannel();
    ControlForm->SetChannel(c + 1 < 3 ? c + 1 : 0);
    return;
  }
  const bool onBoat = Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible;
  if (!onBoat && !(ControlForm && ControlForm->Visible)) return;
  const int32_t current = onBoat ? Dru_CtrlBoat->Channel : ControlForm->SelectedChannel();
  int32_t next = current + 1 >= kCycleChannels || current < 0 ? 0 : current + 1;
  for (int32_t tries = 0; tries < kCycleChannels; ++tries, next = (next + 1) % kCycleChannels) {
    if (next == current) return;
    if (GameSet && GameSet->ChannelCycleFlags[static_cast<size_t>(next)]) break;
  }
  if (next == current || !(GameSet && GameSet->ChannelCycleFlags[static_cast<size_t>(next)])) return;
  if (onBoat) Dru_CtrlBoat->SelectChannel(next);
  else ControlForm->SetChannel(next);
}

bool Tqo_CommandForm::RunChatCommand(int32_t command) {
  const int32_t channel = command - 1000;
  switch (command) {
    case 1000: case 1003: case 1004: case 1006: SelectChannel(channel); return true;
    case 1001: case 1002:
      if (!(Commute && Commute->UseAlternate)) SelectChannel(channel);
      return true;
    case 1005:
      if (AlternateUnanswered()) {
        if (ControlForm) ControlForm->SelectChannel(Tqo_ControlForm::kNear);
      } else {
        SelectChannel(channel);
      }
      return true;
    case 1007: case 1008: OpenStopListen(command == 1007 ? 1 : 2); return true;
    case 1009: FillListWindow(255, 101, ""); return true;
    case kNextChannelCommand: CycleChannel(); return true;
    case 1011: OpenChannelHotKey(); return true;
    case 1012:
      if (const Tqo_Man* own = OwnMan(); own && own->Id < kExtraChannelBound) SelectChannel(kExtraChannel, false);
      return true;
    default: return false;
  }
}

// --- Expressions ---------------------------------------------------------------------------

bool Tqo_CommandForm::RunExpressionCommand(int32_t command) {
  if (command == kRefusedExpression) return true;  // "耍狠" runs nothing
  if (command < 4000 || command > 4025) return false;
  EmoteNumber = static_cast<uint8_t>(command - 4000);
  if (Cursor) {
    Cursor->SetKind(kEmoteCursorKind);
    Cursor->SetClickHandler([](TPoint) { if (CommandForm) CommandForm->EmoteClick(); }, this);
  }
  return true;
}

void Tqo_CommandForm::EmoteClick() {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  const auto* target = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  const int32_t targetId = target ? target->Id : 0;
  // The screen's rectangle on the map: from the map viewport's top-left
  // corner (the scene's view point is where the view was centred).
  const int64_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  const std::vector<int32_t> ids = IdsInside(vx, vy, vx + Tqo_MapCtrl::kScreenWidth, vy + Tqo_MapCtrl::kScreenHeight);
  if (targetId != own->Id) own->ShowEmote(EmoteNumber, targetId);
  if (MsgSender) MsgSender->SendValueList11(targetId, EmoteNumber, ids);
}

// --- Fireworks -----------------------------------------------------------------------------

void Tqo_CommandForm::UseFireworkItem(uint16_t item, int16_t bagPosition, uint8_t slot) {
  constexpr int32_t kPointKind = 1, kCharacterKind = 2, kLargeKind = 5;
  constexpr int32_t kPointLightMs = 1000;
  constexpr int32_t kCharacterParticles = 7;
  const Tqo_Man* own = OwnMan();
  if (!own || item < kFirstFirework || item > kLastFirework) return;
  const int32_t pattern = 1 + ProgramRandom(5);
  const int32_t index = item - kFirstFirework;
  const int64_t x = own->X(), y = own->Y();
  const std::vector<int32_t> ids = IdsInside(x - 500, y - 400, x + 500, y + 400);

  if (item > kCharacterFirework) {  // the large fireworks, always at the own place
    const int32_t kind = item - kCharacterFirework;
    if (MapCtrl) MapCtrl->StartFireworkLight(0, kind);
    if (MsgSender) MsgSender->SendFirework(kLargeKind, item, static_cast<uint16_t>(bagPosition), slot, own->X(), own->Y(), kind, pattern, ids, {});
    return;
  }
  if (item == kCharacterFirework) {
    const int32_t colour = 1 + ProgramRandom(6);
    // Ten burn already: nothing starts and nothing is used.
    if (!ParticleSystem ||
        !ParticleSystem->StartCharFirework(TDru_LetCharFire::kSmall, own->X(), own->Y(), FireworkText, colour, kCharacterParticles))
      return;
    if (MsgSender)
      MsgSender->SendFirework(kCharacterKind, item, static_cast<uint16_t>(bagPosition), slot, own->X(), own->Y(), index, colour, ids,
                              FireworkText);
    return;
  }
  // Shot at the point under the mouse.
  if (MapCtrl) MapCtrl->StartFireworkLight(kPointLightMs, 0);
  const int32_t mouseX = MenuHandler ? MenuHandler->MouseX : 0, mouseY = MenuHandler ? MenuHandler->MouseY : 0;
  if (MapCtrl) MapCtrl->AddFireworkEffect(mouseX, mouseY, index, pattern);
  // The map point under the mouse: the screen point plus the map
  // viewport's top-left corner.
  const int64_t tx = int64_t{mouseX} + (MapCtrl ? MapCtrl->ViewLeft : 0);
  const int64_t ty = int64_t{mouseY} + (MapCtrl ? MapCtrl->ViewTop : 0);
  if (tx <= 0 || ty <= 0 || tx > INT32_MAX || ty > INT32_MAX) return;
  if (MsgSender)
    MsgSender->SendFirework(kPointKind, item, static_cast<uint16_t>(bagPosition), slot, static_cast<int32_t>(tx), static_cast<int32_t>(ty),
                            index, pattern, ids, {});
}
