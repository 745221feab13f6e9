#pragma once
// The resume record: what the own character was doing by itself when the
// connection was lost, so that an automatic re-login can start it again
// once the new scene is complete.
#include <array>
#include <cstdint>

struct TResumeWork {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

struct TResumeRecord {
  // Activity kinds.
  static constexpr uint8_t kNone = 0;
  static constexpr uint8_t kTraining = 1;
  static constexpr uint8_t kGatherTree = 2;  // gathering work, own map state 5
  static constexpr uint8_t kGatherMine = 3;  // own map state 3
  static constexpr uint8_t kGatherFish = 4;  // own map state 4
  static constexpr uint8_t kSkillWork = 5;   // own map state 6
  static constexpr uint8_t kAdvancedWork = 6;
  static constexpr uint8_t kFurnace = 7;
  static constexpr uint8_t kPractice = 8;
  // Option bits.
  static constexpr uint8_t kAutoMode1 = 0x01;
  static constexpr uint8_t kAutoMode2 = 0x02;
  static constexpr uint8_t kFurnaceOn = 0x04;
  static constexpr uint8_t kOwlOut = 0x08;
  static constexpr uint8_t kBookBoy = 0x10;
  // Practice books.
  static constexpr int32_t kFirstBook = 63182;
  static constexpr int32_t kLastBook = 63511;
  static constexpr int kPages = 50;
  static constexpr int kSlots = 8;

  uint8_t Kind = kNone;
  uint8_t Options = 0;
  uint8_t Step = 0;
  // The training window's values (kind 1 is the training to rebuild): the
  // refill toggle, the top row it had scrolled to, the screen point of the
  // last row it picked (the rebuilt window picks it again) and whether the
  // refill was switched on.
  uint8_t TrainingToggle = 0;
  int32_t TrainingScrollTop = 0;
  int32_t TrainingClickX = 0;
  int32_t TrainingClickY = 0;
  uint8_t TrainingRefillRequested = 0;
  uint16_t CursorSubMode = 0;
  // The work fields RestoreResumeWork copies into the role.
  uint8_t AutoWorkMode = 0;
  uint16_t WorkValueA = 0, WorkValueB = 0;
  uint8_t WorkByte = 0;
  int32_t WorkValue = 0;
  uint8_t AutoRefillMode = 0;
  uint16_t WorkValueC = 0;
  uint16_t ToolItem = 0;
  int32_t Value = 0;    // kind 7: the recipe; kind 8: the book or the skill number
  int32_t InPlace = 0;  // kinds 2-5: the cursor's tool mode; 7: the furnace step; 8: the level
  uint8_t NoCursor = 0;
  std::array<TResumeWork, 3> SavedWork{};
  uint8_t Owl = 0;
  // Pages 1..50 (index 0..49) of eight entries.
  std::array<std::array<TResumeWork, kSlots>, kPages> Shortcuts{};
};
