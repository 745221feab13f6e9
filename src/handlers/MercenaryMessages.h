#pragma once
// Opcode 183, the own character's companions: the sub-code (the first
// byte) chooses the routine. Sub-codes 3 and 7 carry the mercenary list
// (3 shows the mercenary window in its requested mode, 7 hides it); 50 and
// 51 the ghost pet (OnDevilPet); the Q-pet sub-codes go to
// handlers/QPetMessages.h; every other sub-code is ignored.
//
// The ghost pet: either sub-code first makes the ghost window when there is
// none (hidden, needing a name). 51 carries the name as the rest of the
// message. 50 carries a field byte and its value, little-endian: 1 growth
// (16-bit), 2 HP (32-bit), 3 hunger (byte), 4 special skill (byte), 5
// experience (32-bit), 6 maximum HP (32-bit); a field byte of another
// number, or none, changes nothing else. A value cut short is a protocol
// error: nothing of it is set.
//
// The list: a count byte, then per record the kind number (1..10), a name
// length byte and the name, the level byte, experience, hit points and
// maximum hit points (signed 32-bit, not negative) and the action mode
// byte. Each record is written as the role's mercenary record 1..4 (marked
// in use) as it is read. A fifth record, a kind number outside 1..10, a
// negative value or a cut record ends the message there with a log line:
// the records before it stay written, the window is neither shown nor
// hidden. An empty list under sub-code 3 ends the running scene effect,
// with "目前无多余佣兵可供领取..." when the window waits in collect mode (2).
// Least version: of the mercenary sub-codes only the lists (3, 7) are read; the hire, store, current number, dismiss, mode change, values and followers results (1, 2, 4, 5, 6, 8, 9) change nothing yet
#include <cstdint>
#include <string>

void OnMercenary(const std::string& payload);  // 183
// The list of sub-code 3 (`show`) or 7, the fields after the sub-code.
void OnMercenaryList(const std::string& body, bool show);
// Sub-codes 50 and 51, the fields after the sub-code.
void OnDevilPet(uint8_t sub, const std::string& body);
