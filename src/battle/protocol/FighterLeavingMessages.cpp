#include "battle/protocol/FighterLeavingMessages.h"

#include "battle/model/Companions.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_leaving {

constexpr size_t kIdBytes = 4, kWatchingBytes = 5;
constexpr uint8_t kCellPresenceAlways = 1;
constexpr int32_t kCompanionKind = 38179;
constexpr uint8_t kWatching = 6;

bool ReturnsAtOnce(uint8_t warKind) { return warKind == 6 || warKind == 10 || warKind == 18 || warKind == 32; }

void ClearPlace(Human& h) {
  h.screenX = h.screenY = 0;
  h.cellY = h.cellX = 0;
  h.drawX = h.drawY = 0;
}

void SideBLeaves(TVH_Fight& fight, Human& h, int32_t slot) {
  fight.AddFallenMark(2, slot);
  h.inUse = 0;
  fight.RemoveCellPresence(kCellPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
  if (h.characterId == kCompanionKind) PlaceOwnerAtCompanion(slot);
  ClearPlace(h);
}

// Answers whether the client goes back to the map at once.
bool SideALeaves(TVH_Fight& fight, Human& h, int32_t slot, bool watching) {
  if (h.fighterId == OwnManId() && VH) VH->ownFighter = h;
  if (h.formation != 0) CancelFormation(slot);
  if (h.camp == fight.sideA[0].camp && !h.fallen) ClearFormationCells(slot);
  fight.AddFallenMark(1, slot);
  h.inUse = 0;
  if (slot == 0) fight.battleEnded = 1;
  if (slot == 0 && watching) {
    fight.RemoveCellPresence(kCellPresenceAlways, h.cellY, h.cellX, h.camp, 0);
    h.inUse = 1;
    fight.battleEnded = 0;
    h.placement = 1;
    h.camp = 0;
    fight.viewMode = kWatching;
    fight.endCode = 0;
    fight.endCodeSeen = 0;
    if (fight.endTimer) fight.endTimer->Restart();
  } else {
    fight.RemoveCellPresence(kCellPresenceAlways, h.cellY, h.cellX, h.camp, 0);
  }
  h.holdsTally = h.teamMember = 0;
  ClearPlace(h);
  h.warRole = 0;
  fight.endJudgeForced = 1;
  return Role && h.fighterId == Role->RoleId && fight.viewMode == kWatching && ReturnsAtOnce(fight.warKind);
}

}  // namespace fighter_leaving

void RegisterFighterLeavingMessages(TBattleMessageTable& table) { table.Add(230, OnFighterLeaving, "FighterLeaving"); }

void OnFighterLeaving(TVH_Fight& fight, const std::string& payload) {
  using namespace fighter_leaving;
  // A cut id would name somebody else: the message changes nothing.
  if (payload.size() < kIdBytes) throw TProtocolError("fighter leaving: the fighter id is cut");
  const int32_t id = Int32FieldAt(payload, 0);
  const bool watching = payload.size() >= kWatchingBytes;
  const TFighterRef ref = FindFighterById(fight, id, TSideAScan::FighterLimit);
  if (ref.slotOutside) throw TProtocolError("fighter leaving: the id names a side-B slot above 249");
  bool returnNow = false;
  if (ref.fighter && ref.side == 2) SideBLeaves(fight, *ref.fighter, ref.slot);
  else if (ref.fighter && ref.side == 1) returnNow = SideALeaves(fight, *ref.fighter, ref.slot, watching);
  fight.RecountFighters();
  fight.CountCamps();
  fight.sideAMoved = fight.endJudgeDue = fight.rangeFlagsStale = 1;
  // Last: going back to the map frees the model.
  if (returnNow && SceneCtrl) SceneCtrl->ReturnFromBattle();
}
