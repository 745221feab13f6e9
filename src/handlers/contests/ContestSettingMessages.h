#pragma once
// The one-field settings and small notices of the second half of the
// contest and event family (opcode 169), each given the fields after the
// sub-code. A field the payload does not hold ends the handling there.
//
// - 109, 187, 188 (n x (32-bit character id, mark)): the map character's
//   first, second or third overlay mark; a character not on the map is
//   passed over.
// - 110 (32-bit wound, 32-bit maximum, 32-bit attribute, state byte, two
//   switch bytes) and 111 (two switch bytes): the wound values of items
//   63026-63027 and the two mode switches (on when the byte is 1).
// - 113: the scene's running effect ends and its wait for the server's
//   fight answer is over (no scene controller: nothing).
// - 115: the forced fight 17503, requested only outside a battle.
// - 116 (three 16-bit arts): the automatic practice choices.
// - 117 (byte): the bar's event byte.
// - 120: equipment place 6 taken off.
// - 142-148, 181, 182: the boss notices in colour 1.
// - 150 (32-bit prestige, official rank byte, 32-bit knowledge points).
// - 180 (three 16-bit values): kept; mini-game 61 + (value 2 + value 3)
//   mod 4 starts.
// - 186 (two 24-byte offering records): copied whole.
// - 192, 204 (16-bit): the accumulated and the headquarters kill score.
// - 193 (n x (32-bit player id, length byte + 15 bytes)): a known player's
//   tag (at most 15 bytes, cut on a whole character), also the reference
//   tag; other players are passed over.
// - 194 (n x (32-bit skill, 16-bit value, 32-bit value)): the skill's slot,
//   else the first empty one (with the skill's name); a fourth skill is
//   dropped.
// - 195: the connection's contest server mode on.
// - 206 (32-bit value): "剩余有效时间 " + the time of value x 5.1 seconds
//   rounded; a negative value shows nothing.
// - 208 (n x 32-bit id): appended to the title exclusions; the 201st id or
//   a negative one ends the handling.
// - 209 (n x 47-byte suit record): replaces the suit of the same item id or
//   is appended; with 500 suits held a new one ends the handling.
// - 214 (count byte, count x (place byte, 32-bit score, 16-bit-length
//   name)): the kill-score ranking's places; a place outside 1-5, a score
//   outside 0-65535 or a cut record ends the handling. Names are cut to 16
//   bytes on a whole character.
#include <cstdint>
#include <string>

void OnCharacterMarks(uint8_t sub, const std::string& fields);
void OnWoundStatus(const std::string& fields);
void OnWoundModeSwitches(const std::string& fields);
void OnSceneEffectEnd();
void OnForcedFight();
void OnAutoPracticeChoices(const std::string& fields);
void OnControlBarEventByte(const std::string& fields);
void OnForcedUnequip();
void OnBossNotice(uint8_t sub);
void OnOwnRanks(const std::string& fields);
void OnMiniGameDraw(const std::string& fields);
void OnOfferingRecords(const std::string& fields);
void OnKillScore(uint8_t sub, const std::string& fields);
void OnPlayerTags(const std::string& fields);
void OnBattleSkillSlots(const std::string& fields);
void OnContestServerMode();
void OnRemainingValidTime(const std::string& fields);
void OnTitleExclusions(const std::string& fields);
void OnSuitRecords(const std::string& fields);
void OnKillScoreRanking(const std::string& fields);
