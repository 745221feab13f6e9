#pragma once
// The event battles' counters, marked cells and boss banners, sub-codes
// of the contest and event messages (handlers/contests/ContestEventMessages.h); each
// takes the fields after the sub-code. The bottom bar keeps the counters of
// battle maps 211200 and 211400, the memory puzzle's four marked-cell lists
// and the boss banner (they need no battle); the battle controller keeps
// the escort, kill, side-score and pick-up values, and the battle model its
// cell-mark lists 1 and 2.
#include <cstdint>
#include <string>

// 121 kill count, 122 score rank, 123 score.
void OnBattleCounter(uint8_t sub, const std::string& fields);
// 124 the memory phase (1: a verse at random, list 2 shown without a time
// limit); 125-128 the cells of lists 1-3; 129 list 2's viewing time starts.
void OnMemoryPuzzle(uint8_t sub, const std::string& fields);
// 130 (in a battle): escorted and killed villagers.
void OnVillagerCounts(const std::string& fields);
// 133, 136, 140, 141: the boss's banner for 2 seconds; 134 and 137 the boss
// cells of modes 1 and 2 (list 4); 135 list 4 cleared with its banner; 138
// the mode-2 cells' expiry starts.
void OnBossMessage(uint8_t sub, const std::string& fields);
// 149 and 215: the form byte (149 without it counts as form 0); form 0 in
// a battle sets the three side scores. Forms 1 (both) and 2-4 (215 only)
// are the First Guild contest's (handlers/contests/FirstGuildMessages.h); another
// form changes nothing.
void OnSideScores(uint8_t sub, const std::string& fields);
// 152 (in a battle) the kill tally; 200 (also outside) the pick-up count.
void OnKillTally(const std::string& fields);
void OnPickupCount(const std::string& fields);
// 201 (in a battle): the cells of cell-mark list 1 (100 at most: a further
// pair ends the message). 202 (in a battle on map 1736603): a torch cell of
// list 2 added (mode 0, picture 37283) or removed.
void OnCellMarks(const std::string& fields);
void OnTorchCell(const std::string& fields);
