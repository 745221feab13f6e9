#pragma once
// What the stage controller keeps for the confession board, as the board's
// messages leave it (the handlers that fill it come later): the ranking of
// up to 100 confessions and the list of up to 1000 confessions, each with
// the count the server gave. An id of 0 ends either list. Readers hold the
// names to 8 bytes and the counts to the tables' sizes. Kept beside the
// controller so the many units that know the controller need not know the
// records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TConfessionRank {
  int32_t Popularity = 0;
  int32_t Id = 0;
  std::string Confessor;  // at most 8 bytes
  std::string Content;    // at most 254 bytes
  std::string Target;     // at most 8 bytes
  std::string Reply;      // at most 250 bytes
  std::string Title;      // at most 30 bytes
};

struct TConfessionEntry {
  int32_t Id = 0;
  std::string Confessor;  // at most 8 bytes
  std::string Target;     // at most 8 bytes
  uint16_t Popularity = 0;
};

struct TConfessionRecords {
  static constexpr size_t kRanking = 100;
  static constexpr size_t kList = 1000;
  static constexpr size_t kNameBytes = 8;

  std::array<TConfessionRank, kRanking> Ranking{};  // [0..99]
  int32_t RankingCount = 0;
  std::array<TConfessionEntry, kList + 1> List{};  // [1..1000]; 0 unused
  int32_t ListCount = 0;
};

// The confession board of the run.
extern TConfessionRecords ConfessionRecords;

// The two values the confession board's replies keep; the board's service
// clears them before it asks the server.
extern std::array<int32_t, 2> ConfessionReplyValues;
