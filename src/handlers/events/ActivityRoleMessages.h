#pragma once
// The sub-codes of the activity message that belong to no family: the own
// role's values, the fixed replies, the plain notices, the tournament
// pop-up's server answers, the player markers and the deletion notice.
// Each routine takes the message with its sub-code byte at offset 0, reads
// every field before it changes anything and raises TProtocolError for a
// message cut short or a value outside its table (nothing changes then).
//
// - 24 SkillRecords: 450 bytes replace the role's 50 martial-art records
//   (9 bytes each: flag, word level, long experience, word skill id).
// - 25 BattleCarryValue: word → Tqo_Role::BattleCarryValue.
// - 26..29 fixed replies: [53 14], [12 F2], [26] + kActivityTeamNameReply,
//   [16 00]; nothing else happens.
// - 42 SpecialSkillPermit := 1; 43 five bytes → UniqueSkillPoints[1..5];
//   44 word → UniqueSkillPointsLeft.
// - 70 word → MaxMartialArts (at most the role's 50 art slots).
// - 71 byte 1 → InMatch and the drop lock DropBlocked := 1, 2 → 0, other
//   values nothing.
// - 78 byte 1..6 → one of the attribute-setting notices.
// - 82 byte 1 → ItemEffectInUse := 1 once the online counter reached 1200
//   units; 2 → [1F] + kActivityItemEffectReply; other values →
//   ItemEffectInUse := 0 and the window manager's cancel (right button).
// - 86 byte S 0..4, then by S: the pop-up Show(0, 251 + S) with the next
//   match (S 1: date, rest one line), the best eight (S 2: ltext lines) or
//   the editions' results (S 3: word held, word shown, ltext lines).
// - 109 (long id, byte value) records to the end, 110 one record: the
//   MarkerByte of each player the directory knows.
// - 117 word skill: "获得武功:" + name; 118 word skill, long exp:
//   "得到:" + name + "  " + "经验值:" + exp.
// - 121 byte → CombatExperienceUnits.
// - 123 date → DeletionDate; a date other than 0 shows the deletion notice
//   in the list dialog, whose line 4 cancels the deletion ([31 C3]).
// Dates outside the calendar (not finite, outside years 1..9999) are
// protocol errors and are never formatted.
#include <cstdint>
#include <string>

class TPayloadReader;

void OnSkillRecords(const TPayloadReader& p);          // 24
void OnBattleCarryValue(const TPayloadReader& p);      // 25
void SendActivityFixedReply(uint8_t subCode);          // 26..29
void OnSpecialSkillPermit(const TPayloadReader& p);    // 42
void OnUniqueSkillPoints(const TPayloadReader& p);     // 43
void OnUniqueSkillPointsLeft(const TPayloadReader& p); // 44
void OnMartialArtCapacity(const TPayloadReader& p);    // 70
void OnInMatch(const TPayloadReader& p);               // 71
void OnAttributeSetting(const TPayloadReader& p);      // 78
void OnItemEffect(const TPayloadReader& p);            // 82
void OnTournamentAnswer(const TPayloadReader& p);      // 86
void OnPlayerMarkers(const TPayloadReader& p);         // 109
void OnPlayerMarker(const TPayloadReader& p);          // 110
void OnMartialArtGained(const TPayloadReader& p);      // 117
void OnMartialArtExperience(const TPayloadReader& p);  // 118
void OnCombatExperienceUnits(const TPayloadReader& p); // 121
void OnDeletionDate(const TPayloadReader& p);          // 123

// The deletion notice's line handler: line 4 ("2.我要取消删角设定") sends
// [31 C3], every other line does nothing.
void DeletionNoticeAnswer(int32_t line);
// The next match's date and time as "yyyy/m/d , hh:mm:ss".
std::string NextMatchText(double date);
