// The battle start (message 209, also built by the war mode for its own
// battles): the whole message is read first, so a cut message changes
// nothing. Then, in this order: the activities a battle interrupts end, the
// role's per-battle values are cleared, a tool marked by the cursor is
// released, the own character stops (unless it follows its group or stands
// on a map whose battles start on the move), the battle controller keeps the
// scene number and war kind, the restricted-battle mark follows the war
// kind, the event counters of war kind 14 are cleared, the war-mode panel
// replaces the bottom bar in war-mode battles, the rain of the headquarters
// grounds starts, a sea battle takes the ship cursor, the windows a battle
// may not keep close, the cursor's action ends, a sea battle leaves its
// boat, the self-made-art wizard closes (not for war kind 9), the battle
// controller enters the battle, the role's battle grid is cleared, the scene
// fills the battle header (from a war effect of the event pack when the
// message names one, else from the message) and switches into battle mode,
// and the misty battle of war kind 14 gets its fog once.
#include <cstdint>
#include <string>

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "world/battle/BattleKindRules.h"
#include "scene/MapDecorations.h"
#include "scene/MapRules.h"
#include "scene/SceneRequests.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kRestrictedGroundWar = 3, kSeaWar = 8, kSelfMadeArtWar = 9, kEventWar = 14, kWarMode = 19;
constexpr int32_t kToolCursor = 47, kShipCursor = 11;
constexpr uint8_t kToolMark = 17;
constexpr int32_t kFogBattle = 645600;
constexpr int32_t kBannerEvent = 17133, kKillCountEvent = 211200;

// The 24 bytes of the message.
struct TBattleStart {
  uint16_t SceneNumber = 0;
  int32_t BattleId = 0;
  uint8_t Flag = 0;
  uint8_t Byte1 = 0, Byte2 = 0;
  uint8_t WarKind = 0;
  uint8_t Byte3 = 0, Byte4 = 0;
  int32_t BattleNumber = 0;
  int32_t Value = 0;
  uint16_t Event = 0;
  uint16_t Word = 0;
};

TBattleStart Decode(const std::string& payload) {
  TPayloadReader r(payload);
  TBattleStart m;
  m.SceneNumber = r.Word(0);
  m.BattleId = r.Int32(2);
  m.Flag = r.Byte(6);
  m.Byte1 = r.Byte(7);
  m.Byte2 = r.Byte(8);
  m.WarKind = r.Byte(9);
  m.Byte3 = r.Byte(10);
  m.Byte4 = r.Byte(11);
  m.BattleNumber = r.Int32(12);
  m.Value = r.Int32(16);
  m.Event = r.Word(20);
  m.Word = r.Word(22);
  return m;
}

bool RestrictedBattle(const TBattleStart& m) {
  if (m.WarKind == kRestrictedGroundWar) return m.BattleNumber >= 5609 && m.BattleNumber <= 5708;
  return m.WarKind == 5 || m.WarKind == 15 || m.WarKind == kWarMode;
}

// A member that follows its walking group keeps walking with it, and so
// does everybody on the maps whose battles start on the move.
void StopOwnCharacter() {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  const bool follows = own->Group && !own->GroupLeader;
  const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : own->MapNo;
  if (!follows && map != 64 && map != 1744 && map != 1755) own->StopWalking();
}

void ClearEventCounters(int32_t battleNumber) {
  if (!ControlForm) return;
  Tqo_ControlForm& bar = *ControlForm;
  if (battleNumber == kBannerEvent) {
    bar.BannerText.clear();
    bar.BannerDuration = 0;
    bar.BannerStart = 0;
    bar.CountdownState = 0;
    bar.CountdownStart = 0;
    if (ControlBarState) ControlBarState->PointLists[TControlBarState::kBossCellList].fill({});
  } else if (battleNumber == kKillCountEvent) {
    bar.KillCount = 0;
    bar.Score = 0;
    bar.TargetIndex = 0;
  }
}

void ShowWarModePanel() {
  if (ControlForm) ControlForm->SetVisible(false);
  if (!rov_Warkind_19_Form) CreateGlobalWindow(rov_Warkind_19_Form, "rov_Warkind_19_Form", false);
  if (MenuHandler) MenuHandler->SetWindowVisible(rov_Warkind_19_Form, true);
  else rov_Warkind_19_Form->SetVisible(true);
}

void StartBattleWeather() {
  const int32_t intensity = BattleWeatherIntensity();
  if (intensity == 0 || !SceneCtrl) return;
  SceneCtrl->SceneWeather = SceneCtrl->WeatherOn ? 1 : 2;
  if (!WeatherManager) CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->Start(1, intensity);
}

void LeaveBoat() {
  RequestFamily9C(40, std::string(1, '\x02'));
  if (StageCtrl) StageCtrl->LeaveVehicle();
  if (Dru_CtrlBoat) Dru_CtrlBoat->TimedAction = 0;
}

// The self-made-art wizard and its effect chooser end with the battle.
void CloseSelfMadeArt() {
  if (Dru_MainWugon) Dru_MainWugon->Close();
  if (SceneCtrl && SceneCtrl->SceneMode == kLightChooserMode && Dru_LightForm) Dru_LightForm->Cancel();
}

}  // namespace

void OnBattleStart(const std::string& payload) {
  // Every field is read before anything changes: a cut message is a
  // protocol error that leaves everything as it was.
  const TBattleStart m = Decode(payload);
  if (StageCtrl) StageCtrl->CloseWorkStatesForSceneSwitch();
  if (Role) {
    Role->BattleBlock.fill(0);
    Role->BootyMoney = 0;
  }
  if (Cursor && Cursor->Kind == kToolCursor && CommandForm && Role)
    Role->ReleaseItemState(CommandPanelState->UsedItemNumber, static_cast<int16_t>(CommandPanelState->UsedItemValue), kToolMark,
                           CommandPanelState->UsedItemQuality);
  StopOwnCharacter();
  if (VH) {
    VH->battleNumber = m.SceneNumber;
    VH->battleMapId = m.BattleNumber;
    VH->warKind = m.WarKind;
    VH->battleCarryValue = Role ? Role->BattleCarryValue : 0;
  }
  if (Role && Role->BattleFlagFixed == 0) Role->BattleFlag = RestrictedBattle(m) ? 1 : 0;
  if (m.WarKind == kEventWar) ClearEventCounters(m.BattleNumber);
  if (m.WarKind == kWarMode) ShowWarModePanel();
  StartBattleWeather();
  if (m.WarKind == kSeaWar && Cursor) Cursor->SetKind(kShipCursor);
  try {
    if (StageCtrl) StageCtrl->CloseWindowsForSceneSwitch();
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("closing the windows for a battle: ") + e.what());
  }
  if (Cursor && Cursor->ActionMode && CommandForm) CommandForm->CancelCursorAction();
  if (m.WarKind == kSeaWar) LeaveBoat();
  if (m.WarKind != kSelfMadeArtWar) CloseSelfMadeArt();
  if (VH) VH->EnterBattle();
  if (Role)
    for (auto& row : Role->BattleCellMarks) row.fill(TBattleCellMark{});
  if (!SceneCtrl) return;
  if (m.Event == 0)
    SceneCtrl->PrepareServerBattle(m.BattleId, m.Flag != 0, m.Byte1, m.Byte2, m.WarKind, m.Byte3, m.Byte4,
                                   m.BattleNumber, m.Value, m.Word);
  else
    SceneCtrl->PrepareWarBattle(m.BattleId, m.Event, m.Value, m.Byte1, m.Flag, m.BattleNumber, m.WarKind, m.Byte3,
                                m.Byte4, m.Byte2);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  SceneCtrl->BattleKind = m.WarKind;
  if (VH) {
    VH->sceneReady = 1;
    VH->movingPictureActive = 0;
  }
  // The misty battle of war kind 14 gets its fog once; a second start while
  // the fog still drifts leaves the mark cleared.
  if (m.WarKind == kEventWar && m.BattleNumber == kFogBattle && !mek_MovingPic) {
    if (VH) VH->movingPictureActive = 1;
    CreateGlobal(StageLifetime(), mek_MovingPic, "mek_MovingPic");
  }
}
