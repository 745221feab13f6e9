// A left press on a shown map NPC: talk, workshops, fights, event requests
// and the statue view, with the refusals that only the logs see. In
// cross-server mode on the lobby maps 15044 and 15049 the press goes to the
// cross-server battle windows instead (EventWindowHooks.ClickCrossServerNpc).
#include "battle/model/BattleScreenHooks.h"
#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventWindowHooks.h"
#include "scene/NpcServiceHooks.h"
#include "scene/TZil_EventPack.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/crafting/CraftWindowHooks.h"
#include "world/FeatureListHooks.h"
#include "world/NormalFormHooks.h"
#include "world/npcs/NpcRules.h"
#include "world/role/RoleRequests.h"
#include "world/map/TMapClick.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"


TNormalFormHooks NormalFormHooks;

namespace {

constexpr const char* kTooFar = "距离太远，无法合成物品";
constexpr uint16_t kCoinExchangeMap = 8000, kCoinExchangerKind = 39007;
constexpr uint8_t kCoinExchangerType = 199;
constexpr int32_t kCoinExchangePopup = 251;

// The login's account name for the log lines (never the password).
std::string Account() { return Session ? Session->Account : std::string(); }

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}
std::string NpcClickWord(int32_t value) { return Int16ToBytes(static_cast<uint16_t>(value)); }
std::string NpcClickBytes(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

bool EventMap(uint16_t m) {
  return npc_rules::In(m, 1301, 1306) || npc_rules::In(m, 2801, 2803) || npc_rules::In(m, 3301, 3305) || m == 3307 || npc_rules::In(m, 8101, 8106);
}
bool ArenaMap(uint16_t m) { return m == 17174 || m == 17175 || npc_rules::In(m, 17316, 17333); }

bool InBout() { return Role && Role->InBout != 0; }

// The workshop reach: the own character within 160 pixels of the pointer
// (only the workshop kinds have one).
bool WithinWorkshopReach(uint16_t kind) {
  const Tqo_Man* own = OwnMan();
  if (!own) return false;
  const int32_t sx = MenuHandler ? MenuHandler->MouseX : 0, sy = MenuHandler ? MenuHandler->MouseY : 0;
  return own->InItemRange(kind, sx, sy);
}

// The arena NPCs' request bytes: kind 60797.. and the byte of map 17347.
constexpr struct {
  uint16_t Kind;
  uint8_t FinalByte;
} kArenaKinds[] = {{60797, 0x29}, {60799, 0x2A}, {60802, 0x2B}, {60803, 0x2C},
                   {60804, 0x2D}, {60806, 0x2E}, {60820, 0x32}};
constexpr uint8_t kRingBytes[] = {5, 4, 6, 3, 2, 7, 1};  // kinds 60251..60257 on map 17004

// The cross-server lobby maps, whose NPCs the battle windows answer.
bool InCrossServerLobby() {
  const uint16_t map = npc_rules::OwnMap();
  return Commute && Commute->WcgMode != 0 && (map == 15044 || map == 15049);
}

}  // namespace

void Tqo_NPC::DoSelect() {
  const uint32_t now = npc_rules::Now();
  const uint16_t map = npc_rules::OwnMap();
  // 1-2: refusals only the error log sees.
  if (Role && Role->CoachId != 0) {
    WriteErrorLog("Tqo_NPC.DoSelect(qo_Role1.FGetOnCartID=" + std::to_string(Role->CoachId) + ")! account=" +
                  Account());
    return;
  }
  if (now - SelectTime < kClickGapMs) {
    WriteErrorLog("Tqo_NPC.DoSelect(qo_NowTime=" + std::to_string(now) + ", FSelectTime=" + std::to_string(SelectTime) +
                  ", qo_NPCGap=" + std::to_string(kClickGapMs) + ")! account=" + Account());
    return;
  }
  SelectTime = now;
  BattleScreenHooks.OpenTalkForNpc(KindId);
  // 4: the golden-pig event.
  if (ControlBarState && ControlBarState->InvasionActive && npc_rules::EventPigKind(KindId) && EventMap(map) && Role) {
    if (ControlBarState->InvasionWave == 3) {
      if (Role->CheckItemCount(64548, 0, 1) && !InBattle)
        Send(NpcClickBytes({0x31, 0x7B}) + NpcClickWord(KindId) + NpcClickWord(HomeX) + NpcClickWord(HomeY));
    } else if (Role->CheckItemCount(51955, 0, 1)) {
      if (npc_rules::In(KindId, 60032, 60063)) Send(NpcClickBytes({0x31, 0x33}) + NpcClickWord(map) + NpcClickWord(HomeX) + NpcClickWord(HomeY) + NpcClickWord(KindId));
      if (InBattle && npc_rules::In(KindId, 60028, 60031)) ControlBarState->StartEventNpcFight(KindId, HomeX, 5, HomeY);
      else if (!InBattle) ControlBarState->StartEventNpcFight(KindId, HomeX, 0, HomeY);
    }
  }
  // 5: the costume event's request waits in the control bar.
  if (ControlBarState && ControlBarState->IsEventTableScene() && npc_rules::CostumeKind(KindId))
    ControlBarState->PendingRequest = NpcClickBytes({0x31, 0xBA}) + NpcClickWord(KindId) + NpcClickWord(HomeX) + NpcClickWord(HomeY);
  // 6.
  if (ArenaMap(map) && Visible && !InBout() && KindId == 60265) Send(NpcClickBytes({0xD1, 0x02, 0x03, 0x00}));
  // 7: by kind. The coin exchanger of map 8000 (kind 39007 of type 199)
  // asks first.
  if (map == kCoinExchangeMap && KindId == kCoinExchangerKind && Sect == kCoinExchangerType)
    ServiceWindowHooks.OpenPop5(2, kCoinExchangePopup);
  if ((KindId == 41073 || KindId == 41074) && map == 15195 && ControlBarState) ControlBarState->ShuffleEventNpcs(2);
  if (KindId == 41231 && npc_rules::In(map, 15462, 15468) && ControlBarState) ControlBarState->ShuffleEventNpcs(1);
  if (npc_rules::In(KindId, 41262, 41267)) {
    if (WithinWorkshopReach(KindId)) {
      if (Cursor) Cursor->SetKind(0);
      CraftWindowHooks.OpenRecipeWindow(KindId);
    } else {
      Notice(kTooFar);
    }
    return;
  }
  if (KindId == 41268) {
    if (WithinWorkshopReach(KindId)) {
      if (Cursor) Cursor->SetKind(0);
      FeatureListHooks.Fill(0, 22, std::string());
    } else {
      Notice(kTooFar);
    }
    return;
  }
  if (npc_rules::In(KindId, 60251, 60257) || KindId == 60265) {
    if (map == 17004 && Visible && !InBout()) {
      const uint8_t last = KindId == 60265 ? 0 : kRingBytes[KindId - 60251];
      Send(NpcClickBytes({0xD1, 0x02, 0x01, last}));
    }
    if (map == 17347 && Visible && !InBout() && KindId == 60265) Send(NpcClickBytes({0xD1, 0x02, 0x04, 0x00}));
  }
  for (const auto& k : kArenaKinds) {
    if (k.Kind != KindId) continue;
    if (ArenaMap(map) && Visible && !InBout())
      Send(NpcClickBytes({0xD1, 0x02, 0x03, static_cast<uint8_t>(KindId - 60781)}));
    if (map == 17347 && Visible && !InBout()) Send(NpcClickBytes({0xD1, 0x02, 0x04, k.FinalByte}));
  }
  // 8: by the cursor kind.
  const int32_t cursorKind = Cursor ? Cursor->Kind : 0;
  if (cursorKind == 0) {
    const Tqo_Man* own = OwnMan();
    if (!own || own->GroupId == 0 || own->GroupLeader) {
      if (Zil_Event) Zil_Event->Happen(Number, TEffectSource::OfNpc(this));
    } else {
      WriteLog("Tqo_NPC.DoSelect(qo_Cursor.Kind = " + std::to_string(cursorKind) + ")! account=" + Account());
    }
  } else if ((cursorKind == 1 || cursorKind == 2) && Sect >= 10 && Sect <= 40) {
    Cursor->Reset();
    if (KindId < 10000) {
      WriteErrorLog("Tqo_NPC.DoSelect(aid = " + std::to_string(KindId) + ")! account=" + Account());
      return;
    }
    if (Tqo_Man* own = OwnMan()) own->StopWalking();
    int32_t opponent = KindId;
    if (SceneCtrl) {
      SceneCtrl->PrepareBattleRequest(opponent, 1, 0, 0, 0, 1);
      const Tqo_SceneCtrl::TBattleRequest& r = SceneCtrl->BattleRequest;
      if (MsgSender)
        SendFightRequest(opponent, r.Side, r.Field, r.OpponentKind, r.FlagB, r.FlagC, r.Purpose, KindId,
                         Number, 0, 0, OwnRoleId());
    }
  } else if (cursorKind == 25) {
    if (WithinWorkshopReach(KindId)) {
      CraftWindowHooks.OpenRecipeWindow(KindId);
    } else {
      Notice(kTooFar);
      WriteErrorLog("Tqo_NPC.DoSelect(qo_err0037 = " + std::to_string(KindId) + ")! account=" + Account());
      return;
    }
  }
  // 9: the champions' statues.
  if (map == 2800 && KindId == Tqo_NPCManager::kStatueKind && Number != 37 && npc_rules::In(Sprite, 41379, 41390)) {
    NormalFormHooks.Close();
    NormalFormHooks.ShowNew(2, (Sprite - 41379) % 3 + 1);
  }
}

void InstallNpcClick(TMapClick& click) {
  auto previous = click.ObjectClick;
  click.ObjectClick = [previous](uint8_t button, uint8_t shift, TPoint point) {
    if (button == platform::mbLeft && MenuHandler && NPCManager && !(SceneCtrl && SceneCtrl->ComaValue() > 70)) {
      auto* npc = dynamic_cast<Tqo_NPC*>(MenuHandler->HoverObject);
      if (npc && npc->Visible) {
        if (InCrossServerLobby()) EventWindowHooks.ClickCrossServerNpc(npc->KindId);
        else npc->DoSelect();
        return true;
      }
    }
    return previous && previous(button, shift, point);
  };
}
