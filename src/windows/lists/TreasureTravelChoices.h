#pragma once
// The line handlers and answers of eight feature lists in the list dialog:
// the treasure boxes (kinds 1 and 15), the training puppets (2), the
// quick-step scroll (8) with its remembered places (9), the poke-lottery
// prize (16), the island ferry (17) and the organisation expulsion (14).
// A line asks with the yes/no dialog (the tag given below) and the yes
// sends; per-line values come through the dialog's checked accessor, so a
// line the lists do not hold asks and sends nothing. Refusals are chat-log
// notices. Every answer does nothing on no.
//
// Requests: treasure [9B 38][line]; third-rebirth treasure [9B 38 07],
// lines 2-3 [9B 38][line + 6]; remember a place [99 1F][line]; go to a
// place [99 20][line]; poke prize [31 45][Tags1 of the line, 16-bit]; island
// [31 48][line]; expulsion [50] with id 0 and the member's name (the
// name always: a player id equal to the line number would name a stranger).
#include <cstdint>

// Kind 1, lines 1-6 (tag line + 10).
void TreasureChoice(int32_t line);
void TreasureConfirmed(bool yes, int32_t tag);
// Kind 2, grades 1-6 (tag line + 11; later lines ask with an empty text).
// UserValue1 holds the bag slot of the puppet item, -1 none.
void PuppetChoice(int32_t line);
// The grade word of puppet grade 1-6 ("一".."六"), nullptr outside.
const char* PuppetGrade(int32_t grade);
void PuppetConfirmed(bool yes, int32_t tag);
// Kind 8: line 1 walks faster; lines 2 and 3 open the remembered places
// (kind 9 with the line as its mode byte, then line name 1: the places the
// scroll was opened with).
void QuickStepChoice(int32_t line);
// Whether line 3 of the quick-step scroll is refused on a map.
bool QuickStepRefusedMap(int32_t map);
// Kind 9: remember the place (lines 1-10, tag line) or go to one.
void RememberPlaceChoice(int32_t line);
void RememberPlaceConfirmed(bool yes, int32_t tag);
void GoToPlaceChoice(int32_t line);
// Kind 14: the member named by LineData (tag line).
void ExpelMemberChoice(int32_t line);
void ExpelMemberConfirmed(bool yes, int32_t tag);
// Kind 15, lines 1-3 (tag line).
void RebirthTreasureChoice(int32_t line);
void RebirthTreasureConfirmed(bool yes, int32_t tag);
// Kind 16 (tag line + 10).
void PokePrizeChoice(int32_t line);
void PokePrizeConfirmed(bool yes, int32_t tag);
// Kind 17, islands 1-4 (tag line + 10); the island of a line, empty
// outside 1-4.
const char* IslandName(int32_t line);
void IslandChoice(int32_t line);
void IslandConfirmed(bool yes, int32_t tag);
