#pragma once
// What a battle asks of some items before they are used: the ultimate-art
// items' inner power and killing spirit, the frost talisman's
// qualification and the safe zone of a headquarters war.
#include <cstdint>
#include <string>

// Items 58603-58635 (grade g = (item - 58603) mod 3 + 1 needs inner power
// 200 + 50 g, a tenth of it in the reduced-cost mode, and killing spirit
// 5000 + 5000 g): empty when the item may be used now (also outside a
// battle), else "门派比武,无法使用", "内力不足", "杀气不足" or "手上武器不符"
// (the battle's weapon test for the item fails).
std::string SkillItemRequirementText(uint16_t item);
// Profession 36 with skill 3607 or 3616 at level 50 or more (the first
// qualifying entry of the skill table ends the test).
bool IsFrostTalismanQualified();
