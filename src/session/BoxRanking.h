#pragma once
// The cross-server treasure-box ranking the box-ranking message fills: 20
// places of 42 bytes each on the wire (two 32-bit values not shown, boxes
// opened signed 32-bit, the player name as a length byte and 16 characters,
// the server name as a length byte and 12 characters). A place whose player
// name is empty is an empty place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TBoxRankingRecord {
  static constexpr size_t kBytes = 42;
  static constexpr size_t kPlayerNameCapacity = 16, kServerNameCapacity = 12;
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t BoxesOpened = 0;
  std::string PlayerName;
  std::string ServerName;
  bool Empty() const { return PlayerName.empty() || PlayerName[0] == '\0'; }
  // Decodes a 42-byte record (a shorter text gives an empty record).
  static TBoxRankingRecord Decode(const std::string& bytes);
};

struct TBoxRankingTable {
  static constexpr int32_t kPlaces = 20;
  std::array<TBoxRankingRecord, kPlaces + 1> Places{};  // [1..20]
  void Clear() { Places = {}; }
  // Cleared, then places 1, 2, ... from the 42-byte records in turn; a
  // trailing partial record and any record past the 20th are dropped.
  void Load(const std::string& records);
  // Place 1..20; an empty record for any other number.
  const TBoxRankingRecord& Place(int32_t place) const;
};
