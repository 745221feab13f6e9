#include "world/battle/TeamTournamentRoles.h"

#include <cstddef>

namespace team_tournament_roles {
const std::array<uint8_t, TTeamTournamentRoles::kRecordBytes>* Record(const TTeamTournamentRoles& t, int32_t classIndex) {
  if (classIndex < 1 || classIndex > TTeamTournamentRoles::kClasses) return nullptr;
  return &t.Records[static_cast<size_t>(classIndex - 1)];
}
}  // namespace team_tournament_roles

bool TTeamTournamentRoles::SkillOf(int32_t classIndex, int32_t& skill) const {
  const auto* r = team_tournament_roles::Record(*this, classIndex);
  if (!r) return false;
  const auto& b = *r;
  skill = static_cast<int32_t>(static_cast<uint32_t>(b[8]) | (static_cast<uint32_t>(b[9]) << 8) |
                               (static_cast<uint32_t>(b[10]) << 16) | (static_cast<uint32_t>(b[11]) << 24));
  return true;
}

bool TTeamTournamentRoles::RoleTypeOf(int32_t classIndex, uint8_t& type) const {
  const auto* r = team_tournament_roles::Record(*this, classIndex);
  if (!r) return false;
  type = (*r)[12];
  return true;
}

bool TTeamTournamentRoles::MoveRangeOf(int32_t classIndex, uint8_t& range) const {
  const auto* r = team_tournament_roles::Record(*this, classIndex);
  if (!r) return false;
  range = (*r)[13];
  return true;
}

TTeamTournamentRoles& TeamTournamentRoles() {
  static TTeamTournamentRoles table;
  return table;
}
