#pragma once
// The second-level feature routines that the ship, couple, service and
// cart messages hand parts of their payloads to: the sea-zone equipment
// list, the teleport memories, the master-and-apprentice and strong-box routines
// and the rest of the game-master record messages.
#include <cstdint>
#include <string>
#include <vector>

// The sea-zone equipment list (a 16-bit count and 9-byte records) rebuilds
// the ship manager's equipment table, read whole first (an empty or cut list
// changes nothing, at most 1000 records): each set up by its kind and
// numbered from 1; the two gates take their shape and have their passage
// cells rewritten by the own ship's side; then a new zone mark, and the
// list counts as received. Nothing without a ship manager.
void HandleSeaZoneEquipmentList(const std::string& text);
// Least version: each other routine only records its call ("Name sub body-length") in SecondLevelCalls; none changes anything but the teaching list and the master's introduction (sub-codes 12 and 15 of the master-and-apprentice routines, below), the character marks (sub-code 29, handlers/FighterSwitchMessages.h), the apprentice request (sub-code 16 of the master-and-apprentice routines), which keeps the asker and asks "<name>要拜你为师", and the strong-box and porter-storage sub-codes 34-40 (handlers/StrongBoxMessages.h)
void OnTeleportMemory(uint8_t sub, const std::string& body);
void OnMentorAndStrongBox(uint8_t sub, const std::string& body);
// The master-and-apprentice teaching list (185 sub-code 12: pairs of art
// id and level, 16-bit each) by the command panel's mentor mode: studying
// from the own master fills the study window's teacher list and opens it;
// viewing or being invited to a master's offer fills OfferedList on the
// apprentice's page (made and registered when absent); otherwise it is the
// own list as a master (TeachingList, both halves, TeachingReady set), the
// master's page made hidden when absent. A trailing odd byte is dropped
// with a log line.
void OnTeachingList(const std::string& body);
// A master's self-introduction (185 sub-code 15, the rest of the message):
// nothing while studying; viewing or invited, the apprentice's page (made
// when absent) opens with it; otherwise it becomes TeachingIntro (cut to
// 100 bytes) and TeachingReady is set.
void OnOfferText(const std::string& body);

// The calls the routines received, in order (cleared with the stage).
extern std::vector<std::string> SecondLevelCalls;
