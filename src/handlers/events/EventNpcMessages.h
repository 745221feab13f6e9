#pragma once
// The event NPCs, the event fights and the training tables of the activity
// message. Each routine takes the message with its sub-code byte at offset
// 0. A record the message does not hold whole, or an index outside its
// table, raises TProtocolError: what an earlier record changed stays,
// nothing after it happens.
//
// - 18 (long NPC kind, word x, word y, byte mode) records: an NPC of kinds
//   59000-59004 or 59011-59024 arrives at (mode 1) or leaves (mode 2) one of
//   the event spots (world/npcs/EventSpotTables.h). Leaving empties the placed
//   record of that kind and position; arriving fills the kind's record with
//   the spot's map; on the own map the first NPC of the kind moves there
//   and is shown (1) or hidden (2), another mode only moves it. A position
//   that is no spot is passed over, and so is an arrival of another kind.
// - 19 / 20 long kinds: the city event NPCs 59005-59010 hidden / shown (the
//   player directory's SpecialNpcFlags) and, on their home map, the first
//   NPC of the kind too; other kinds nothing.
// - 21 (byte spot 1..24, word value) records after clearing: the control
//   bar's PracticeCounters of map 2885's practice spots; on map 2885 the
//   practice NPCs are hidden first and the NPC on each given spot shown.
// - 22 byte v 1..24: the fight request for NPC group 12021 + (v - 1) div 4
//   with a random serial 0..99998; another v nothing.
// - 23 (word skill, word level, long value) records: the training table of
//   the open allocation window, else of the open offline-study window, in
//   entries 0..49 (the entries after the last record zeroed); every record
//   is read before either takes any, and a 51st abandons the message after
//   the fifty are kept.
// - 90 word kind, word map, word x, word y: the NPC's arrival notice with
//   the region of the map and the shown coordinates, and with the detail
//   display a second line of the raw values in colour 1.
// - 92 byte spot 0..24: NPC 60375 leaves its wandering spot on the own map
//   and, for a spot on the own map, stands there; the control bar's
//   EventMap becomes the spot's map (0 for spot 0).
// - 93 80 bytes: the control bar's NpcHpOverrides (ten kind and maximum
//   pairs).
#include <cstdint>
#include <string>

class TPayloadReader;

// The region name of a map in the arrival notice: the towns 1000..9000 by
// their thousands digit, 9151, 9350, 9351 and 9352; empty for another map.
std::string EventNpcRegionName(uint16_t map);
// The arrival notice's text (without the detail line).
std::string NpcArrivalText(uint16_t kind, uint16_t map, uint16_t x, uint16_t y);
// The fight group of event fight v (1..24); 0 outside.
int32_t EventNpcFightGroup(int32_t v);

void OnEventNpcSpots(const TPayloadReader& p);         // 18
void OnCityEventNpcsHidden(const TPayloadReader& p);   // 19
void OnCityEventNpcsShown(const TPayloadReader& p);    // 20
void OnPracticeSpotValues(const TPayloadReader& p);    // 21
void OnEventNpcFight(const TPayloadReader& p);         // 22
void OnTrainingResults(const TPayloadReader& p);       // 23
void OnNpcArrivalNotice(const TPayloadReader& p);      // 90
void OnWanderingNpc(const TPayloadReader& p);          // 92
void OnNpcHpOverrides(const TPayloadReader& p);        // 93
