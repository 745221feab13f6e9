#pragma once
// The cross-server battle's tables, kept for the whole connection.
//
// - TCrossServerTable: one battle record, its 153 bytes as they arrive
//   whole in the own-battle message (47), read and written through named
//   fields: the mode (units digit the map size, plus 10 while the status
//   rule is exempt), the creator id (0 = free record), the creator's
//   home-server name, the game name, the head count, the capacity and
//   places 1..16 (player id, camp 1 or 2, confirmed, closed).
// - TCrossServerTables: tables 1..500, all zero at the start; the creation
//   (54) and the list (57) take the first free one.
// - TCrossServerRankRecord, TCrossServerRanking: the ranking, records
//   1..1000 of 59 bytes, replaced as a whole by each ranking message.
//
// Text fields are a length byte and their room; a length past the room
// reads as the room, and a text written is cut to it on whole characters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TCrossServerTable {
  static constexpr size_t kBytes = 153;
  static constexpr int32_t kSeats = 16;
  static constexpr size_t kServerNameCapacity = 15, kGameNameCapacity = 16;
  std::array<uint8_t, kBytes> Bytes{};

  bool InUse() const { return Id() != 0; }
  uint8_t CreatedByte() const { return Bytes[0]; }
  void SetCreatedByte(uint8_t v) { Bytes[0] = v; }
  uint8_t Mode() const { return Bytes[1]; }
  void SetMode(uint8_t v) { Bytes[1] = v; }
  int32_t Id() const;
  void SetId(int32_t id);
  std::string ServerName() const;
  void SetServerName(const std::string& name);
  std::string GameName() const;
  void SetGameName(const std::string& title);
  uint8_t HeadCount() const { return Bytes[39]; }
  uint8_t Capacity() const { return Bytes[40]; }
  void SetCounts(uint8_t first, uint8_t second) {
    Bytes[39] = first;
    Bytes[40] = second;
  }
  // Seat j is 1..16 (the caller checks it).
  int32_t PlaceId(int32_t j) const;
  void SetPlaceId(int32_t j, int32_t id);
  uint8_t& PlaceCamp(int32_t j) { return Bytes[SeatAt(j) + 4]; }
  uint8_t PlaceCamp(int32_t j) const { return Bytes[SeatAt(j) + 4]; }
  uint8_t& PlaceConfirmed(int32_t j) { return Bytes[SeatAt(j) + 5]; }
  uint8_t PlaceConfirmed(int32_t j) const { return Bytes[SeatAt(j) + 5]; }
  uint8_t& PlaceClosed(int32_t j) { return Bytes[SeatAt(j) + 6]; }
  uint8_t PlaceClosed(int32_t j) const { return Bytes[SeatAt(j) + 6]; }
  void Clear() { Bytes = {}; }
  // The record from its 153 bytes.
  static TCrossServerTable FromBytes(const std::string& bytes);

 private:
  static size_t SeatAt(int32_t j) { return 34 + 7 * static_cast<size_t>(j); }
};

struct TCrossServerTables {
  static constexpr int32_t kTables = 500;
  // Table 1..500; an out-of-range number is the caller's fault (checked).
  TCrossServerTable& Table(int32_t n) { return Records[static_cast<size_t>(n - 1)]; }
  const TCrossServerTable& Table(int32_t n) const { return Records[static_cast<size_t>(n - 1)]; }
  // The number of the first table with the id (0: none). The id 0 finds
  // the first free table.
  int32_t FirstWithId(int32_t id) const;
  int32_t FirstFree() const { return FirstWithId(0); }
  int32_t UsedCount() const;
  void Clear() { Records = {}; }
  std::array<TCrossServerTable, kTables> Records{};
};

struct TCrossServerRankRecord {
  static constexpr size_t kBytes = 59;
  std::array<uint8_t, kBytes> Bytes{};
  int32_t Key() const;
  bool Empty() const { return Key() == 0; }
  std::string ServerName() const;
  int32_t Rank() const;
  std::string PlayerName() const;
  int32_t Wins() const;
  int32_t Losses() const;
  static TCrossServerRankRecord FromBytes(const std::string& bytes);
};

struct TCrossServerRanking {
  static constexpr int32_t kRecords = 1000;
  TCrossServerRankRecord& Record(int32_t n) { return Records[static_cast<size_t>(n - 1)]; }
  const TCrossServerRankRecord& Record(int32_t n) const { return Records[static_cast<size_t>(n - 1)]; }
  void Clear() { Records = {}; }
  std::array<TCrossServerRankRecord, kRecords> Records{};
};

// The text of a text field from the bytes of its room that its length
// byte covers (at most `capacity`): a length past the room is cut to it on
// a whole character.
std::string FieldRoomText(const std::string& room, size_t length, size_t capacity);

// The rank text of a ranking record: "并未排上名次" below 1.
std::string CrossServerRankText(int32_t rank);
