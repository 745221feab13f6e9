#pragma once
// The rosters the battle-start messages leave for the fighter lists: the
// scene controller's class rosters of the arena (war kind 11, ten entries)
// and of the role-play event fight (war kind 13, eighty entries: the hero
// forms the contest and event message's sub-code 37 gives characters, id 0
// a free entry), and the stage controller's team list of war kind 28 (three
// entries). The fighter lists read the first entry with a fighter's id.
#include <array>
#include <cstdint>
#include <string>

// Least version: no message fills the arena roster or the team list yet (the tournament handler that names the arena's classes and the team is not built); they stay empty until written
struct TBattleRosters {
  struct TClassEntry {
    int32_t Id = 0;
    uint8_t ClassIndex = 0;  // the low byte of the class number
    uint8_t Extra = 0;       // war kind 13 only: the first extra byte
    uint8_t Value = 0;       // war kind 13 only: the second, the kill tally
  };
  struct TTeamEntry {
    int32_t Id = 0;
    std::string Name;  // at most 16 bytes
    uint16_t Value = 0;
  };
  static constexpr size_t kArenaEntries = 10, kEventEntries = 80, kTeamEntries = 3;
  std::array<TClassEntry, kArenaEntries> Arena{};
  std::array<TClassEntry, kEventEntries> Event{};
  std::array<TTeamEntry, kTeamEntries> Team{};

  // The first entry of the roster with the id (0 never matches); nullptr
  // when none.
  const TClassEntry* ArenaEntryOf(int32_t id) const;
  const TClassEntry* EventEntryOf(int32_t id) const;
  bool InTeam(int32_t id) const;
  void Clear();
};

// Program lifetime; tests write its entries.
TBattleRosters& BattleRosters();
