#include "battle/protocol/MapStructureMessages.h"

#include <algorithm>

#include "battle/model/FighterFilling.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"

namespace map_structure_messages {

constexpr uint8_t kCamps = 250, kDamage = 251;
constexpr size_t kCampRecord = 6, kDamageRecord = 5;
constexpr int32_t kIdBase = 200000000, kIdIndexStep = 100000;
constexpr uint8_t kStanding = 0, kDamaged = 1, kDestroyed = 2;
constexpr int32_t kMainBuilding = 107, kFirstBlockingType = 100, kLastBlockingType = 199;
constexpr uint8_t kPassable = 1;
constexpr const char* kBadIndex = "a structure id names an index above 255; the rest was dropped";

// The footprint of a fallen structure becomes passable; the part of it
// that lies off the terrain grid is not walked.
void FreeFootprint(TVH_Fight& fight, const TMapStructure& s) {
  constexpr int64_t kLastCell = TVH_Fight::kTerrainSide - 1;
  const int64_t rowLast = std::min<int64_t>(s.cellRow, kLastCell);
  const int64_t colLast = std::min<int64_t>(s.cellCol, kLastCell);
  const int64_t rowFirst = std::max<int64_t>(int64_t{s.cellRow} - s.footRows + 1, 0);
  const int64_t colFirst = std::max<int64_t>(int64_t{s.cellCol} - s.footCols + 1, 0);
  for (int64_t r = rowFirst; r <= rowLast; ++r)
    for (int64_t c = colFirst; c <= colLast; ++c)
      if (TTerrainCell* t = fight.TerrainAt(static_cast<int32_t>(r), static_cast<int32_t>(c))) t->obstacle = kPassable;
}

bool KeepsFootprintBlocked(int32_t type) { return type >= kFirstBlockingType && type <= kLastBlockingType; }

void ApplyDamage(TVH_Fight& fight, TMapStructure& s, uint8_t hp) {
  if (NpcRowMaxHitPoints(s.npcIndex) / 2 >= hp) s.state = kDamaged;
  s.hp = hp;
  if (s.hp >= 1) return;
  s.state = kDestroyed;
  if (s.type == kMainBuilding) fight.mainStructureDown = 1;
  else if (!KeepsFootprintBlocked(s.type)) FreeFootprint(fight, s);
}

// Calls `each` with the record, its structure id and index for the whole
// records up to the first whose id names no index; false when one did.
template <typename F>
bool ForEachStructureRecord(const std::string& payload, size_t recordBytes, F&& each) {
  const TPayloadReader p(payload);
  bool whole = true;
  p.ForEachRecord(0, recordBytes, [&](const TPayloadReader& r) {
    if (!whole) return;
    const int32_t id = r.Int32(0);
    const int32_t index = MapStructureIndexOf(id);
    if (index < 0) whole = false;
    else each(r, id, index);
  });
  return whole;
}

}  // namespace map_structure_messages

void RegisterMapStructureMessages(TBattleMessageTable& table) {
  namespace m = map_structure_messages;
  table.Add(m::kCamps, OnStructureCamps, "StructureCamps");
  table.Add(m::kDamage, OnStructureDamage, "StructureDamage");
}

int32_t MapStructureIndexOf(int32_t structureId) {
  namespace m = map_structure_messages;
  const int32_t index = (structureId % m::kIdBase) / m::kIdIndexStep;
  return index >= 0 && index < TVH_Fight::kMapStructures ? index : -1;
}

void OnStructureCamps(TVH_Fight& fight, const std::string& payload) {
  namespace m = map_structure_messages;
  const auto take = [&](const TPayloadReader& r, int32_t, int32_t index) {
    TMapStructure& s = fight.mapStructures[static_cast<size_t>(index)];
    s.inUse = 1;
    s.ownerCamp = r.Byte(4);
    s.hp = r.Byte(5);
    s.state = s.hp >= 1 ? m::kStanding : m::kDestroyed;
  };
  const bool whole = m::ForEachStructureRecord(payload, m::kCampRecord, take);
  fight.rangeFlagsStale = 1;
  if (!whole) throw TProtocolError(std::string("structure camps: ") + m::kBadIndex);
}

void OnStructureDamage(TVH_Fight& fight, const std::string& payload) {
  namespace m = map_structure_messages;
  const auto damage = [&](const TPayloadReader& r, int32_t id, int32_t index) {
    TMapStructure& s = fight.mapStructures[static_cast<size_t>(index)];
    if (s.inUse && s.id == id) m::ApplyDamage(fight, s, r.Byte(4));
  };
  const bool whole = m::ForEachStructureRecord(payload, m::kDamageRecord, damage);
  if (!whole) throw TProtocolError(std::string("structure damage: ") + m::kBadIndex);
}
