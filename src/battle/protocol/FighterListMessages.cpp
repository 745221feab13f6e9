#include "battle/protocol/FighterListMessages.h"

#include <algorithm>
#include <optional>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "scene/BattleRosters.h"
#include "scene/TZil_objArray.h"
#include "session/TControlBarState.h"
#include "world/battle/EventFightRoles.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace fighter_lists {

constexpr int32_t kSlots = TVH_Fight::kSideSlots;
constexpr int32_t kHighestOrder = 255;
constexpr uint8_t kHighestCell = 250;
constexpr int32_t kMapObjectSlots = TZil_objArray::kSlots;
constexpr size_t kNameBytes = 20;
constexpr uint8_t kFirstStatus = 1, kLastStatus = 27;
constexpr uint8_t kPresenceAlways = 1;
constexpr uint8_t kUnplaced = 2;
constexpr int32_t kCompanionKind = 38179, kBoundCompanionKind = 38520;
constexpr int32_t kOwnedKindA = 60236, kOwnedKindB = 60237;
constexpr uint8_t kFacingOfOwner = 255;
constexpr int32_t kFirstFacedKind = 22074, kLastFacedKind = 22108;
constexpr int32_t kHighestOwnerId = 199999999;
constexpr uint8_t kKeepsHpWarKind = 12, kArenaWarKind = 11, kEventWarKind = 13, kTeamWarKind = 28, kSiegeWarKind = 7;
constexpr int32_t kEventClasses = TEventFightRoles::kClasses;
constexpr int32_t kArenaEnergy = 1000;

std::string Cut(const std::string& text) { return text.substr(0, std::min(text.size(), kNameBytes)); }
bool IsNpcId(int32_t id) { return id >= kFirstNpcFighterId; }
int32_t SlotOfNpcId(int32_t id) { return (id % kFirstNpcFighterId) / kNpcFighterSlotStride; }
int32_t KindOfNpcId(int32_t id) { return id % kNpcFighterSlotStride; }
bool IsOwnedKind(int32_t kind) { return kind == kOwnedKindA || kind == kOwnedKindB; }

// A list message's fault: where the list ends, and why.
class TListEnd {
 public:
  void Set(const std::string& why) {
    if (!ended_) ended_ = why;
  }
  bool Ended() const { return ended_.has_value(); }
  // After the closing steps: the drop is logged.
  void RaiseIfEnded(const char* message) const {
    if (ended_) throw TProtocolError(std::string(message) + ": " + *ended_ + "; the list ended there");
  }

 private:
  std::optional<std::string> ended_;
};

// A byte field of a record, or nothing past the end.
std::optional<uint8_t> ByteAt(const std::string& payload, size_t offset) {
  if (offset >= payload.size()) return std::nullopt;
  return static_cast<uint8_t>(payload[offset]);
}

void SetStatuses(Human& h, uint16_t word) {
  for (uint8_t j = kFirstStatus; j <= kLastStatus; ++j) h.status[j] = StatusBitSet(j, word);
}

std::string MapObjectName(uint16_t slot) {
  if (!Zil_objArray || slot >= kMapObjectSlots) return std::string();
  return Cut(Zil_objArray->Items[slot].ObjName);
}

// The side-A slot (1..249) of a player who already fights, else -1.
int32_t HeldSlotOf(const TVH_Fight& fight, int32_t id) {
  for (int32_t slot = 1; slot < kSlots; ++slot) {
    const Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (h.inUse && h.fighterId == id) return slot;
  }
  return -1;
}

int32_t FirstFreeSideA(const TVH_Fight& fight, int32_t from) {
  for (int32_t slot = from; slot < kSlots; ++slot)
    if (!fight.sideA[static_cast<size_t>(slot)].inUse) return slot;
  return -1;
}

// The slot a player other than the own one takes: the one he holds, else
// the first free one from 1; -1 none.
int32_t PlayerSlotOf(const TVH_Fight& fight, int32_t id) {
  const int32_t held = HeldSlotOf(fight, id);
  return held >= 0 ? held : FirstFreeSideA(fight, 1);
}

// The owner table of the bottom bar: the last entry with the owner's id.
void ApplyOwnerTable(Human& h) {
  if (!IsOwnedKind(h.characterId) || h.ownerId == 0 || !ControlBarState) return;
  for (const auto& entry : ControlBarState->OwnerTable)
    if (entry.OwnerId == h.ownerId) h.maxHp = entry.Hp;
}

// A fighter that held a cell and is written again gives its presence back
// first, so that the counters count it once.
void TakeBackPresence(TVH_Fight& fight, const Human& h, uint8_t shape) {
  if (h.inUse && !h.fallen && h.curHp > 0) fight.RemoveCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, shape);
}

// --- 220 --------------------------------------------------------------------------------

struct TSnapshotRecord {
  int32_t id = 0;
  uint8_t camp = 0, cellY = 0, cellX = 0, facing = 0;
  int32_t hp = 0;
  uint16_t mapObjectSlot = 0;
  uint16_t statusWord = 0;
  uint8_t placement = 0;
  int32_t ownerId = 0;
  bool hasOverride = false;
  int32_t overrideHp = 0;
};

// Every field of record i; nothing when a byte field lies past the end.
std::optional<TSnapshotRecord> ReadSnapshotRecord(const std::string& payload, size_t recordBytes, size_t i) {
  constexpr size_t kShortForm = 20, kLongForm = 26;
  const size_t base = 2 + i * recordBytes;
  const size_t e = recordBytes == kShortForm ? 0 : 1;
  TSnapshotRecord r;
  r.id = Int32FieldAt(payload, base);
  const auto camp = ByteAt(payload, base + 4), row = ByteAt(payload, base + 5), col = ByteAt(payload, base + 6),
             facing = ByteAt(payload, base + 7), placement = ByteAt(payload, base + 15 + e);
  if (!camp || !row || !col || !facing || !placement) return std::nullopt;
  r.camp = *camp;
  r.cellY = *row;
  r.cellX = *col;
  r.facing = *facing;
  r.hp = Int32FieldAt(payload, base + 8);
  r.mapObjectSlot = Int16FieldAt(payload, base + 12);
  if (e == 0) {
    const auto status = ByteAt(payload, base + 14);
    if (!status) return std::nullopt;
    r.statusWord = *status;
  } else {
    r.statusWord = Int16FieldAt(payload, base + 14);
  }
  r.placement = *placement;
  r.ownerId = Int32FieldAt(payload, base + 16 + e);
  if (recordBytes >= kLongForm) {
    const auto flag = ByteAt(payload, base + 20 + e);
    if (!flag) return std::nullopt;
    r.hasOverride = *flag == 1;
    r.overrideHp = Int32FieldAt(payload, base + 21 + e);
  }
  return r;
}

// The placement rule of a side-A fighter: placed players stand at (0, 0)
// until the server places them; a player whose companion 38179 fights
// follows it.
void ApplyPlayerPlacement(TVH_Fight& fight, Human& h, uint8_t placement, bool own) {
  h.placement = placement;
  if (h.placement != 0) h.cellX = h.cellY = 0;
  if (h.companionSlot >= 0 && h.companionSlot < kSlots &&
      fight.sideB[static_cast<size_t>(h.companionSlot)].characterId == kCompanionKind)
    h.placement = own ? 1 : 0;
}

void SnapshotOwnFighter(TVH_Fight& fight, const TSnapshotRecord& r) {
  Human& h = fight.sideA[0];
  h.fighterId = h.characterId = r.id;
  h.order = static_cast<uint8_t>(ProgramRandom(kSlots));
  h.npcIndex = qo_Mans ? qo_Mans->IndexOfId(r.id) : -1;
  FillPlayerFighter(fight, 0, h.npcIndex);
  h.inUse = 1;
  h.camp = r.camp;
  fight.NoteCamp(r.camp);
  h.cellY = r.cellY;
  h.cellX = r.cellX;
  h.facing = r.facing;
  h.curHp = r.hp;
  h.mapObjectSlot = r.mapObjectSlot;
  ApplyPlayerPlacement(fight, h, r.placement, true);
  h.ownerId = r.ownerId;
  PlaceFighterOnCell(fight, h);
  if (fight.warKind == kTeamWarKind) {
    h.teamMember = BattleRosters().InTeam(r.id) ? 1 : 0;
    if (VH) {
      h.warByte1 = VH->warByte1;
      h.warByte2 = VH->warByte2;
    }
  }
  h.fallen = 0;
  fight.CheckFighterDown(0, 1);
}

void SnapshotPlayer(TVH_Fight& fight, int32_t slot, size_t index, const TSnapshotRecord& r,
                    const TBattleRosters::TClassEntry* eventEntry) {
  Human& h = fight.sideA[static_cast<size_t>(slot)];
  TakeBackPresence(fight, h, 0);
  h.fighterId = h.characterId = r.id;
  h.order = static_cast<uint8_t>(index);
  const int32_t mapIndex = qo_Mans ? qo_Mans->IndexOfId(r.id) : -1;
  const bool found = mapIndex >= 0;
  h.npcIndex = found ? mapIndex : 0;
  FillPlayerFighter(fight, slot, found ? mapIndex : -1);
  h.inUse = 1;
  h.camp = r.camp;
  fight.NoteCamp(r.camp);
  h.cellY = r.cellY;
  h.cellX = r.cellX;
  h.facing = r.facing;
  h.curHp = r.hp;
  if (fight.warKind != kKeepsHpWarKind && !found) h.curHp = 0;
  h.maxHp = found ? ManMaxHitPoints(qo_Mans->ManAt(mapIndex)) : 0;
  if (h.curHp > h.maxHp) h.maxHp = h.curHp;
  h.mapObjectSlot = r.mapObjectSlot;
  if (fight.warKind == kEventWarKind && eventEntry) {
    h.classIndex = eventEntry->ClassIndex;
    int32_t hp = 0;
    if (EventFightRoles().HitPointsOf(h.classIndex, hp)) h.maxHp = hp;
    h.warClassValue = eventEntry->Value;
  }
  if (fight.warKind == kArenaWarKind) {
    if (const auto* entry = BattleRosters().ArenaEntryOf(r.id)) h.classIndex = entry->ClassIndex;
    h.energy = kArenaEnergy;
    if (const int32_t hp = ArenaClassHitPoints(h.classIndex); hp != 0) h.curHp = h.maxHp = hp;
  }
  SetStatuses(h, r.statusWord);
  CopyManStatusToFighter(slot);
  ApplyPlayerPlacement(fight, h, r.placement, false);
  h.ownerId = r.ownerId;
  h.fallen = 0;
  PlaceFighterOnCell(fight, h);
  if (r.hasOverride) h.maxHp = r.overrideHp;
  fight.CheckFighterDown(slot, 1);
  if (h.curHp > 0) fight.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, 0);
}

// The side-A slot of the owner id (first match), else `current`.
int32_t OwnerSlotOf(const TVH_Fight& fight, int32_t ownerId, int32_t current) {
  if (ownerId < 1 || ownerId > kHighestOwnerId) return current;
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (fight.sideA[static_cast<size_t>(slot)].fighterId == ownerId) return slot;
  return current;
}

void SnapshotNpc(TVH_Fight& fight, int32_t slot, const TSnapshotRecord& r, int32_t ownerSlot) {
  Human& h = fight.sideB[static_cast<size_t>(slot)];
  const int32_t kind = KindOfNpcId(r.id);
  h.fighterId = r.id;
  FillNpcFighter(fight, slot, kind);
  h.inUse = 1;
  h.camp = r.camp;
  fight.NoteCamp(r.camp);
  h.cellY = r.cellY;
  h.cellX = r.cellX;
  h.facing = r.facing;
  if (IsOwnedKind(kind) && r.facing == kFacingOfOwner) {
    h.facingCopied = 1;
    h.facing = fight.sideA[0].facing;
  }
  if (fight.warKind == kSiegeWarKind && kind >= kFirstFacedKind && kind <= kLastFacedKind && r.facing == 0) h.facing = 3;
  PlaceFighterOnCell(fight, h);
  h.curHp = r.hp;
  h.mapObjectSlot = r.mapObjectSlot;
  SetStatuses(h, r.statusWord);
  h.placement = r.placement;
  h.ownerId = r.ownerId;
  if (r.hasOverride) h.maxHp = r.overrideHp;
  h.ownerSlot = ownerSlot;
  if (kind == kCompanionKind) h.placement = r.ownerId != fight.sideA[0].fighterId ? 1 : 0;
  if (kind == kBoundCompanionKind) h.maxHp = fight.sideA[static_cast<size_t>(ownerSlot)].maxHp;
  ApplyOwnerTable(h);
  h.fallen = 0;
  h.name = r.mapObjectSlot == 0 ? NpcRowName(h.npcIndex) : MapObjectName(r.mapObjectSlot);
  fight.CheckFighterDown(slot, 2);
  if (static_cast<size_t>(slot) < fight.npcGroups.size() && !fight.npcGroups[static_cast<size_t>(slot)].Name.empty())
    h.name = Cut(fight.npcGroups[static_cast<size_t>(slot)].Name);
  if (h.curHp > 0) fight.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, h.sizeCode);
  InitFighterAI(slot);
  h.aiParams = fight.aiBlocks[static_cast<size_t>(slot)];
}

// One record of 220; false when the list ends at it.
bool ApplySnapshotRecord(TVH_Fight& fight, const TSnapshotRecord& r, size_t index, TListEnd& end) {
  // A fighter never stands off the grid.
  if (r.cellY > kHighestCell || r.cellX > kHighestCell) return end.Set("a cell off the grid"), false;
  if (IsNpcId(r.id)) {
    const int32_t slot = SlotOfNpcId(r.id);
    if (slot >= kSlots) return end.Set("a side-B slot above 249"), false;
    if (fight.sideB[static_cast<size_t>(slot)].inUse) return true;
    const int32_t kind = KindOfNpcId(r.id);
    if (NpcRowOfKind(kind) == 0) return end.Set("an NPC kind the NPC table lacks"), false;
    if (r.mapObjectSlot >= kMapObjectSlots) return end.Set("a map-object slot above 3199"), false;
    const int32_t ownerSlot = OwnerSlotOf(fight, r.ownerId, fight.sideB[static_cast<size_t>(slot)].ownerSlot);
    if (kind == kBoundCompanionKind && (ownerSlot < 0 || ownerSlot >= kSlots))
      return end.Set("a companion 38520 without its owner in side A"), false;
    SnapshotNpc(fight, slot, r, ownerSlot);
    return true;
  }
  if (IsOwnManId(r.id)) {
    SnapshotOwnFighter(fight, r);
    return true;
  }
  if (index > static_cast<size_t>(kHighestOrder)) return end.Set("a player record of index 256 or more"), false;
  const TBattleRosters::TClassEntry* eventEntry =
      fight.warKind == kEventWarKind ? BattleRosters().EventEntryOf(r.id) : nullptr;
  if (eventEntry && (eventEntry->ClassIndex < 1 || eventEntry->ClassIndex > kEventClasses))
    return end.Set("an event-fight class outside 1..23"), false;
  const int32_t slot = PlayerSlotOf(fight, r.id);
  if (slot < 0) return true;
  SnapshotPlayer(fight, slot, index, r, eventEntry);
  return true;
}

// --- 219 and 221 ----------------------------------------------------------------------------

struct TJoinRecord {
  int32_t id = 0;
  uint8_t camp = 0;  // 219 only
  int32_t hp = 0;
  uint16_t mapObjectSlot = 0;
  uint16_t statusWord = 0;
};

// The record count and the record size of a join message whose records
// start at `first`; TProtocolError for an empty list.
size_t JoinRecordBytes(const std::string& payload, size_t first, const char* message, uint8_t& count) {
  if (payload.size() < first) throw TProtocolError(std::string(message) + ": the header is cut");
  count = static_cast<uint8_t>(payload[0]);
  if (count == 0) throw TProtocolError(std::string(message) + ": no records");
  return (payload.size() - first) / count;
}

// Players join side A unplaced; false when the list ends.
bool ApplyJoin(TVH_Fight& fight, const TJoinRecord& r, size_t index, TListEnd& end) {
  if (IsNpcId(r.id)) return true;
  if (index > static_cast<size_t>(kHighestOrder)) return end.Set("a record of index 256 or more"), false;
  if (r.mapObjectSlot >= kMapObjectSlots) return end.Set("a map-object slot above 3199"), false;
  // A player already fighting keeps his one fighter.
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (h.inUse && h.fighterId == r.id) return true;
  }
  const int32_t slot = FirstFreeSideA(fight, 0);
  if (slot < 0) return true;
  Human& h = fight.sideA[static_cast<size_t>(slot)];
  h.fighterId = h.characterId = r.id;
  h.order = static_cast<uint8_t>(index);
  const int32_t mapIndex = qo_Mans ? qo_Mans->IndexOfId(r.id) : -1;
  const bool found = mapIndex >= 0;
  const Tqo_Man* man = found ? qo_Mans->ManAt(mapIndex) : nullptr;
  h.npcIndex = found ? mapIndex : 0;
  FillPlayerFighter(fight, slot, found ? mapIndex : -1);
  h.orgId = man && man->Player ? static_cast<int16_t>(man->Player->OrgId) : 0;
  h.inUse = 1;
  h.camp = r.camp;
  fight.NoteCamp(r.camp);
  h.curHp = r.hp;
  h.screenX = h.screenY = 0;
  h.cellY = h.cellX = 0;
  h.drawX = h.drawY = 0;
  h.placement = kUnplaced;
  if (!found) h.curHp = 0;
  h.maxHp = std::max(ManMaxHitPoints(man), h.curHp);
  h.mapObjectSlot = r.mapObjectSlot;
  if (slot != 0) SetStatuses(h, r.statusWord);
  CopyManStatusToFighter(slot);
  h.fallen = 0;
  if (fight.warKind == kTeamWarKind) h.teamMember = BattleRosters().InTeam(r.id) ? 1 : 0;
  fight.CheckFighterDown(slot, 1);
  fight.CancelExitOnHit(h.camp);
  return true;
}

// Fighters of both sides join `camp`; false when the list ends.
bool ApplyCampJoin(TVH_Fight& fight, const TJoinRecord& r, uint8_t camp, size_t index, TListEnd& end) {
  if (index > static_cast<size_t>(kHighestOrder)) return end.Set("a record of index 256 or more"), false;
  if (r.mapObjectSlot >= kMapObjectSlots) return end.Set("a map-object slot above 3199"), false;
  if (IsNpcId(r.id)) {
    const int32_t slot = SlotOfNpcId(r.id);
    if (slot >= kSlots) return end.Set("a side-B slot above 249"), false;
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (h.inUse) return true;
    const int32_t kind = KindOfNpcId(r.id);
    if (NpcRowOfKind(kind) == 0) return end.Set("an NPC kind the NPC table lacks"), false;
    h.inUse = 1;
    h.order = static_cast<uint8_t>(index);
    h.fighterId = r.id;
    FillNpcFighter(fight, slot, kind);
    h.curHp = r.hp;
    h.mapObjectSlot = r.mapObjectSlot;
    h.name = MapObjectName(r.mapObjectSlot);
    SetStatuses(h, r.statusWord);
    ApplyOwnerTable(h);
    h.fallen = 0;
    h.camp = camp;
    fight.NoteCamp(camp);
    return true;
  }
  const bool own = IsOwnManId(r.id);
  const int32_t slot = own ? 0 : PlayerSlotOf(fight, r.id);
  if (slot < 0) return true;
  Human& h = fight.sideA[static_cast<size_t>(slot)];
  h.inUse = 1;
  h.order = static_cast<uint8_t>(index);
  h.fighterId = r.id;
  const int32_t mapIndex = qo_Mans ? qo_Mans->IndexOfId(r.id) : -1;
  const bool found = mapIndex >= 0;
  if (own) {
    h.npcIndex = mapIndex;
    FillPlayerFighter(fight, 0, mapIndex);
    h.curHp = r.hp;
    h.mapObjectSlot = r.mapObjectSlot;
  } else {
    h.npcIndex = found ? mapIndex : 0;
    FillPlayerFighter(fight, slot, found ? mapIndex : -1);
    h.curHp = found ? r.hp : 0;
    h.maxHp = std::max(found ? ManMaxHitPoints(qo_Mans->ManAt(mapIndex)) : 0, h.curHp);
    h.mapObjectSlot = r.mapObjectSlot;
    SetStatuses(h, r.statusWord);
    CopyManStatusToFighter(slot);
  }
  h.fallen = 0;
  h.camp = camp;
  fight.NoteCamp(camp);
  return true;
}

// Record i of a join message whose records start at `first`: the id, the
// camp byte at `campAt` (219; none when 0), the hit points, the map-object
// slot and the status word (a byte in records of `shortForm` bytes).
std::optional<TJoinRecord> ReadJoinRecord(const std::string& payload, size_t first, size_t recordBytes, size_t i,
                                          size_t campAt, size_t hpAt, size_t shortForm) {
  const size_t base = first + i * recordBytes;
  TJoinRecord r;
  r.id = Int32FieldAt(payload, base);
  if (campAt != 0) {
    const auto camp = ByteAt(payload, base + campAt);
    if (!camp) return std::nullopt;
    r.camp = *camp;
  }
  r.hp = Int32FieldAt(payload, base + hpAt);
  r.mapObjectSlot = Int16FieldAt(payload, base + hpAt + 4);
  const size_t statusAt = base + hpAt + 6;
  if (recordBytes == shortForm) {
    const auto status = ByteAt(payload, statusAt);
    if (!status) return std::nullopt;
    r.statusWord = *status;
  } else {
    r.statusWord = Int16FieldAt(payload, statusAt);
  }
  return r;
}

}  // namespace fighter_lists

void RegisterFighterListMessages(TBattleMessageTable& table) {
  table.Add(219, OnPlayersJoin, "OnPlayersJoin");
  table.Add(220, OnFighterSnapshot, "OnFighterSnapshot");
  table.Add(221, OnFightersJoinCamp, "OnFightersJoinCamp");
}

void OnFighterSnapshot(TVH_Fight& fight, const std::string& payload) {
  namespace m = fighter_lists;
  SetArenaCaption(fight);
  const uint16_t count = Int16FieldAt(payload, 0);
  if (count == 0) return;
  const size_t recordBytes = payload.size() < 2 ? 0 : (payload.size() - 2) / count;
  m::TListEnd end;
  for (size_t i = 0; i < count; ++i) {
    const auto record = m::ReadSnapshotRecord(payload, recordBytes, i);
    if (!record) {
      end.Set("a byte field lies past the end");
      break;
    }
    if (!m::ApplySnapshotRecord(fight, *record, i, end)) break;
  }
  if (VH) VH->rosterReady = 1;
  fight.RecountFighters();
  fight.CountCamps();
  fight.sideAMoved = fight.endJudgeDue = fight.rangeFlagsStale = 1;
  end.RaiseIfEnded("fighter snapshot");
}

void OnPlayersJoin(TVH_Fight& fight, const std::string& payload) {
  namespace m = fighter_lists;
  constexpr size_t kFirst = 1, kCampAt = 4, kHpAt = 5, kShortForm = 12;
  uint8_t count = 0;
  const size_t recordBytes = m::JoinRecordBytes(payload, kFirst, "players join", count);
  m::TListEnd end;
  for (size_t i = 0; i < count; ++i) {
    const auto record = m::ReadJoinRecord(payload, kFirst, recordBytes, i, kCampAt, kHpAt, kShortForm);
    if (!record) {
      end.Set("a byte field lies past the end");
      break;
    }
    if (!m::ApplyJoin(fight, *record, i, end)) break;
  }
  fight.RecountFighters();
  fight.CountCamps();
  fight.sideAMoved = fight.endJudgeDue = fight.rangeFlagsStale = 1;
  end.RaiseIfEnded("players join");
}

void OnFightersJoinCamp(TVH_Fight& fight, const std::string& payload) {
  namespace m = fighter_lists;
  constexpr size_t kFirst = 2, kHpAt = 4, kShortForm = 11;
  uint8_t count = 0;
  const size_t recordBytes = m::JoinRecordBytes(payload, kFirst, "fighters join a camp", count);
  const uint8_t camp = static_cast<uint8_t>(payload[1]);
  m::TListEnd end;
  for (size_t i = 0; i < count; ++i) {
    const auto record = m::ReadJoinRecord(payload, kFirst, recordBytes, i, 0, kHpAt, kShortForm);
    if (!record) {
      end.Set("a byte field lies past the end");
      break;
    }
    if (!m::ApplyCampJoin(fight, *record, camp, i, end)) break;
  }
  if (VH) VH->rosterReady = 1;
  fight.RecountFighters();
  fight.CountCamps();
  fight.endJudgeDue = fight.rangeFlagsStale = 1;
  end.RaiseIfEnded("fighters join a camp");
}
