#pragma once
// The NPCs of the current map: 3200 slots with Count (NPCs held) and Top
// (one past the highest slot in use), filled from the map's placement
// records on every map change (LoadMapNpcs after Clear), updated every
// tick, added to the viewport's draw list every frame, and shown or hidden
// by the game clock (OnShichenChanged, OnKeChanged) and the server's
// switches. The server copies and removes NPCs (ServerAddOrRemove) and
// re-skins the champions' and the leading guild's statues.
//
// Slots stay dense: a removal frees the NPC and moves the last one into
// its slot, so Count always equals Top and an add takes slot Top; with all
// 3200 slots used an add answers -1.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/npcs/Tqo_NPC.h"

class Tqo_MapCtrl;
class TMapClick;

class Tqo_NPCManager {
 public:
  static constexpr int32_t kCapacity = 3200;
  // The statues' NPC kind and the look of an unclaimed statue.
  static constexpr uint16_t kStatueKind = 41288;
  static constexpr uint16_t kPlainStatueSprite = 41378;

  Tqo_NPCManager();
  ~Tqo_NPCManager();
  Tqo_NPCManager(const Tqo_NPCManager&) = delete;
  Tqo_NPCManager& operator=(const Tqo_NPCManager&) = delete;

  // --- Slots ---------------------------------------------------------------------
  // A new NPC of this number and kind with its kind's values, in slot Top;
  // -1 for a refused kind or a full table. The callers copy the name.
  int32_t AddNpc(uint16_t number, uint16_t kind, const std::string& name);
  // Kind 58021 on scene map 3501 outside shichen 0, and kind 60441 on
  // scene map 8206.
  static bool IsRefused(uint16_t kind);
  Tqo_NPC* NpcAt(int32_t slot) const;
  int32_t KindOfNumber(uint16_t number) const;
  Tqo_NPC* NpcOfNumber(uint16_t number) const;
  // The first NPC of the kind (and, unless number is -1, of that number).
  int32_t IndexOfKind(uint16_t kind, int32_t number = -1) const;
  // The first NPC of the kind whose home point is (x, y).
  int32_t IndexOfKindAt(uint16_t kind, int32_t x, int32_t y) const;
  // Frees the NPC of the slot and moves the last NPC into it; nothing for
  // a slot outside 0..Top - 1.
  void RemoveAt(int32_t slot);
  void Clear();
  // The first statue with this number, or nil.
  Tqo_NPC* StatueOfNumber(uint16_t number) const;

  // --- Map change and clock --------------------------------------------------------
  // The current map's NPCs from the event pack's NPC directory, with the
  // map's rules (names, practice positions, instance slots, statues, the
  // costume event, the event-NPC lists).
  void LoadMapNpcs();
  // One NPC directory entry without the map's extras (a placed object's);
  // nothing for an index outside the directory.
  void AddFromPlacement(int32_t index);
  // Every NPC one tick, each on its own: a failing NPC is skipped (logged
  // once) and the others go on. Nothing in scene modes 6 and 8.
  void UpdateAll();
  void OnShichenChanged(uint8_t shichen);
  void OnKeChanged();
  // Least version: no input asks RefreshVisibility yet
  void RefreshVisibility();

  // --- Drawing ---------------------------------------------------------------------
  // The shown NPCs inside the view's margin into the viewport's draw list.
  void AddToDrawList(Tqo_MapCtrl& view, int32_t viewLeft, int32_t viewTop);
  // Kind 60457 on map 2496 follows the control bar's warning time: hidden
  // for 60 s after it (with a notice when it was shown), then shown; the
  // warning time restarts 63 s after it. The draw-list pass applies it.
  void ApplyWarningTime(Tqo_NPC& npc);

  // --- Server-driven changes -----------------------------------------------------------
  // Mode 1 copies the first NPC of the kind to (x, y); mode 2 removes the
  // NPC of the kind whose home point is (x, y).
  void ServerAddOrRemove(uint16_t kind, int32_t x, int32_t mode, int32_t y);
  // Least version: no message gives a statue sprite (SetStatueSprite); the champion statues set theirs themselves
  // A sprite of 0 changes nothing.
  void SetStatueSprite(uint16_t number, uint16_t sprite);
  // Statues 38, 39 and 36 by the champion records 1, 2 and 3.
  void RefreshChampionStatues();

  int32_t Top = 0;
  int32_t Count = 0;
  int32_t ServerAdded = 0;
  int32_t ChatterIndex = 0;
  // The kinds holding the eight event-instance slots (index 1..8; 0 unused).
  std::array<uint16_t, 9> InstanceSlots{};
  // Update faults swallowed so far.
  int32_t UpdateFaults = 0;

 private:
  void PlaceFromRecord(Tqo_NPC& npc, int32_t index, int32_t cell);
  void ApplyMapRules(Tqo_NPC& npc, int32_t index);
  // Slots 0..Top-1, dense: the table grows and shrinks with Top (at most
  // kCapacity).
  std::vector<std::unique_ptr<Tqo_NPC>> items_;
};

extern Tqo_NPCManager* NPCManager;

// After the organisation rank record was read: the leading organisation's
// statue (number 37) takes the rank look that the record's look byte
// selects (2: 41390, 1: 41387), which the record remembers; any other look
// byte gives it back the plain look when the record held a rank look, and
// the record forgets it. Nothing changes while the statue is not on the map.
void RefreshGuildStatue();

// Lets the map's press on the hovered NPC reach its DoSelect (a left press
// on a shown NPC); chained in front of the click routine the map click
// had.
void InstallNpcClick(TMapClick& click);
