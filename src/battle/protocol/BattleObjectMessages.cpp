#include "battle/protocol/BattleObjectMessages.h"

#include <algorithm>
#include <string>

#include "battle/model/BattleObjectCommands.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"

namespace battle_object_messages {

constexpr size_t kEntryBytes = 5, kActionBytes = 7, kReferenceBytes = 2;
constexpr int32_t kHighestObject = TVH_Fight::kObjects - 1;
constexpr uint8_t kStrikeAnimation = 2;
constexpr char kBadIndex[] = ": an object index lies outside 0..1500; the rest was dropped";

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The battle maps whose headquarters items come from a zone slot of their own.
bool HasZoneSlot(int32_t map) { return In(map, 9601, 9610) || In(map, 9701, 9705) || In(map, 9711, 9713); }

// The object an entry names: nullptr for an entry to skip; `bad` for an id
// whose index no object has.
TBattleObject* Named(TVH_Fight& fight, int32_t id, bool& bad) {
  const int32_t index = ObjectIndexOfId(id);
  bad = !In(index, 0, kHighestObject);
  if (bad) return nullptr;
  TBattleObject& o = fight.objects[static_cast<size_t>(index)];
  return o.inUse != 0 && o.objectId == id ? &o : nullptr;
}

// Gives each object an entry names from `offset` on its new durability and
// calls `apply` with it and its index; entries naming no object are
// skipped. False at an index no object has: the entries from it on are
// not applied.
template <typename F>
bool ApplyEntries(TVH_Fight& fight, const TPayloadReader& p, size_t offset, F&& apply) {
  bool bad = false;
  p.ForEachRecord(offset, kEntryBytes, [&](const TPayloadReader& r) {
    if (bad) return;
    const int32_t id = r.Int32(0);
    TBattleObject* o = Named(fight, id, bad);
    if (!o) return;
    o->durability = r.Byte(4);
    apply(*o, ObjectIndexOfId(id));
  });
  return !bad;
}

// The headquarters item of an object's index shows the durability's stage.
void ShowStage(const TBattleObject& o, int32_t index) {
  if (const uint8_t stage = StagedItemState(o.kind, o.durability)) ZilBattleItems::SetItemState(index, stage);
}

}  // namespace battle_object_messages

void RegisterBattleObjectMessages(TBattleMessageTable& table) {
  table.Add(240, OnObjectSetUp, "ObjectSetUp");
  table.Add(241, OnGuardianReference, "GuardianReference");
  table.Add(242, OnObjectDurability, "ObjectDurability");
  table.Add(243, OnObjectAction, "ObjectAction");
}

void OnObjectSetUp(TVH_Fight& fight, const std::string& payload) {
  namespace m = battle_object_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, 1)) throw TProtocolError("object set-up: the message is cut");
  if (m::HasZoneSlot(fight.battleMapId)) ZilBattleItems::LoadZoneSlot(fight.battleMapId % 100 * 2);
  SetUpObjectsFromItems(fight, p.Byte(0), "object set-up");
  const bool whole = m::ApplyEntries(fight, p, 1, [&](TBattleObject& o, int32_t index) {
    m::ShowStage(o, index);
    if (o.durability <= 0) DestroyBattleObject(fight, index);
  });
  fight.rangeFlagsStale = 1;
  if (!whole) throw TProtocolError(std::string("object set-up") + m::kBadIndex);
}

void OnGuardianReference(TVH_Fight& fight, const std::string& payload) {
  const TPayloadReader p(payload);
  if (!p.Has(0, battle_object_messages::kReferenceBytes)) throw TProtocolError("guardian reference: the message is cut");
  fight.guardianRef = p.Word(0);
  fight.combinedStale = 0;
}

void OnObjectDurability(TVH_Fight& fight, const std::string& payload) {
  namespace m = battle_object_messages;
  const TPayloadReader p(payload);
  const bool whole = m::ApplyEntries(fight, p, 0, [&](TBattleObject& o, int32_t index) {
    const bool trap = IsTrapKind(o.kind);
    if (trap) {
      // The strike animation's end destroys a spent trap.
      o.frame = 0;
      if (Zil_KDraw) Zil_KDraw->FrameByte = 0;
      o.animState = m::kStrikeAnimation;
    }
    m::ShowStage(o, index);
    if (o.durability > 0 || trap) return;
    // A tower reported down twice leaves the count once.
    if (IsTowerKind(o.kind) && o.state != kObjectDestroyed && fight.standingTowerCount >= 1) --fight.standingTowerCount;
    DestroyBattleObject(fight, index);
    fight.rangeFlagsStale = 1;
  });
  if (!whole) throw TProtocolError(std::string("object durability") + m::kBadIndex);
}

void OnObjectAction(TVH_Fight& fight, const std::string& payload) {
  namespace m = battle_object_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kActionBytes)) throw TProtocolError("object action: the message is cut");
  const int32_t index = ObjectIndexOfId(p.Int32(0));
  if (!m::In(index, 0, m::kHighestObject)) throw TProtocolError("object action: the object index lies outside 0..1500");
  TBattleObject& o = fight.objects[static_cast<size_t>(index)];
  if (o.inUse == 0) return;
  o.animState = p.Byte(4);
  o.targetRow = p.Byte(5);
  o.targetCol = p.Byte(6);
}
