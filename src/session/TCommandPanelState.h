#pragma once
// The command panel's state that the world, the scene and the message
// handlers share with the panel: the server's NPC switches, the weapon class of a self-created art,
// the mini-game an item started and what the NPC services read and set.
//
// One instance lives exactly as long as the command panel
// (windows/commands/Tqo_CommandForm.h), which makes it and frees it: a state without
// a panel, or a panel without its state, never exists. What a model step
// asks of the panel itself (a command, an answer, a map click, the rename
// prompt) goes through `CommandPanelHooks` below, which the panel sets
// while it lives.
#include <array>
#include <cstdint>
#include <string>

#include "core/Hook.h"

class TCommandPanelState {
 public:
  TCommandPanelState();
  ~TCommandPanelState();
  TCommandPanelState(const TCommandPanelState&) = delete;
  TCommandPanelState& operator=(const TCommandPanelState&) = delete;

  // The item whose use opened a prompt or list: number, second value and
  // quality byte. A roasted item's return (184/30) sets the number too, so
  // its repeat is told once; the roasting window's close clears it.
  uint16_t UsedItemNumber = 0;
  uint16_t UsedItemValue = 0;
  uint8_t UsedItemQuality = 0;
  // The kind of the sparring invitation last received (0 single, 1 team),
  // which its answer goes out as (the invitation, sub-codes 33 and 35 of
  // the contest and event messages, sets it).
  uint8_t SparringMode = 0;
  // The battle mode of war kind 34 (0, 1 or 2) as the server last set it.
  uint8_t BattleMode = 0;
  // The bag-3 slot a confirmation of the panel's item use will use (-1 none).
  int32_t RememberedBag3Slot = -1;
  // The book the violet-oil answer sent to be studied: its number, bag-3
  // slot and second word.
  uint16_t PendingStudyBook = 0;
  int32_t PendingStudySlot = -1;
  uint16_t PendingStudyValue = 0;
  // Set by the server while the own organisation may not enter its
  // headquarters: the siege entry request is refused locally.
  bool HqEntryBlock = false;
  // The sea headquarters' stored layout as the server last sent it: a
  // 16-bit count and 9-byte facility records (editing and the depot list
  // start from it).
  std::string SeaHqLayout;
  // When the own character will be deleted (days since 30 December 1899;
  // 0 = no deletion set), as the server last reported it (activity 123).
  double DeletionDate = 0;
  // An item use started the running mini-game (game 50).
  bool ItemStartedGame = false;
  // The weapon class (item id div 1000) chosen for a self-created art; 18
  // allows taking the weapon off.
  uint8_t SelfArtWeaponClass = 0;
  // The six server-set switches 462..467 that show the NPC kinds 60913,
  // 60916, 60935, 60967, 60983 and 38414 (NpcSwitches[0] is switch 462).
  // Switch 462 is also the festival flag: while it is on the treasure
  // dialog asks for the festival offering instead of the dig.
  std::array<uint8_t, 6> NpcSwitches{};
  // What the NPC services read and set: the kind of the NPC whose service
  // opened a menu, the sea-siege flag (set while the headquarters siege
  // runs) and the panel's waiting flag.
  int32_t NpcKind = 0;
  uint8_t SiegeFlag = 0;
  uint8_t WaitingFlag = 0;
  // The world object a click asked the server about last: the resource
  // zone whose permitted workers the owner asked for, or the camp fire
  // whose roasting window was asked for (0 none).
  int32_t RememberedObjectId = 0;
  // The text the next map click sends: the wish waiting for its click on
  // the wish tree (at most 32 bytes), or the name a talisman removal asked
  // for.
  std::string PendingText;
  // The three-way fight setting (0 peace, 1 service, 2 all) that the
  // server changes; the battle's button 34 shows it.
  // Least version: no message sets FightSetting yet (the message that changes the fight setting is not decoded); tests set it
  uint8_t FightSetting = 0;
  // Set by the server while the festival runs: the treasure dialog then
  // asks for the festival offering instead of the dig.
  uint8_t FestivalFlag = 0;
  // The own character's guise code as the server last gave it, and the
  // flag that it changed (the panel's figure reads and clears it).
  uint16_t OwnGuiseCode = 0;
  uint8_t OwnGuiseChanged = 0;
};

// The panel's state; made and freed with the command panel.
extern TCommandPanelState* CommandPanelState;

// What model steps ask of the command panel; the panel sets them when it is
// made and clears them when it goes, so a hook is set exactly while the
// panel (and its state) exists.
struct TCommandPanelHooks {
  // Runs a command code after the refusals (Tqo_CommandForm::ExecuteCommand).
  THook<void(int32_t code)> ExecuteCommand{"CommandPanelHooks.ExecuteCommand"};
  // The panel's answers to the NPC services' questions.
  THook<void(bool ok)> DivorceAnswer{"CommandPanelHooks.DivorceAnswer"};
  THook<void(bool ok)> SoleDivorceAnswer{"CommandPanelHooks.SoleDivorceAnswer"};
  THook<void(bool ok)> BuyBombBoatAnswer{"CommandPanelHooks.BuyBombBoatAnswer"};
  THook<void(bool ok, int32_t tag)> OnRecordSkillConfirm{"CommandPanelHooks.OnRecordSkillConfirm"};
  // The map clicks of the marriage services: the proposal and the wedding.
  THook<void()> ProposeClick{"CommandPanelHooks.ProposeClick"};
  THook<void()> MarriageClick{"CommandPanelHooks.MarriageClick"};
};
extern TCommandPanelHooks CommandPanelHooks;
