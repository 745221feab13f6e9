#pragma once
// The feature lists' choices of weapon crystallisation, crystal knocking,
// the raw-material box, the storage boxes, shrine offerings, the guardian
// deities and their skills, and the true-martial effect texts. Each reads
// its line's values through the list dialog's per-line lists (a line the
// lists do not hold does nothing), asks where the feature asks and sends its
// request on yes; the answers clear the lists they name.
#include <cstdint>
#include <string>

// Kind 10 "请选择要晶化的武器": [9B 3E] item, value, flag of the line.
void CrystalliseChoice(int32_t line);
void CrystalliseConfirmed(bool yes, int32_t index);
// Kind 22 "原料储藏箱": 1 stores (kind 21), 2 takes back ([31 69]).
void MaterialBoxChoice(int32_t line);
// Kind 21 "请选择要存放的物品": the quantity (1..count held) is asked and sent.
void MaterialStoreChoice(int32_t line);
void MaterialStoreEntered(bool ok, int32_t number);
// Kind 25, the storage box (title by UserValue1): 1 takes ([31 7A]),
// 2 opens the porter storage window, 3 leaves.
void StorageBoxChoice(int32_t line);
const char* StorageBoxTitle(int32_t size);
// Kinds 27, 28 and 29 "请选择要敲打的水晶".
void CrystalKnockChoice(int32_t line);
void CrystalKnockConfirmed(bool yes, int32_t index);
void CrystalPickChoice(int32_t line);
void CrystalPickConfirmed(bool yes, int32_t index);
void CrystalTargetChoice(int32_t line);
void CrystalTargetConfirmed(bool yes, int32_t index);
// The crystal item number and bag slot that kind 29's UserValue1 carries
// (five digits of the item, then the slot); false unless the decimal text
// holds at least six digits, an item number within 16 bits and a slot
// below kCrystalSlots.
constexpr int32_t kCrystalSlots = 515;
bool SplitCrystalTarget(int32_t value, uint16_t& item, int32_t& slot);
// Kinds 30 and 32 "供奉何物？", kind 33 "确定供花？": the offering for the
// guardian slot the guardian window shows (the session's CurrentGuardian).
void OfferingChoice(int32_t line);
void FlowerOfferingChoice(int32_t line);
// The guardian god of guardian code 1-6 ("二郎神" .. "土地公"); empty for
// any other code.
const char* GuardianName(int32_t code);
// Kinds 34-36: enshrining, recalling and dismissing a guardian deity.
void EnshrineDeityChoice(int32_t line);
void EnshrineDeityConfirmed(bool yes, int32_t line);
void RecallDeityChoice(int32_t line);
void RecallDeityConfirmed(bool yes, int32_t line);
void DismissDeityChoice(int32_t line);
void DismissDeityConfirmed(bool yes, int32_t line);
// Kinds 37-43 "请选择技能": the request by the item in UserValue1.
void DeitySkillChoice(int32_t line);
void DeitySkillConfirmed(bool yes, int32_t index);
// Kind 45 "真武系统": the hovered effect's explanation (index 0-6).
void TrueMartialEffectHover(int32_t index);
const char* TrueMartialEffectText(int32_t index);
