#pragma once
// Fighter effects and the war-god battle, sub-codes of the contest and
// event messages (handlers/ContestEventMessages.h); each takes the fields
// after the sub-code and does nothing without a battle model.
#include <cstdint>
#include <string>

// 131: boss kind 60720..60723, display state (another kind drops the
// message).
void OnBossDisplayState(const std::string& fields);
// 190: side 0/1 and its 8 marked cells (row, column).
void OnSideCells(const std::string& fields);
// 196: the 28 state values of the players' fighters (combined list and
// side 1) and the own character's condition list; 197: those of the NPC
// fighters (combined list and side 2).
void OnClearStateValues(uint8_t sub, const std::string& fields);
// 207: the war-god battle. Codes 3-6 only in war kind 28: 3 the trap cells
// (cell-mark list 2, picture 58987; mode 0 adds), 4 an effect's notice and
// its start time, 5 the great war god's skill, 6 the trap cells cleared;
// 7 (always) the marked player.
void OnWarGod(const std::string& fields);
