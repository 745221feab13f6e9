#pragma once
// The rows of message family 189 (OnResourceArea, handlers/lifeskills/ResourceAreaMessages.h)
// that are neither the radar and worker list, the repair, the furnace nor
// the stalls nor the slot machine's two (62, 72): the work permit (3), the
// radar value (5), the advanced skill removed (7), the restore result (10),
// the item unlock records (37), the offline training (61), the confession
// lists (63) and a confession (73), the arena champions (67), the bank lock
// (71) and the attribute of code 53 (74).
// Each routine gets the fields after the sub-code; a field the message
// lacks drops it (TProtocolError) before anything changes.
#include <cstdint>
#include <string>

// 3: player id, result, zone id. 1: for the own character the permitted
// zone becomes the zone and "你已被授权在此资源区工作", for another its name
// (empty when the players directory does not know it) + "已被授权使用此资源区";
// 2 "人数已满 授权失败", 3 "被授权人技能不足 授权失败", 4 "对方在别的资源区已被授权
// 一个人只能被授权一个工作区".
void OnWorkPermit(const std::string& fields);
// 5: the open radar's value; nothing without the radar.
void OnRadarValue(const std::string& fields);
// 7: grade and kind of the advanced skill removed; "删除成功" when the own
// records held it.
void OnAdvancedSkillRemoved(const std::string& fields);
// 10: result, then n x (item id, extra, key). "还原成功" (1) or "还原失败";
// the item chosen in the restore list leaves the bag (a plain slot, else one
// on a shortcut) and every record goes into the bag.
void OnRestoreResult(const std::string& fields);
// 37: 11 x (flag byte, value 32-bit): the records are emptied, then filled
// in order; a record cut short is completed with zero bytes, bytes past the
// eleventh record are not read.
void OnUnlockRecords(const std::string& fields);
// 63 with selector 1: the ranking is emptied, then each 563-byte block
// (popularity at 0, id at 4, confessor at 8, content at 17, target at
// 272, reply at 281, title at 532; a block cut short completed with zeros)
// fills the next record, at most 100; the count is the number of blocks.
void OnConfessionRanking(const std::string& blocks);
// 63 with selector 2: the list is emptied, then the 28-byte blocks (id at
// 0, confessor at 4, target at 13, popularity at 22) are written in
// reverse order: the last block received becomes record 1. Only the first
// 1000 blocks count.
void OnConfessionNames(const std::string& blocks);
// 67: the three 45-byte champion records (kind at 28, name at 29); a
// vacant record (kind 0) is named "从缺". On map 2800 the statues take the
// champions' looks. Nothing for an empty message.
void OnArenaChampions(const std::string& fields);
// 73: a confessor on the map: with at least 1200 online seconds the
// question "是否接受" + name + "告白", answered through
// Tqo_StageCtrl::OnConfessionAnswered; below, the confession is declined
// at once ([31 B3 02 02] + id) with "上线时数不足". A confessor not on the map
// is ignored.
void OnConfession(const std::string& fields);
// The small rows of the family (37, 61-65, 67, 71-74 and 3, 5, 7, 10);
// false for another sub-code.
bool OnResourceAreaFeature(uint8_t subCode, const std::string& fields);
