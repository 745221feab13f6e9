#pragma once
// What the own character must have to read a martial-art manual, a
// special-art book or an art book from its bags: the grade a manual grants
// (200, 180 or 150), the arts and sect an ultimate art asks first, and the
// refusal texts the inventory shows. The rules read the own role, the
// stage controller's online counter, the control bar's art-slot limit and
// whether a battle runs; nothing here keeps state. Without a role every
// rule refuses (level 0, false, or its refusal text).
#include <cstdint>
#include <string>

// The level at which reading the manual grants its art; 0 when the
// character does not qualify (and for any item that is no manual).
int32_t SecretManualLevel(int32_t item);

// Whether the art table and the sect qualify for the ultimate art: tier 1
// for the 200 grade, tier 3 for the 150 grade. False for a profession no
// row of the art names, for an art without rows and for any other tier.
bool UltimateSkillPrerequisite(int32_t skill, uint8_t tier);

// Empty when the special-art book (58652-58661, 58998) may be read, else
// the refusal; any other item is refused.
std::string SpecialArtItemRequirementText(int32_t item);

// Whether a non-empty entry of the art table holds the skill at the level
// or above (levels compared unsigned 16-bit); skill 0 never matches.
bool HasSkillAtLevel(int32_t skill, uint16_t level);

// Empty when an art book teaching the skill may be read, else the refusal:
// the art table and the art-slot limit first, then the general needs and
// those of the skill. A skill without needs of its own gets only the
// general ones.
std::string LearnArtRequirementText(int32_t skill);

// "身上武功已满,不能习得" when all 50 entries of the art table hold an art;
// empty otherwise. Its other refusal, "绝学数量已满,不能习得" for more than
// two of a second count, is not built: nothing fills that count, so the
// text could never be shown.
std::string ArtSlotsFullText();

// The display name of the art a manual teaches, from the ultimate arts'
// name table; empty for an item that names none (33704, 33705 and items
// that are no manual).
std::string SecretManualArtName(int32_t item);
