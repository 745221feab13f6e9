#include "scene/BattleRosters.h"

namespace battle_rosters {
template <size_t N>
const TBattleRosters::TClassEntry* FirstOf(const std::array<TBattleRosters::TClassEntry, N>& roster, int32_t id) {
  if (id == 0) return nullptr;
  for (const auto& entry : roster)
    if (entry.Id == id) return &entry;
  return nullptr;
}
}  // namespace battle_rosters

const TBattleRosters::TClassEntry* TBattleRosters::ArenaEntryOf(int32_t id) const {
  return battle_rosters::FirstOf(Arena, id);
}

const TBattleRosters::TClassEntry* TBattleRosters::EventEntryOf(int32_t id) const {
  return battle_rosters::FirstOf(Event, id);
}

bool TBattleRosters::InTeam(int32_t id) const {
  if (id == 0) return false;
  for (const TTeamEntry& entry : Team)
    if (entry.Id == id) return true;
  return false;
}

void TBattleRosters::Clear() { *this = TBattleRosters{}; }

TBattleRosters& BattleRosters() {
  static TBattleRosters rosters;
  return rosters;
}
