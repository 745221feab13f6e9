#pragma once
// The champion-king contest's tables, kept for the whole connection and
// filled by the contest message (opcode 169).
//
// - TKingTeam: one team, its 179 bytes as they travel: the password (a
//   length byte and room for 8; not empty = locked) at 0, then members
//   1..10 (member 1 the captain), each a length byte and room for 16, at
//   9 + 17 (m - 1). A team without a captain is free.
// - TKingTeams: teams 1..20, replaced as a whole (170) or one by one (171,
//   172).
// - TKingPrizes: the prize box, entries 0..599 in the order received, each
//   an item id (0 = empty), a count and the item's name (at most 20 bytes).
//
// Text fields read as the session's other tables: a length past the room
// reads as the room, ending on a whole character.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TKingTeam {
  static constexpr size_t kBytes = 179;
  static constexpr int32_t kMembers = 10;
  static constexpr size_t kPasswordCapacity = 8, kNameCapacity = 16;
  std::array<uint8_t, kBytes> Bytes{};

  std::string Password() const;
  bool Locked() const { return !Password().empty(); }
  // Member m is 1..10; another number reads an empty name.
  std::string MemberName(int32_t m) const;
  std::string Captain() const { return MemberName(1); }
  bool Free() const { return Captain().empty(); }
  // Members with a name.
  int32_t MemberCount() const;
  bool Lists(const std::string& name) const;
  void Clear() { Bytes = {}; }
  // The team from its bytes (fewer leave the rest 0, more are ignored), its
  // length bytes cut to the room of their names.
  static TKingTeam FromBytes(const std::string& bytes);
};

struct TKingTeams {
  static constexpr int32_t kTeams = 20;
  // Team 1..20 (the caller checks the number).
  TKingTeam& Team(int32_t t) { return Records[static_cast<size_t>(t - 1)]; }
  const TKingTeam& Team(int32_t t) const { return Records[static_cast<size_t>(t - 1)]; }
  // Teams with a captain.
  int32_t RegisteredCount() const;
  void Clear() { Records = {}; }
  std::array<TKingTeam, kTeams> Records{};
};

struct TKingPrize {
  static constexpr size_t kNameCapacity = 20;
  uint16_t ItemId = 0;
  uint16_t Count = 0;
  std::string Name;
};

struct TKingPrizes {
  static constexpr int32_t kEntries = 600;
  // The first entry 0..599 with the item id; -1 when none.
  int32_t FirstWithItem(uint16_t itemId) const;
  void Clear() { Entries = {}; }
  std::array<TKingPrize, kEntries> Entries{};
};
