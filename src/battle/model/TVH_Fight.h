#pragma once
// The battle model of the battle in progress, as far as other units read it
// today: the own side's fighter slots with their cells, two flags, and what
// the bottom bar shows of the battle (its kind and id, the own fighter's
// 气 and 内力, the 内力 maximum by level, the counters of the special
// battles). The global is nil outside a battle.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One fighter record.
struct Human {
  uint8_t inUse = 0;  // the slot holds a fighter
  uint8_t cellX = 0;  // the fighter's cell: column and row
  uint8_t cellY = 0;
  int32_t Id = 0;  // the fighter id
  // The special art shown over the fighter (its second kind's name is used
  // when the first has none) and the inner art shown; 0 = none.
  uint8_t ArtShowKind = 0, ArtShowKind2 = 0, InnerShowKind = 0;
};

// One side's record of the battle header (26 bytes in the battle
// protocol): the side number, the presence byte, the values the war
// effect's settings (side 0) or options (side 1) give, and the last byte.
struct TBattleSideRecord {
  uint8_t Side = 0;
  uint8_t Present = 0;
  uint16_t First = 0;      // tag 1
  uint16_t Second = 0;     // settings tag 2
  uint8_t OptionByte = 0;  // options tag 2
  uint16_t OptionWord = 0;  // options tag 3
  uint8_t PairA = 0, PairB = 0;  // options tag 4
  uint16_t LinkWord = 0;   // options tag 5
  int32_t LinkValue = 0;
  uint8_t Last = 0;
  bool operator==(const TBattleSideRecord&) const = default;
};

// An entry of the enemy list (31 bytes in the battle protocol).
struct TBattleEnemy {
  int32_t Id = 0;
  uint16_t Kind = 0;
  uint16_t ObjectIndex = 0;
  std::string Name;  // at most 20 bytes
  uint8_t Byte = 0;
  uint8_t HeadCount = 0;
};

// Least version: fighter slots hold only their cell, id and show kinds; the header the scene writes, the grid's cell values, the bar's values, the changed flag, the weapon flags, the mud-puppet effect and the item use's flags are only stored (BeginItemTargeting only records its item); no battle state, turns or commands; CancelCommand and AssignSkillsToButtons only count; ExecuteButtonCommand only records
class TVH_Fight {
 public:
  static constexpr int kSideSlots = 250;
  // Side A: slot 0 is the local player's own fighter.
  std::array<Human, kSideSlots> sideA{};
  uint8_t isThinker = 0;        // this client decides for the computer's fighters
  uint8_t reanchorCounter = 0;  // 1 after the application was activated again

  // What the bottom bar reads (nothing fills them yet).
  uint8_t BattleKind = 0;
  int32_t BattleId = 0;
  // The battle field's origin on the screen (where the battle view puts it).
  int32_t FieldOriginX = 0, FieldOriginY = 0;
  uint32_t OwnQi = 0, OwnQiMax = 0;  // the own fighter's 气
  uint32_t OwnInnerForce = 0;        // and its 内力
  uint16_t OwnLevel = 0;
  // The 内力 maximum by level (index = level); a level past its end has 0.
  std::vector<uint32_t> InnerForceMaxByLevel;
  uint32_t InnerForceMaxOfLevel(uint16_t level) const {
    return level < InnerForceMaxByLevel.size() ? InnerForceMaxByLevel[level] : 0;
  }
  uint8_t VillagersRescued = 0;
  uint8_t VillagersKilled = 0;
  uint16_t KillCount = 0;
  uint32_t SpecialCount = 0;  // enemies killed, torches picked up or trees left
  std::array<uint32_t, 3> CampScores{};
  uint8_t Kind = 0;            // the battle's kind (6 and 18 assembly, 10 sect competition, ...)
  uint8_t OwnDataChanged = 0;  // the own fighter's values changed: the battle takes them again
  // The active skills changed: the skill buttons are assigned again.
  void AssignSkillsToButtons() { ++SkillAssignments; }
  int32_t SkillAssignments = 0;
  // An attribute weapon's effect runs (any flag set): equipment stays on.
  std::array<uint8_t, 4> AttributeWeaponFlags{};
  int32_t MudPuppetEffect = 0;  // not 0 while the mud-puppet art works
  // The battle's war kind and map (3 and 5609..5708: a headquarters war).
  uint8_t BattleWarByte = 0;
  int32_t BattleMap = 0;

  // The header of the battle start, as the scene fills it.
  uint8_t BattleFlag = 0;
  uint8_t BattleOption = 0;
  int32_t BattleFightId = 0;
  uint8_t BattleRole = 0;
  uint8_t BattleType = 0;
  uint16_t BattleEffectIndex = 0;
  int32_t BattleValue = 0;
  std::array<TBattleSideRecord, 2> Sides{};
  uint8_t BattleWarValue = 0;
  // The enemy list: at most kEnemyCapacity entries (its count is a byte),
  // and the head count of all of them.
  static constexpr size_t kEnemyCapacity = 255;
  std::vector<TBattleEnemy> Enemies;
  uint8_t EnemyTotal = 0;

  // The battle grid's cell values (row, column), and the mark that cells
  // changed after the layout.
  static constexpr int32_t kGridSide = 151;
  std::array<std::array<int16_t, kGridSide>, kGridSide> Grid{};
  uint8_t GridChanged = 0;
  // Drops the pending battle command (the system menu's commands do).
  void CancelCommand() { ++CancelledCommands; }
  int32_t CancelledCommands = 0;
  // What the shortcut bar's item use reads: the lock byte (set: no item
  // use), the second mode byte, the command-ready flag, the item-lock byte,
  // the safe-zone value and whether the own fighter may act now; and the
  // item whose target the battle asks for next (BeginItemTargeting).
  uint8_t LockByte = 0;
  uint8_t SecondMode = 0;
  uint8_t CommandReady = 1;
  uint8_t ItemLock = 0;
  uint8_t SafeZone = 0;
  uint8_t OwnMayAct = 1;
  bool CanAct() const { return OwnMayAct != 0; }
  struct TTargetingItem {
    uint16_t ItemId = 0, Serial = 0;
    uint8_t Key = 0;
  };
  TTargetingItem TargetingItem;
  void BeginItemTargeting(uint16_t itemId, uint16_t serial, uint8_t key) { TargetingItem = {itemId, serial, key}; }
  // The bodyguard summon items used in this battle.
  std::vector<uint16_t> SummonedBodyguards;
  // What the play assistant reads and writes: the own side's fighter
  // count, the war kind, sub-kind and mode value, and the command codes of
  // the button command. ExecuteButtonCommand only records the pending code
  // with its report flag.
  uint8_t SideACount = 0;
  uint8_t WarKind = 0;
  uint8_t WarSubKind = 0;
  int32_t WarModeValue = 0;
  uint8_t PendingCommand = 0;
  uint8_t ExecutedCommand = 0;
  struct TButtonCommand {
    uint8_t Code = 0, ReportFlag = 0;
  };
  std::vector<TButtonCommand> ButtonCommands;
  void ExecuteButtonCommand(uint8_t reportFlag) { ButtonCommands.push_back({PendingCommand, reportFlag}); }
};

extern TVH_Fight* VH_Fight;
