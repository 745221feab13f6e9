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
// Message 185's memorised points: 31 the remembering's result (1 "已成功记忆这个地点",
// 2 "无法记忆这个地点"); 32 map, x, y (more than 5 bytes; map 0 "无记忆任何点"): the
// teleport question (tag 2, answered by OnTeleportAnswered); 33 character id
// and effect byte (exactly 5 bytes, handlers/world/EffectMessages.h); 48 the feature
// list of kind 8.
void OnMemoryPoint(uint8_t sub, const std::string& body);
// The teleport question's answer: yes with tag 2 asks the server to travel.
void OnTeleportAnswered(bool ok, int32_t tag);
// Message 185's master-and-apprentice routines (12-30) and the strong box
// and porter storage (34-40, handlers/services/StrongBoxMessages.h):
//   13, 14   answers to becoming an apprentice / taking one (1-5)
//   16       a player asks to become the own apprentice ("<name>要拜你为师")
//   17       a master's offer: trainee mode, the master kept
//   18, 20   dismissal and warning-letter results; 21-23 letters received
//            and cancelled
//   19       expelled: master and apprentice flag cleared; a full sect
//            member with a profession keeps level x 0.8 (nearest whole)
//   24       skill id, (value index 0..25, value) pairs: the first free
//            teaching-level record, or the first record when all are used
//   25       master id and name (16 bytes); the NPC teacher cleared
//   26       the apprentices (id, name length, name; 16 bytes, at most 100)
//   27       the apprentice limits (skill, level cap; at most 16)
//   28       the sect's traits (byte - 100; at most 10)
//   29       character marks (handlers/world/FighterSwitchMessages.h)
//   30       a study result for the open study window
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

