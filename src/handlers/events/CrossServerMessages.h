#pragma once
// The cross-server battle's sub-codes of the activity message (47-55,
// 57-62, 64, 65, 68; 56 and 63, the characters' records and the other
// servers' organisation names, and 66-69, the move to the battle server,
// are handlers/events/ActivityMessages.cpp's). Each routine takes the activity
// message with its sub-code byte at offset 0.
//
// The tables and the ranking are the session's (session/CrossServerTables.h);
// the own table is the table numbered by the own map character's
// CrossTableIndex. The sub-codes that act on the own table (48-53, 60, 61)
// change nothing while it is 0. A seat outside 1..16, a server outside
// 1..200, a skill id above 12400, a ranking record past the 1000th or a
// field the message does not hold raises TProtocolError: what an earlier
// record already changed stays, nothing after it happens.
//
// - 47 the own seat: the whole 153-byte table replaces the table with its
//   id, which becomes the own table; the seat window opens (the list hides).
// - 48 seat taken, 49 seat left, 52 expelled (the creator answers a seat
//   that was not ready with [31 24 02 j]), 50 and 60/61 the seat flags, 51
//   ready (2 sets it, 1 clears it), 53 the table state.
// - 54 table created (into the first free table), 55 table closed, 57 the
//   table list (every record into the first free table: a list repeated
//   adds its tables again), 65 the table values.
// - 58 the characters' records, 59 the ranking (the history window shows it
//   in mode 1 up to 1000 rows from 200 records on, in mode 0 up to 100
//   rows below), 68 a ranking search.
// - 62 the table chat: game masters 1..400 as "GM" + id, other speakers
//   from the players directory and the map, not from the ignore list; the
//   name shown only with the role's detail display; the words filtered;
//   channels 1-4 "<全>", "<桌>", "<队>", "<密>" of kinds 1, 7, 5, 3 (with
//   the speaker's short home-server name for players), 4 also a talker.
// - 64 other servers' self-made skills 10001..12400 into the skill
//   manager's server tables; lower ids are passed over.
#include <cstddef>
#include <cstdint>
#include <string>

class TPayloadReader;
class Tqo_Man;

// A text field of the activity message at the offset: a length byte, then
// the room of `capacity` bytes; a length past the room is cut to it on a
// whole character. A field the message does not hold raises
// TProtocolError.
std::string ActivityFieldText(const TPayloadReader& r, size_t offset, size_t capacity);

// The map character with the id (the own one included), null when none.
Tqo_Man* CrossServerManOnMap(int32_t id);

void OnCrossOwnSeat(const TPayloadReader& p);           // 47
void OnCrossSeatTaken(const TPayloadReader& p);         // 48
void OnCrossSeatLeft(const TPayloadReader& p);          // 49
void OnCrossPlaceCamp(const TPayloadReader& p);     // 50
void OnCrossPlaceClosed(const TPayloadReader& p);         // 51
void OnCrossSeatExpelled(const TPayloadReader& p);      // 52
void OnCrossTableState(const TPayloadReader& p);        // 53
void OnCrossTableCreated(const TPayloadReader& p);      // 54
void OnCrossTableClosed(const TPayloadReader& p);       // 55
void OnCrossTableList(const TPayloadReader& p);         // 57
void OnCrossCharacterResults(const TPayloadReader& p);  // 58
void OnCrossRanking(const TPayloadReader& p);           // 59
void OnCrossPlaceConfirmed(const TPayloadReader& p);    // 60 (set), 61 (clear)
void OnCrossTableChat(const TPayloadReader& p);         // 62
void OnCrossServerSkills(const TPayloadReader& p);      // 64
void OnCrossTableValues(const TPayloadReader& p);       // 65
void OnCrossRankingSearch(const TPayloadReader& p);     // 68
