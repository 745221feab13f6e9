#pragma once
// Opcode 175, the jail: the prisoner list (sub-code 1), a rescue's result
// (2), the public-enemy check's answer (3) and the news of having been
// rescued (4), and a character's two status bytes (5: id, status byte 2,
// status byte 1; the map character's record, and the own record for the
// own id); other sub-codes are ignored. Every rescue result asks the list
// again ([8B 01] + the list window's service value, 0 without the window). A message cut short is dropped
// (the dispatcher logs it).
//
// The list (after the sub-code: two bytes the client passes over, then
// 8-byte records of prisoner id and release time, both signed 32-bit) makes
// the jail window when there is none. Fewer than one whole record hides it
// at the end of the frame with "目前无任何人在监狱里...". Otherwise the
// records, named from the players directory (empty for an unknown id),
// replace the window's list; a negative id or time ends the message there,
// the records before it kept (not shown anew). Modes 0-2 then show the
// window in its mode. The break-out mode (3) shows nothing: the own entry's
// release time less the game clock, both in game quarters (75 s), allows a
// break-out within three game days (288 quarters) — the NPC under the mouse
// is challenged — refuses a longer one with "玩家监禁时间大于三天不能逃狱",
// and does neither for a time already past or no own entry.
#include <cstdint>
#include <string>

void OnJail(const std::string& payload);  // 175

// The break-out check's limit and the length of one game quarter.
inline constexpr int64_t kBreakOutQuarters = 3 * 96;
inline constexpr uint32_t kGameQuarterMs = 75000;
// The game clock in game quarters.
uint32_t GameClockQuarters();
