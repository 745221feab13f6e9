#pragma once
// The advanced-skill object of the own character, as far as the chat log's
// craft-skill status line reads it: the second-tier slot raised last and
// when, the work running (its target, kind, skill, resource code and skill
// byte), the double-proficiency value and the day-long food and drink
// flags the chat's drink cost reads. Nothing fills the values yet; the
// scene controller's CreateWorld makes it with the world.
#include <array>
#include <cstddef>
#include <cstdint>

// Least version: values only; no advanced work, no per-tick step
class Tmek_HighLevelSkill {
 public:
  uint8_t RaisedSlot = 0;   // 1-16: the second-tier slot raised last; 0 none
  uint32_t RaisedTime = 0;  // game clock of that raise
  int32_t WorkTarget = 0;   // not 0 while working
  uint8_t WorkKind = 0;     // 0 second-tier skill, 1 refining, 2 gathering
  uint8_t WorkSkill = 0;    // kind 0: the second-tier slot + 1
  int16_t ResourceCode = 0;  // kind 2: the resource worked, 0 none
  uint8_t SkillByte = 0;     // kind 2 without a resource: the first-tier skill (0-10)
  uint8_t DoubleProficiency = 0;  // 1-4 while proficiency counts double
  uint8_t FoodKept = 0;   // the bread that keeps food for a day
  uint8_t DrinkKept = 0;  // the water that keeps drink for a day
  // The bonus totals of the bonus items 37147, 58396, 58397 and 58398: 100
  // while the bags hold at least one unit.
  static constexpr uint16_t kBonusItems[4] = {37147, 58396, 58397, 58398};
  std::array<int32_t, 4> ItemBonuses{};
  // The total of a bonus item; nullptr for any other item.
  int32_t* BonusOfItem(uint16_t itemId) {
    for (size_t i = 0; i < 4; ++i)
      if (kBonusItems[i] == itemId) return &ItemBonuses[i];
    return nullptr;
  }
};

extern Tmek_HighLevelSkill* mek_HighLevelSkill;
