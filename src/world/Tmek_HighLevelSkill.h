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
  // The advanced-skill state: 1 idle; 2 and 3 decide which hoes fit the
  // own farm plot.
  uint8_t State = 1;
  void SetState(uint8_t state) { State = state; }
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
  // The express delivery's pending action for the reply: 1 authorise a
  // player to collect, 2 withdraw such an authorisation, 3 list the
  // authorised players.
  uint8_t ExpressKind = 0;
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
  // The automatic work the resume record keeps and restarts.
  struct TAutoEntry {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };
  uint8_t AutoOn = 0;    // the automatic work runs
  uint8_t AutoMode = 0;  // 1 or 2
  TAutoEntry AutoEntries[3] = {};
  uint8_t Step = 0;
  uint32_t WorkStart = 0;  // game clock of the work's start; 0 while none runs
  int32_t PracticeBook = 0;  // 63182..63511, 0 for none
  int32_t PracticeSkill = 0;
  int32_t PracticeLevel = 0;
  int32_t FurnaceStep = 0;
  int32_t FurnaceRecipe = 0;
  uint8_t FurnaceOn = 0;
  uint8_t Owl = 0;  // the value the owl was sent out with
  // The porter hired to carry items, and its value; maps that ban porters
  // dismiss it.
  uint8_t PorterHired = 0;
  int32_t PorterValue = 0;
  uint8_t WorkMode = 0;  // the work-mode flag: the roaming monsters act sooner
};

extern Tmek_HighLevelSkill* mek_HighLevelSkill;
