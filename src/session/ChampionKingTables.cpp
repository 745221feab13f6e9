#include "session/ChampionKingTables.h"

#include <algorithm>
#include <cstring>

#include "session/CrossServerTables.h"

namespace {

std::string KingField(const uint8_t* at, size_t capacity) {
  const std::string room(reinterpret_cast<const char*>(at + 1), std::min<size_t>(at[0], capacity));
  return FieldRoomText(room, at[0], capacity);
}

}  // namespace

std::string TKingTeam::Password() const { return KingField(&Bytes[0], kPasswordCapacity); }

std::string TKingTeam::MemberName(int32_t m) const {
  if (m < 1 || m > kMembers) return std::string();
  return KingField(&Bytes[9 + 17 * static_cast<size_t>(m - 1)], kNameCapacity);
}

int32_t TKingTeam::MemberCount() const {
  int32_t n = 0;
  for (int32_t m = 1; m <= kMembers; ++m)
    if (!MemberName(m).empty()) ++n;
  return n;
}

bool TKingTeam::Lists(const std::string& name) const {
  for (int32_t m = 1; m <= kMembers; ++m)
    if (MemberName(m) == name) return true;
  return false;
}

TKingTeam TKingTeam::FromBytes(const std::string& bytes) {
  TKingTeam t;
  std::memcpy(t.Bytes.data(), bytes.data(), std::min(t.Bytes.size(), bytes.size()));
  // The names are kept cut to their room: 8 for the team, 16 for a member.
  t.Bytes[0] = std::min<uint8_t>(t.Bytes[0], kPasswordCapacity);
  for (int32_t m = 0; m < kMembers; ++m) {
    uint8_t& length = t.Bytes[kPasswordCapacity + 1 + static_cast<size_t>(m) * (kNameCapacity + 1)];
    length = std::min<uint8_t>(length, kNameCapacity);
  }
  return t;
}

int32_t TKingTeams::RegisteredCount() const {
  return static_cast<int32_t>(std::count_if(Records.begin(), Records.end(), [](const TKingTeam& t) { return !t.Free(); }));
}

int32_t TKingPrizes::FirstWithItem(uint16_t itemId) const {
  for (size_t i = 0; i < Entries.size(); ++i)
    if (Entries[i].ItemId == itemId) return static_cast<int32_t>(i);
  return -1;
}
