#pragma once
// The requirements of creating a self-made martial art, by creation level
// (the first, second and third art a character creates):
//
//   result  requirement (own character)  level 1   level 2   level 3
//     1     combat experience            5000000  10000000  20000000
//     2     basic inner-skill level           60        80       100
//     3     fame                            2000      5000     10000
//     4     world experience                2000      5000     10000
//     5     comprehension                     45        50        55
//     6     learning points                65200     65200     65200
#include <cstdint>
#include <string>

// 0 when the own character meets all six requirements of the level (1-3),
// else the result number of the first one it falls short of, in result
// order. 0 for another level or without the own character.
int32_t CheckSkillCreationLevel(int32_t level);
// The notice of a result: "实战经验不足", "基本内功不足", "名声不足",
// "江湖历练不足", "悟性不足", "学习点数不足"; empty for 0 or any other number.
std::string SkillCreationShortfallNotice(int32_t result);

// Whether an art may be the reference art of a self-made one: not one of
// the fifteen excluded arts, not above id 10000, not of kind 1 or 4 and not
// of category 1 (the skill catalogue; without it only the id tests apply).
bool IsReferenceCandidate(int32_t id);
