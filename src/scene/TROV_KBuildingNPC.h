#pragma once
// The furnishings placed in the player homes. One stored layout (slot) of
// at most 120 furnishing records per home map, the list being edited in the
// layout editor (record i of the list belongs to record i of the slot while
// nothing was changed), its undo copy, the restore list used on entering a
// home, and one click target per record.
//
// The slot of map N is (N mod 100) x 2, plus 1 for 24xxx maps, 0 for any
// other map; houses of different blocks with the same last two digits share
// a slot. A map whose last two digits pass 59 has no slot (the slot would
// pass 119): nothing is stored or restored for it.
//
// The operations that touch the draw lists, the catalogue or the category
// stock go through the home view (ROV_KDraw), which owns those.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/Tqo_HoverObject.h"

// One placed furnishing: kind (0 empty record, 1..77), anchor cell, layer
// (0 for the rugs 69..74, 1 otherwise), state, and the footprint extents
// copied from the catalogue when it was placed.
struct TFurnishingRecord {
  uint16_t Kind = 0;
  uint16_t U = 0, V = 0;
  uint8_t Layer = 1;
  uint8_t State = 0;
  int32_t ExtentU = 1, ExtentV = 1;
};

// The click target of one furnishing: its index and whether it takes part
// in the mouse hover (and so receives clicks: the home view's map click
// routes a press on the hovered target to UseHomeFurniture or
// OpenFurnitureMenu).
class TROV_NPCModule : public Tqo_HoverObject {
 public:
  int16_t Index = 0;
  bool Enabled = false;
};

class TROV_KBuildingNPC {
 public:
  static constexpr size_t kSlots = 120, kRecords = 120;
  using TSlot = std::array<TFurnishingRecord, kRecords>;

  TROV_KBuildingNPC();

  static int32_t SlotOfMap(int32_t map);
  // A home map (23xxx, 24xxx) whose last two digits are at most 59.
  static bool HasSlot(int32_t map);
  // Layer of a kind: 0 for the rugs 69..74, 1 otherwise.
  static uint8_t LayerOfKind(int32_t kind) { return kind >= 69 && kind <= 74 ? 0 : 1; }

  TSlot& Slot(int32_t slot) { return slots_[static_cast<size_t>(slot)]; }
  const TSlot& Slot(int32_t slot) const { return slots_[static_cast<size_t>(slot)]; }
  TSlot& Current() { return Slot(CurrentSlot); }

  // Clears slots, lists and counts; the click targets index i, disabled.
  void Create();
  // The draw lists emptied, the walk mask all walkable, every record of the
  // own map's slot and of the list emptied, that slot's count and the
  // running count 0.
  void ClearAll();
  // From the server's data: the kind selected when it differs from the
  // current one, then written into the first empty record of the own map's
  // slot and the list record of the same index (a full slot, and a kind 0,
  // take nothing).
  void PlaceHomeFurniture(int32_t kind, int32_t u, int32_t v);
  // Click target i enabled exactly when record i of the current slot holds
  // a kind outside 69..74; the housing controller's kind codes follow.
  void RefreshModules();
  // The current slot's count becomes the running count.
  void StoreCurrentLayout();
  // Kind and anchor of every record of the current slot into the restore list.
  void SaveSlotForRestore();
  // The restore list's furnishings placed again (PlaceHomeFurniture).
  void PlaceRestoreList();
  // The list and its count into the undo copy.
  void SaveUndo();
  // The list and the undo copy exchanged (records and counts).
  void SwapUndo();
  // The server confirmed the layout: the current slot becomes the list's
  // kinds and anchors.
  void AcceptLayout();
  // The list rebuilt in the editor from the current slot (each stored
  // furnishing takes its unit of stock back), then the draw lists from it.
  void ReloadCurrentFromSlot();
  // Every stock count 0, then one per furnishing of the current slot.
  void ResetCategoryCounts();
  // The sequence of entering home map `map`: slot, restore, placement, the
  // click targets, the view's LoadHome, the stored count, the size class
  // of the current house and the walk mask.
  void EnterHome(int32_t map);
  // The layout message of the current home (style byte and the (kind, u,
  // v) triples in message order): the slot of the own map, ClearAll, the
  // triples placed, the click targets, the view's LoadHome, the stored
  // count, the size class of the style (0 for style 0 and styles above
  // 20) and the walk mask.
  // The map objects of the home's base map are loaded before the view's
  // LoadHome (HomeBaseMap, kept in StageStorage).
  void ApplyLayout(uint8_t style, const std::vector<std::array<uint8_t, 3>>& triples);
  // The base map of a home of size kind `sizeKind` on home map `map`: by
  // the kind's group (1-6, 7-11, 12-16, 17-20), on an even map the group's
  // second-floor base, on an odd map the base of the kind's style; `current`
  // where no rule applies (size kind 0 or above 20).
  static int32_t HomeBaseMap(int32_t sizeKind, int32_t map, int32_t current);
  // The list's furnishings holding a kind.
  int32_t CountListed() const;

  // The own player is the house's resident: its tenant when it is rented,
  // else its owner.
  static bool IsResident();
  // A left click on click target `target` in the home view: storage
  // [9D 05] + index + 1, stalls [9E 10] / [9E 14], beds (the resident's
  // rest question, yes [9E 23]; a visitor [9E 22]), the Go board (the
  // resident's board window; a visitor [9E 21]). Ignored for the staff's
  // characters.
  void UseHomeFurniture(int32_t target);
  // A right click: the resident's furnishing menu (the housing controller's
  // ClickBuilding).
  void OpenFurnitureMenu(int32_t target);
  // The paid rest offer confirmed: [9E 23].
  static void ConfirmPaidRest();
  // The enabled click target of record `owner`, else nullptr.
  TROV_NPCModule* Target(int32_t owner);

  int32_t CurrentSlot = 0;
  std::array<TROV_NPCModule, kRecords> Modules{};
  // One count per slot; count 0 doubles as the running count of the layout
  // being placed.
  std::array<int32_t, kSlots> SlotCounts{};
  int32_t ListCount = 0, UndoCount = 0;
  TSlot List{}, Undo{}, Restore{};
  int32_t RestoreCount = 0;

 private:
  // The last steps of both: LoadHome, the stored count, size class, walk mask.
  void FinishLoad(int32_t map, uint8_t style);
  std::array<TSlot, kSlots> slots_{};
};

extern TROV_KBuildingNPC* ROV_KBuildingNPC;
