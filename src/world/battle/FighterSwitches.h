#pragma once
// The fighter switches the server reports for the running battle, copied
// into the battle model's fighter records: the players' mode byte and
// switch words 21-27, and the status slots of players and computer
// fighters. Outside a battle none of them changes anything.
#include <cstdint>
#include <string>

// The first player-side fighter in use with that fighter id takes the mode
// (a value of 2 is stored as 0). The tournaments (war kinds 6 and 18:
// "武林大会,无法使用"), the sect contest (10: "门派比武,无法使用") and the
// simulated contest (32: "模拟比武,无法使用") refuse it with their notice.
void SetFighterModeById(int32_t id, uint8_t value);
// The first player-side fighter in use with that id gets switch word
// `switchWord` (21..27; others change nothing) = 1 when value is 1, else 0.
void SetFighterSwitchById(int32_t id, uint8_t value, uint8_t switchWord);
// Every player-side fighter in use whose mode is 1 goes to mode 2; the
// same war kinds as SetFighterModeById refuse it with the same notices.
void AdvanceFighterModes();

// One record of the status list: kind byte, fighter id and value (signed
// 32-bit each).
constexpr size_t kFighterStatusRecordBytes = 9;
// The status list: whole 9-byte records in order (a cut tail is not a
// record and is logged). A computer fighter's id (100000000 and above)
// names its slot (id mod 100000000) div 100000: when that slot (0..249) is
// in use and carries the id, status slot 1 takes effect code 33, the
// record's kind, active 0 and the value in its first copy. A player's id
// goes to the first player-side fighter in use with it: kinds 1, 2, 3 and
// 24 fill status slot 1, 2, 3 and 4 with effect code 33, 34, 35 and 59,
// the kind, active 1 and the value in both copies; other kinds change
// nothing. Records with a negative id or value are passed over.
void ApplyFighterMarks(const std::string& payload);
