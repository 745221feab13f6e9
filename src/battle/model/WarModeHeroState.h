#pragma once
// What the war-mode window (war kind 19) holds that the battle model reads:
// the chosen hero skill slot with its cool-down, the hero kind and its
// targeting type, range and command list, the pending hero command, and
// whether the window is open with the local character as its selected
// hero. The window writes it; the battle's hero rules and reports read it.
#include <array>
#include <cstdint>

// Least version: only the action command writes Mode (0 when a war-kind-19 action is cancelled, 1 when one goes on); nothing fills the rest (the war-mode window and its data come with the war mode), so every other value reads 0 until written
struct TWarModeHeroState {
  static constexpr int kSlots = 5;        // skill slots 1..5
  static constexpr int kHeroKinds = 14;   // hero kinds 1..14
  static constexpr int kCommands = 16;    // hero commands 1..15
  static constexpr int kHeroSkills = 12;  // skill entries per hero
  struct TSkillSlot {
    uint8_t State = 0;             // 2 = cooling down
    uint16_t CooldownSeconds = 0;
    int32_t LastUseMs = 0;         // game tick of the last use
    uint16_t SkillId = 0;
    uint8_t SkillType = 0;         // 0..3
    uint8_t RangeByte = 0;         // the skill's attack range
    uint8_t AreaRange = 0;         // the hero table's area for the skill at its level
  };
  struct THeroKind {
    uint8_t TargetingType = 0;
    uint8_t AttackRange = 0;
    std::array<uint16_t, kCommands> Commands{};  // entry h = command h
    // The hero's skill entries in the war-mode data: a flag (1 = held)
    // and the skill id.
    struct TSkillEntry {
      uint8_t Flag = 0;
      uint16_t SkillId = 0;
    };
    std::array<TSkillEntry, kHeroSkills> Skills{};
  };
  bool WindowOpen = false;
  bool SelectedHeroIsLocal = false;
  uint8_t Mode = 0;          // 1 hero attack, 3 hero skill
  uint8_t SelectedSlot = 0;  // 1..5
  uint8_t HeroKind = 0;      // 1..14
  uint8_t PendingCommand = 0;
  std::array<TSkillSlot, kSlots + 1> Slots{};       // index 0 unused
  std::array<THeroKind, kHeroKinds + 1> Heroes{};   // index 0 unused
  // The hero table's rows of the players: a player id (0 an empty row)
  // and six item places of an item code (0 an empty place) and a byte.
  static constexpr int kHeroRows = 14, kItemPlaces = 6;
  struct THeroRow {
    int32_t PlayerId = 0;
    struct TItemPlace {
      uint16_t ItemId = 0;
      uint8_t Value = 0;
    };
    std::array<TItemPlace, kItemPlaces> Items{};
  };
  std::array<THeroRow, kHeroRows> HeroRows{};

  // The selected slot and hero kind; nullptr outside 1..5 and 1..14.
  const TSkillSlot* SelectedSkill() const {
    return SelectedSlot >= 1 && SelectedSlot <= kSlots ? &Slots[SelectedSlot] : nullptr;
  }
  const THeroKind* SelectedHero() const {
    return HeroKind >= 1 && HeroKind <= kHeroKinds ? &Heroes[HeroKind] : nullptr;
  }
};

// Program lifetime; the war-mode window and tests write it.
TWarModeHeroState& WarModeHeroState();
