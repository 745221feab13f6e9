#pragma once
// The handlers of the messages that write the own character's state: its
// role data (op 29 for the own id), its attributes by code, by index and by
// skill table, its main values, its arts (study results, updates,
// increments, scalings) and the sect-leaving results. They run only in the
// game stage; the world entry's role data is read by the session's op-30
// handler.
#include <cstdint>
#include <string>

class TMessageTable;

void RegisterRoleMessages(TMessageTable& table);

// The 5-byte wide value: a flag byte, then 4 bytes little-endian; a flag
// not 0 makes them an unsigned magnitude, 0 a signed 32-bit value.
int64_t WideValue(const std::string& payload, size_t offset);

// Id, item id, extra, x, y, then the bag record with a 50-byte block cut
// out after its entries. Another character dies and leaves the map; the
// own character's bags and role block are replaced.
void OnCharacterDied(const std::string& payload);  // 29
// Skill id, level, exp, learning points and essence of a study.
void OnStudyResult(const std::string& payload);  // 104
// Records of code, index and a wide value.
void OnIndexedValues(const std::string& payload);  // 114
// Records of table, entry, field and a wide value.
void OnTableValues(const std::string& payload);  // 118
// Records of code and a wide value.
void OnAttributes(const std::string& payload);  // 123
// A result byte of leaving the sect.
void OnLeaveSect(const std::string& payload);  // 124
// Skill id, level and exp of one art.
void OnSkillRecord(const std::string& payload);  // 128
// The 50-byte name block, then the role block.
void OnMainValues(const std::string& payload);  // 159
// Sub-code 15: an art learned with its level; the learning points pay.
void OnArtLearned(const std::string& payload);  // 182, sub-code 15
// Sub-code 3: every art level scaled by 4/5.
void OnArtsScaled(const std::string& payload);  // 190, sub-code 3
