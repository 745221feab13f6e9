#pragma once
// The bottom bar's state that the world, the scene and the message
// handlers share with the bar: the held Ctrl key, the item-name switch, the
// place name, the server's event fields and the contests' switch flags; the
// rules that read them (the event area, the table-event scene) and the
// event NPCs' steps (the battle an event NPC starts, the swap of their
// places, ControlBarState_EventNpcs.cpp).
//
// One instance lives exactly as long as the bottom bar
// (windows/controlbar/Tqo_ControlForm.h), which makes it and frees it: a state without
// a bar, or a bar without its state, never exists. What a model step asks
// of the bar itself goes through `ControlBarHooks` below, which the bar
// sets while it lives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"

class TControlBarState {
 public:
  static constexpr int kShortcutPages = 50;
  static constexpr int kSwitchFlags = 22;

  // The table-event scene: event kind 4 on the maps 3301..3305 and 3307.
  bool IsEventTableScene() const;
  // Whether the own map lies in the event area the server set.
  bool IsInEventArea() const;
  // The event NPCs of kind 1 (look 41231, 4 places) or 2 (looks 41073 and
  // 41074, 5 places) swap their places at random.
  void ShuffleEventNpcs(int32_t kind);
  // The battle an event NPC of that look starts for the own side (none for
  // another look or the other side); the two NPC values go into the fight
  // request, the extra value is the caller's (5 for looks 60028-60031).
  void StartEventNpcFight(int32_t look, int32_t firstValue, int32_t extra, int32_t secondValue);

  // The Ctrl key is held (the bar's keys set it; the map reads it).
  uint8_t CtrlHeld = 0;
  // The item-name switch: ground items show their names on the map.
  // Least version: nothing sets ItemNameSwitch, InstanceFlags or EventSide yet (the switch's input and the event messages that carry the instance flags and the own event side are not named); tests set them
  uint8_t ItemNameSwitch = 0;
  std::string PlaceName;  // the scene writes it
  // The city invasion (contest sub-codes 100-104): the city (0 none, 1 the
  // 3300 maps, 2 the 1300 maps, 3 the 2800 maps, 4 the 8100 maps), the
  // running flag, the wave (1 盗贼, 2 妖物, 3 黄金猪 with the golden-pig NPCs
  // 60028-60063 and item 64548, 4 鬼怪; 0 after the end), the enemies of
  // the wave left and the look override (2 draws every NPC of the invaded
  // city's area with look 20435). EventGmCount is the GM's second number.
  uint8_t InvasionCity = 0;
  uint8_t InvasionActive = 0;
  uint8_t InvasionWave = 0;
  uint16_t InvasionRemaining = 0;
  uint8_t InvasionLook = 0;
  uint16_t EventGmCount = 0;
  // The staged event of map 2806 (stage 1..7, 0 none) and its 22 step
  // marks (StepMarks[0] is step 1), the event map, the eight instance
  // flags, the 24 practice counters by practice position
  // (PracticeCounters[0] is position 1), the request a costume NPC's click
  // leaves pending and the warning time of map 2496.
  uint8_t ContestStage = 0;
  std::array<uint8_t, 22> StepMarks{};
  uint16_t EventMap = 0;
  std::array<uint8_t, 8> InstanceFlags{};
  std::array<uint16_t, 24> PracticeCounters{};
  // The maximum hit points the server gives the fighters of up to ten NPC
  // kinds (activity 93, its 80 bytes as they stand): pairs of kind and
  // maximum.
  struct TNpcHpOverride {
    int32_t Kind = 0, MaxHp = 0;
  };
  std::array<TNpcHpOverride, 10> NpcHpOverrides{};
  // The server's cycle code (1..7) that decides which products the
  // rotating recipe lists of kinds 41262-41267 offer; 0 while unknown.
  // Least version: the server message that stores the cycle code is not decoded yet; tests set it
  uint8_t CycleCode = 0;
  std::string PendingRequest;
  uint32_t WarningTime = 0;
  // How many martial arts the own character may hold (activity 70);
  // learning is refused once that many are held.
  uint16_t MaxMartialArts = 16;
  // The own side in the event (1 or 2): which event NPCs it may fight.
  uint8_t EventSide = 0;
  // The last event-NPC list built and the last event-NPC fight asked for.
  int32_t ListedEventNpcKind = 0;
  struct TEventNpcFight {
    int32_t Kind = 0, HomeX = 0, Mode = 0, HomeY = 0;
  };
  std::vector<TEventNpcFight> EventNpcFights;
  // War kind 14: the bar's marked cells (row, column) and its mark mode
  // 0..2, which the battle grid draws over them (modes 0 and 1 one tile,
  // mode 2 another).
  // Least version: no message fills the marked cells or sets the mark mode yet; tests set them
  struct TMarkedCell {
    uint8_t Row = 0, Column = 0;
  };
  std::vector<TMarkedCell> MarkedCells;
  uint8_t MarkMode = 0;
  // The bar's switch mode (1 or 2) and when it switched (game clock ms);
  // NPC kinds 60718 and 60719 glow by it for five seconds.
  // Least version: no message sets the switch mode yet; tests set it
  uint8_t SwitchMode = 0;
  uint32_t SwitchTime = 0;
  bool IsControlMarkedCell(int32_t row, int32_t column) const;
  // The owner table: ten owners' fighter ids and hit points (the battle
  // gives NPC kinds 60236 and 60237 their owner's hit points).
  // Least version: no message fills the owner table yet; tests set it
  struct TOwnerEntry {
    int32_t OwnerId = 0;
    int32_t Hp = 0;
  };
  std::array<TOwnerEntry, 10> OwnerTable{};
  // The contest flag of battle map 211400: while set, no battle command
  // button is enabled there, and the second verse list stays on the screen
  // without its twelve-second countdown.
  uint8_t ContestFlag = 0;
  // War kind 14's lit grid points: four lists of 15 (column, row, on)
  // entries. Battle map 211400 reads the first list in point mode 0 and the
  // second in point mode 1 (while ContestFlag is set or for twelve seconds
  // from PointListStart, game clock ms; the bar shows that list's verse);
  // battle map 211200 reads the third and battle map 1713300 the fourth.
  // Least version: the battle grid does not ask TVH::IsLitPoint (how it shows a lit point is not known)
  static constexpr int kPointLists = 4;
  static constexpr int kPointsPerList = 15;
  static constexpr int kBossCellList = 3;  // the fourth list
  struct TLitPoint {
    uint8_t Column = 0, Row = 0, On = 0;
  };
  std::array<std::array<TLitPoint, kPointsPerList>, kPointLists> PointLists{};
  uint8_t PointMode = 0;
  uint32_t PointListStart = 0;
  // Cleared when a memory phase starts; nothing else reads it.
  uint32_t MemoryReserved = 0;
  // The switch flags 1..22 of the contests; SwitchFlags[0] is flag 1.
  std::array<uint8_t, kSwitchFlags> SwitchFlags{};
  // The two timers of the timed item 37148 (start on the game clock,
  // duration in seconds, frozen), set by the stall messages of opcode 189
  // (54, 55, 57, 58), and the wound values of items 63026-63027
  // (damage taken, its maximum, an attribute value, a state 0..6).
  struct TItemTimer {
    uint32_t Start = 0;
    int32_t Duration = 0;
    uint8_t Frozen = 0;
  };
  std::array<TItemTimer, 2> ItemTimers{};
  struct TWoundValues {
    int32_t Damage = 0, MaxDamage = 0, Attribute = 0;
    uint8_t State = 0;
  };
  TWoundValues Wound;
  // The contest family's event byte (kept, read by nothing yet), the
  // mini-game draw's three values and the three battle skill slots (skill
  // id, the server's two values, the skill's name; id 0 is an empty slot).
  uint8_t EventByte = 0;
  std::array<uint16_t, 3> DrawValues{};
  struct TBattleSkillSlot {
    int32_t SkillId = 0;
    uint16_t Value = 0;
    int32_t Amount = 0;
    std::string Name;
  };
  std::array<TBattleSkillSlot, 3> BattleSkillSlots{};
};

// The bar's state; made and freed with the bottom bar.
extern TControlBarState* ControlBarState;

// What model steps ask of the bottom bar; the bar sets them when it is made
// and clears them when it goes, so a hook is set exactly while the bar (and
// its state) exists.
struct TControlBarHooks {
  // The role's eight shortcuts into the options' current page, the page
  // back into the role's shortcuts and the bar's slots, and the next page.
  THook<void()> SaveShortcutPage{"ControlBarHooks.SaveShortcutPage"};
  THook<void()> LoadShortcutPage{"ControlBarHooks.LoadShortcutPage"};
  THook<void()> NextShortcutPage{"ControlBarHooks.NextShortcutPage"};
  // The chat editor takes the focus.
  THook<void()> FocusChatEditor{"ControlBarHooks.FocusChatEditor"};
  // Whether the bar is shown.
  THook<bool()> Visible{"ControlBarHooks.Visible"};
  // Shows or hides the bar (the ship control panel takes its place).
  THook<void(bool)> SetVisible{"ControlBarHooks.SetVisible"};
  // Hides or shows the bar at the end of the frame, through the window
  // manager's deferred lists (the battle talk).
  THook<void()> HideLater{"ControlBarHooks.HideLater"};
  THook<void()> ShowLater{"ControlBarHooks.ShowLater"};
};
extern TControlBarHooks ControlBarHooks;
