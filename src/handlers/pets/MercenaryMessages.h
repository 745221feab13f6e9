#pragma once
// Opcode 183, the own character's companions: the sub-code (the first
// byte) chooses the routine. 1-9 are the mercenaries (below); 50 and 51
// the ghost pet (OnDevilPet); the other Q-pet and pet sub-codes up to 55
// go to handlers/pets/QPetMessages.h; every other sub-code is ignored. Fixed
// fields are read before anything changes; a field past the end or a
// value that does not fit (a negative amount, a number outside its table)
// ends the message there as a protocol error.
//
// Mercenaries (the role's records 1..4 and its current number):
//   1 hire result: byte (passed over), result, money, the name (rest).
//     1 sets the money, marks the first free record used and shows
//     "雇用佣兵<name>成功,欲使用佣兵请至佣兵商人处领取"; 2 sets the money and
//     shows "雇用佣兵<name>失败!"; another result an empty message box.
//   2 store result: 1 makes the current number 0, 2 shows "存放佣兵失败";
//     the running scene effect ends either way.
//   3 / 7 the list, shown in the window's requested mode / hidden: a count
//     byte, then per record the kind number (1..10), a name length byte and
//     the name, the level byte, experience, hit points and maximum (signed
//     32-bit, not negative) and the attribute byte. The window's list has
//     count entries at once (empty until read); each record is written as
//     the role's record 1..4 and the window's entry as it is read. A fifth
//     record, a kind outside 1..10, a negative value or a cut record ends
//     the message: the window is neither shown nor hidden. An empty list
//     (or count 0) under 3 gives the notice of the requested mode (2
//     "目前无多余佣兵可供领取...", 3 "目前无佣兵可解雇") and ends the scene
//     effect; under 7 it changes nothing.
//   4 the current number (0..4).
//   5 dismiss result: record number (1..4 for result 1), result. 1 shows
//     "解雇佣兵成功": the current number becomes 0 when it was the record,
//     one less when it was above; the records above move down and record 4
//     is free. 2 shows "解雇佣兵失败"; another result an empty box.
//   6 attribute result: value, result. 1 shows "更改佣兵属性成功" and stores
//     the value (in a battle also into the own mercenary fighter); 2 shows
//     "更改佣兵属性失败"; another result an empty box.
//   8 the current mercenary's level byte, experience, hit points and
//     maximum (not negative), also into the window's first entry; an empty
//     message changes nothing.
//   9 followers: records of character id, 16-bit kind and a 10-byte name
//     while bytes remain; kind 0 removes the character's follower, another
//     kind attaches it; characters not on the map are passed over.
//
// The ghost pet: either sub-code first makes the ghost window when there is
// none (hidden, needing a name). 51 carries the name as the rest of the
// message. 50 carries a field byte and its value, little-endian: 1 growth
// (16-bit), 2 HP (32-bit), 3 hunger (byte), 4 special skill (byte), 5
// experience (32-bit), 6 maximum HP (32-bit); a field byte of another
// number, or none, changes nothing else. A value cut short is a protocol
// error: nothing of it is set.
#include <cstdint>
#include <string>

void OnMercenary(const std::string& payload);  // 183
// The list of sub-code 3 (`show`) or 7, the fields after the sub-code.
void OnMercenaryList(const std::string& body, bool show);
// Sub-codes 50 and 51, the fields after the sub-code.
void OnDevilPet(uint8_t sub, const std::string& body);
