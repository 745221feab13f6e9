#pragma once
// Fighter effects and the war-god battle, sub-codes of the contest and
// event messages (handlers/contests/ContestEventMessages.h); each takes the fields
// after the sub-code and does nothing without a battle model.
#include <cstdint>
#include <string>

// 118: fighter id, mode: 1 starts the held aura (kind 6) on every side-1
// record of the fighter, 2 ends it.
void OnFighterAura(const std::string& fields);
// 119: first and second fighter id, aura kind: kind 3 on the first
// fighter's side-1 records, kinds 1, 2, 4, 5 and 7 on the second's.
void OnFighterAuraPair(const std::string& fields);
// 131: boss kind 60720..60723, display state (another kind drops the
// message).
void OnBossDisplayState(const std::string& fields);
// 132: fighter id, boss kind 60720..60723 (others are ignored), points:
// the points added to the fighter's entry of the boss's hate table (a new
// entry when it has none and one is free), then the table's leader.
void OnHatePoints(const std::string& fields);
// 189: the command panel's battle mode (also outside a battle).
void OnBattleMode(const std::string& fields);
// 190: side 0/1 and its 8 marked cells (row, column).
void OnSideCells(const std::string& fields);
// 191: character id, state 1..8 (another state drops the message): the
// state's name floats over each side-1 record of the character.
void OnStateText(const std::string& fields);
// 196: the 28 state values of the players' fighters (combined list and
// side 1) and the own character's condition list; 197: those of the NPC
// fighters (combined list and side 2).
void OnClearStateValues(uint8_t sub, const std::string& fields);
// 207: the war-god battle. Codes 1-6 only in war kind 28: 1 the team list
// (a known player past the fourth record drops the rest) and the members'
// side-1 marks, 2 the own entry, 3 the trap cells
// (cell-mark list 2, picture 58987; mode 0 adds), 4 an effect's notice and
// its start time, 5 the great war god's skill, 6 the trap cells cleared;
// 7 (always) the marked player.
void OnWarGod(const std::string& fields);
