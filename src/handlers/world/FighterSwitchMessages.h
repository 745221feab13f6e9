#pragma once
// The character marks of opcode 185 sub-code 29, which reach the map
// characters and the running battle's fighters.
#include <string>

// Records of player id (signed 32-bit), mark byte and value byte, read
// while whole (a cut tail is left unread). A record whose character is not
// on the map, or whose mark is outside 1..10, changes nothing. Marks 1 and
// 2 set the character's first and second mark flag to (value = 1); mark 3
// sets the third (not on the own character) and hands (id, value) to
// SetFighterModeById for every character; marks 4..10 set its battle
// status byte mark - 4 and, for the other characters, hand (id, value,
// mark + 17) to SetFighterSwitchById.
void OnFighterSwitches(const std::string& body);
