#include "battle/protocol/ArrivalMessages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/model/Companions.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/SectTable.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace arrival_messages {

constexpr int32_t kSlots = TVH_Fight::kSideSlots;
constexpr uint8_t kHighestCell = 250;
constexpr uint8_t kHighestFacing = 7, kFacingOfLocal = 255;
constexpr size_t kNameBytes = 20;
constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kPlacementOpcode = 227, kSideBSubCode = 1;
constexpr int32_t kHighestOwnerId = 199999999;
constexpr int32_t kLevelHp = 50, kBaseHp = 100;

// 233's layout: the bytes up to the move range are required.
constexpr size_t kNpcNeeded = 10, kNpcOwnerAt = 10, kNpcHpAt = 14;
// 234's layout: every byte up to the follow mode.
constexpr size_t kFollowerBytes = 17, kFollowerOwnerAt = 6, kFollowerLevelAt = 10, kFollowerHpAt = 12;
constexpr size_t kFollowModeBytes = 5, kLevelEntry = 7;

constexpr int32_t kSnakeKingKind = 40243, kSectLeaderKind = 60360, kStripKind = 60443;
constexpr int32_t kCompanionKind = 38179, kBoundCompanionKind = 38520;
constexpr int32_t kOwnedKindA = 60236, kOwnedKindB = 60237;
constexpr int32_t kFirstHorseKind = 40117, kLastHorseKind = 40122;
constexpr int32_t kFirstSearchedKind = 39035, kLastSearchedKind = 39037, kSearchedKind = 42102;
constexpr uint8_t kSiegeWarKind = 7, kArenaWarKind = 14, kEventWarKind = 13, kWarKind24 = 24;
constexpr int32_t kFirstFacedKind = 22074, kLastFacedKind = 22108;
constexpr int32_t kFirstArenaQuick = 60718, kLastArenaQuick = 60723;
constexpr int32_t kFirstQuick24 = 60681, kLastQuick24 = 60695;
constexpr int32_t kFirstGuard = 58088, kLastGuard = 58097;
constexpr int32_t kFirstChief = 58128, kLastChief = 58135;
constexpr int32_t kSleepMap = 1736808, kSleepKindA = 19076, kSleepKindB = 19077;
constexpr size_t kSleepStatus = 8;
constexpr char kSnakeKingNotice[] = "「万毒蛇王现身！」";

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool IsOwnedKind(int32_t kind) { return kind == kOwnedKindA || kind == kOwnedKindB; }
std::string Whole(const std::string& name) { return CutTextAt(name, kNameBytes); }

void Notice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

int32_t SlotOfNpcId(int32_t id) { return (id % kFirstNpcFighterId) / kNpcFighterSlotStride; }

// The side-B slot of an NPC id; TProtocolError for an id that names none.
int32_t SlotOf(int32_t id, const char* message) {
  if (id < kFirstNpcFighterId) throw TProtocolError(std::string(message) + ": the id names no side-B fighter");
  const int32_t slot = SlotOfNpcId(id);
  if (slot >= kSlots) throw TProtocolError(std::string(message) + ": the id names a side-B slot above 249");
  return slot;
}

int32_t KindOf(int32_t id) { return id % kNpcFighterSlotStride; }

// The NPC-table row of the kind; TProtocolError when the table lacks it.
int32_t RowOf(int32_t kind, const char* message) {
  const int32_t row = NpcRowOfKind(kind);
  if (row == 0) throw TProtocolError(std::string(message) + ": the NPC table lacks the kind");
  return row;
}

// The first side-A slot below countA that fights under the id; -1 none.
int32_t OwnerSlotOf(const TVH_Fight& fight, int32_t ownerId) {
  return ownerId == 0 ? -1 : fight.SideAIndexOfId(ownerId);
}

// A fighter still standing in the slot gives its cell back before the slot
// is written again; otherwise the cell would stay taken for its camp.
void GiveBackCell(TVH_Fight& fight, const Human& h) {
  if (h.inUse && !h.fallen && h.curHp > 0)
    fight.RemoveCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
}

void TakeCell(TVH_Fight& fight, const Human& h) {
  if (h.curHp > 0) fight.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
}

// The first cell in row-major order of the area that is in play and lies
// in the start zone of `zone`; nothing when none does.
std::optional<std::pair<uint8_t, uint8_t>> FirstStartCell(const TVH_Fight& fight, uint8_t zone) {
  const int32_t last = std::min<int32_t>(fight.areaSizeMinus1, kHighestCell);
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t col = 0; col <= last; ++col) {
      const TTerrainCell* t = fight.TerrainAt(row, col);
      if (t && t->inPlay != 0 && IsCellInPlay(row, col) && t->startZone == zone)
        return std::make_pair(static_cast<uint8_t>(row), static_cast<uint8_t>(col));
    }
  return std::nullopt;
}

// Moves the fighter onto the first start cell of `zone`; whether one was found.
bool PutOnStartCell(TVH_Fight& fight, Human& h, uint8_t zone) {
  const auto cell = FirstStartCell(fight, zone);
  if (!cell) return false;
  h.cellY = cell->first;
  h.cellX = cell->second;
  return true;
}

// A fighter placed by its arrival stands still: the cell it heads for is
// its own, which is also what a 227 about it reports.
void StandStill(Human& h) {
  h.stepTargetY = h.cellY;
  h.stepTargetX = h.cellX;
}

void RefreshAi(TVH_Fight& fight, int32_t slot) {
  InitFighterAI(slot);
  fight.sideB[static_cast<size_t>(slot)].aiParams = fight.aiBlocks[static_cast<size_t>(slot)];
}

void ClearOrders(Human& h) {
  h.ownerSlot = -1;
  h.targetIndex = -1;
  h.aiMode = 0;
  h.placement = 0;
}

// The follower's name: its owner's named cart while the owner is on the
// map, else the NPC table's.
std::string FollowerName(int32_t ownerId, int32_t row) {
  const Tqo_Man* owner = ManOfId(ownerId);
  if (owner && owner->SecondCar && !owner->SecondCar->Name.empty()) return Whole(owner->SecondCar->Name);
  return NpcRowName(row);
}

// The owner table of the bottom bar gives the owned kinds their maximum;
// the last entry with the owner's id wins.
void ApplyOwnerMaximum(Human& h) {
  if (!IsOwnedKind(h.characterId) || h.ownerId == 0 || !ControlBarState) return;
  for (const auto& entry : ControlBarState->OwnerTable)
    if (entry.OwnerId == h.ownerId) h.maxHp = entry.Hp;
}

// The server's hit-point table (activity 93) gives a listed kind its
// maximum; kind 0 is an empty pair.
void ApplyHpOverride(Human& h) {
  if (!ControlBarState || h.characterId == 0) return;
  for (const auto& pair : ControlBarState->NpcHpOverrides)
    if (pair.Kind == h.characterId) {
      h.maxHp = pair.MaxHp;
      return;
    }
}

// The war kinds' fixed values of some kinds.
void ApplyWarKindValues(const TVH_Fight& fight, Human& h, bool hitPoints) {
  const int32_t kind = h.characterId;
  if (fight.warKind == kArenaWarKind && In(kind, kFirstArenaQuick, kLastArenaQuick)) h.gaugeInterval = 1;
  if (fight.warKind == kWarKind24 && In(kind, kFirstQuick24, kLastQuick24)) h.gaugeInterval = 1;
  if (!hitPoints || fight.warKind != kEventWarKind) return;
  if (In(kind, kFirstGuard, kLastGuard)) {
    h.curHp = h.maxHp = 15000;
    h.moveRange = 5;
    h.attackRange = 5;
  } else if (In(kind, kFirstChief, kLastChief)) {
    h.curHp = h.maxHp = kind == 58130 ? 70000 : (kind == 58128 || kind == 58129) ? 90000 : 50000;
    h.moveRange = 6;
    h.attackRange = 7;
  }
}

void ArrivalNotices(const Human& h) {
  switch (h.characterId) {
    case kSnakeKingKind:
      Notice(kSnakeKingNotice);
      if (VH) VH->StartSnakeEffect();
      break;
    case kSectLeaderKind: {
      int32_t sect = 0;
      FighterSectCode(h.fighterId, h.npcIndex, sect);
      Notice(SectLeaderChallenge(SectName(sect), h.name));
      break;
    }
    case kStripKind:
      if (VH) VH->LoadOverlayPicture();
      break;
    default:
      break;
  }
}

// Who arrives: the id, the side-B slot and the kind it names, and the
// kind's NPC-table row.
struct TArrivingId {
  int32_t id = 0, slot = 0, kind = 0, row = 0;
};

TArrivingId ReadArrivingId(const TPayloadReader& p, size_t needed, const char* message) {
  if (!p.Has(0, needed)) throw TProtocolError(std::string(message) + ": the message is cut");
  TArrivingId a;
  a.id = p.Int32(0);
  a.slot = SlotOf(a.id, message);
  a.kind = KindOf(a.id);
  a.row = RowOf(a.kind, message);
  return a;
}

struct TNpcArrival : TArrivingId {
  uint8_t camp = 0, cellY = 0, cellX = 0, facing = 0, gaugeInterval = 0, moveRange = 0;
  int32_t ownerId = 0, hp = 0, ownerSlot = -1;
};

TNpcArrival ReadNpcArrival(const TVH_Fight& fight, const std::string& payload) {
  const TPayloadReader p(payload);
  TNpcArrival a;
  static_cast<TArrivingId&>(a) = ReadArrivingId(p, kNpcNeeded, "NPC arrives");
  a.camp = p.Byte(4);
  a.cellY = p.Byte(5);
  a.cellX = p.Byte(6);
  a.facing = p.Byte(7);
  a.gaugeInterval = p.Byte(8);
  a.moveRange = p.Byte(9);
  a.ownerId = Int32FieldAt(payload, kNpcOwnerAt);
  a.hp = Int32FieldAt(payload, kNpcHpAt);
  if (a.cellY > kHighestCell || a.cellX > kHighestCell) throw TProtocolError("NPC arrives: the cell lies off the grid");
  if (a.facing > kHighestFacing && !(a.facing == kFacingOfLocal && IsOwnedKind(a.kind)))
    throw TProtocolError("NPC arrives: the facing is not one of 0..7");
  if (a.ownerId != 0 && a.ownerId <= kHighestOwnerId) a.ownerSlot = OwnerSlotOf(fight, a.ownerId);
  // The bound companion takes its owner's hit points.
  if (a.kind == kBoundCompanionKind && a.ownerSlot < 0)
    throw TProtocolError("NPC arrives: a companion 38520 without its owner in side A");
  return a;
}

struct TFollowerArrival : TArrivingId {
  uint8_t gaugeInterval = 0, moveRange = 0, followMode = 0;
  int32_t ownerId = 0, hp = 0, ownerSlot = -1;
  uint16_t level = 0;
};

TFollowerArrival ReadFollowerArrival(const TVH_Fight& fight, const std::string& payload) {
  const TPayloadReader p(payload);
  TFollowerArrival a;
  static_cast<TArrivingId&>(a) = ReadArrivingId(p, kFollowerBytes, "follower arrives");
  a.gaugeInterval = p.Byte(4);
  a.moveRange = p.Byte(5);
  a.ownerId = p.Int32(kFollowerOwnerAt);
  a.level = p.Word(kFollowerLevelAt);
  a.hp = p.Int32(kFollowerHpAt);
  a.followMode = p.Byte(16);
  a.ownerSlot = OwnerSlotOf(fight, a.ownerId);
  // A follower fights in its owner's camp: without the owner it has none.
  if (a.ownerSlot < 0) throw TProtocolError("follower arrives: the owner does not fight on side A");
  return a;
}

int32_t FollowerMaxHp(uint16_t level) { return level * kLevelHp + kBaseHp; }

// The slot the arrival names takes the new fighter: identity, NPC-table
// row, looks, size and footprint, standing.
Human& TakeSlot(TVH_Fight& fight, const TArrivingId& a) {
  Human& h = fight.sideB[static_cast<size_t>(a.slot)];
  GiveBackCell(fight, h);
  h.inUse = 1;
  h.fighterId = a.id;
  FillNpcFighter(fight, a.slot, a.kind);
  h.fallen = 0;
  return h;
}

// The arrived fighter takes its cell and its AI parameters; the counts and
// the next step's work follow.
void Settle(TVH_Fight& fight, int32_t slot) {
  TakeCell(fight, fight.sideB[static_cast<size_t>(slot)]);
  RefreshAi(fight, slot);
  fight.RecountFighters();
  fight.sideAMoved = fight.endJudgeDue = fight.rangeFlagsStale = 1;
}

}  // namespace arrival_messages

void RegisterArrivalMessages(TBattleMessageTable& table) {
  table.Add(233, OnNpcArrives, "NpcArrives");
  table.Add(234, OnFollowerArrives, "FollowerArrives");
  table.Add(247, OnFollowMode, "FollowMode");
  table.Add(248, OnFollowerLevels, "FollowerLevels");
}

void OnNpcArrives(TVH_Fight& fight, const std::string& payload) {
  namespace m = arrival_messages;
  const m::TNpcArrival a = m::ReadNpcArrival(fight, payload);
  Human& h = m::TakeSlot(fight, a);
  h.name = fight.addNpc.kind == a.kind ? m::Whole(fight.addNpc.name) : NpcRowName(a.row);
  h.curHp = NpcRowHitPoints(a.row);
  m::ArrivalNotices(h);
  h.camp = a.camp;
  fight.NoteCamp(a.camp);
  h.cellY = a.cellY;
  h.cellX = a.cellX;
  h.facing = a.facing;
  if (a.facing == m::kFacingOfLocal) {
    h.facingCopied = 1;
    h.facing = fight.sideA[0].facing;
  }
  h.status.fill(0);
  if (fight.warKind == m::kSiegeWarKind && m::In(a.kind, m::kFirstFacedKind, m::kLastFacedKind)) h.facing = 3;
  h.gaugeInterval = a.gaugeInterval;
  h.moveRange = a.moveRange;
  h.ownerId = a.ownerId;
  m::ApplyWarKindValues(fight, h, true);
  if (m::In(a.kind, m::kFirstHorseKind, m::kLastHorseKind) || m::IsOwnedKind(a.kind)) {
    // The mount wears its rider's horse's name; its hit points are the message's.
    const Tqo_Man* rider = ManOfId(a.ownerId);
    h.name = rider && rider->Horse ? m::Whole(rider->Horse->Name) : NpcRowName(a.row);
    h.curHp = a.hp;
  }
  const bool searched = (h.cellY == 0 && h.cellX == 0) || m::In(a.kind, m::kFirstSearchedKind, m::kLastSearchedKind) ||
                        a.kind == m::kSearchedKind;
  const bool placedHere = searched && m::PutOnStartCell(fight, h, a.camp);
  m::StandStill(h);
  if (placedHere) SendBattleCommand(m::kPlacementOpcode, m::kSideBSubCode, a.slot);
  m::ClearOrders(h);
  h.ownerSlot = a.ownerSlot;
  LinkCompanionToOwner(a.slot);
  if (a.kind == m::kBoundCompanionKind) h.curHp = h.maxHp = fight.sideA[static_cast<size_t>(a.ownerSlot)].maxHp;
  m::ApplyOwnerMaximum(h);
  m::ApplyHpOverride(h);
  PlaceFighterOnCell(fight, h);
  if (a.kind == m::kCompanionKind && a.ownerId == fight.sideA[0].fighterId) fight.UpdateCameraTarget(h.drawX, h.drawY);
  if (fight.warKind == m::kArenaWarKind && fight.battleMapId == m::kSleepMap &&
      (a.kind == m::kSleepKindA || a.kind == m::kSleepKindB))
    h.status[m::kSleepStatus] = 1;
  fight.CancelExitOnHit(a.camp);
  m::Settle(fight, a.slot);
}

void OnFollowerArrives(TVH_Fight& fight, const std::string& payload) {
  namespace m = arrival_messages;
  const m::TFollowerArrival a = m::ReadFollowerArrival(fight, payload);
  Human& h = m::TakeSlot(fight, a);
  h.gaugeInterval = a.gaugeInterval;
  h.moveRange = a.moveRange;
  h.ownerId = a.ownerId;
  h.level = a.level;
  h.curHp = a.hp;
  h.followMode = a.followMode;
  h.maxHp = m::FollowerMaxHp(a.level);
  h.name = m::FollowerName(a.ownerId, a.row);
  m::ApplyWarKindValues(fight, h, false);
  m::ClearOrders(h);
  h.ownerSlot = a.ownerSlot;
  Human& owner = fight.sideA[static_cast<size_t>(a.ownerSlot)];
  if (a.ownerSlot == 0) owner.followerSlot = a.slot;
  h.camp = owner.camp;
  // Camps above 2 start among camp 2's cells.
  const bool placedHere = m::PutOnStartCell(fight, h, h.camp > 2 ? 2 : h.camp);
  m::StandStill(h);
  // It faces its owner before its placement is reported, so that the
  // report carries the facing every client then takes.
  const TBattleCell* from = fight.CellAt(h.cellY, h.cellX);
  const TBattleCell* to = fight.CellAt(owner.cellY, owner.cellX);
  h.facing = from && to ? TVH_Fight::DirectionTo(to->screenX, to->screenY, owner.facing, from->screenX, from->screenY)
                        : owner.facing;
  if (placedHere && a.ownerSlot == 0) SendBattleCommand(m::kPlacementOpcode, m::kSideBSubCode, a.slot);
  PlaceFighterOnCell(fight, h);
  m::Settle(fight, a.slot);
}

void OnFollowMode(TVH_Fight& fight, const std::string& payload) {
  namespace m = arrival_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kFollowModeBytes)) throw TProtocolError("follow mode: the message is cut");
  const int32_t id = p.Int32(0);
  const uint8_t mode = p.Byte(4);
  const int32_t slot = m::SlotOf(id, "follow mode");
  Human& h = fight.sideB[static_cast<size_t>(slot)];
  if (h.inUse && h.fighterId == id) h.followMode = mode;
  // The slot's parameters are rebuilt whether or not the id still matches.
  m::RefreshAi(fight, slot);
}

void OnFollowerLevels(TVH_Fight& fight, const std::string& payload) {
  namespace m = arrival_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kLevelEntry, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    if (id < kFirstNpcFighterId) return;  // a player's id names no follower
    const int32_t slot = m::SlotOfNpcId(id);
    if (slot >= m::kSlots) {
      fault = "follower levels: an id names a side-B slot above 249; the rest was dropped";
      return;
    }
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (!h.inUse || h.fighterId != id) return;
    h.level = r.Word(4);
    h.followMode = r.Byte(6);
    h.name = m::FollowerName(h.ownerId, h.npcIndex);
    h.maxHp = m::FollowerMaxHp(h.level);
    m::RefreshAi(fight, slot);
  });
  if (fault) throw TProtocolError(fault);
}

std::string SectLeaderChallenge(const std::string& sectName, const std::string& npcName) {
  return sectName + "掌门" + npcName + "：「今日特来领教诸位高招，谁敢与我一战！」";
}
