#pragma once
// The items placed in the guild headquarters zones (one global,
// Zil_KBuildingNPC, made and freed by the zone model Zil_KDraw): walls,
// towers, gates, furniture, banners, cabinets, beds and the guardian
// beasts' seats. It keeps one item list per zone slot (2..27, the zone slot
// numbering of scene/TZil_KDraw.h), the shown list (0: what is on screen,
// or a battle's copy of a slot), the layout editor's list (28) and its
// one-step undo copy (29), and one click target per clickable kind.
//
// Index agreement: an item added to the shown zone slot takes the same
// index in the shown list, so one index names it in both (the battle's
// item states and the display pieces' owners rely on it). Only the shown
// list holds the beast seats' own footprints; the slot keeps the
// catalogue's.
//
// Every index, slot, kind and cell is checked: a slot outside 0..27, an
// index of 1500 or more, a kind outside 1..162 or a cell beyond 16 bits
// adds nothing (logged) and changes nothing else. Off the headquarters maps
// the shown zone slot is 0, the shown list itself: an item is then written
// (and counted) once.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Tqo_HoverObject.h"

// One placed item (22 bytes as the server and the battle see it).
struct TZil_Item {
  uint16_t MaterialId = 0;  // the material item id of the kind
  int16_t Kind = 0;         // 0 a free record
  uint16_t U = 0, V = 0;    // the anchor cell
  uint8_t Layer = 0;        // 0 ground, 1 standing (blocks walking), 2 overhead
  uint8_t State = 0;        // 0 intact, 1 and 2 destroyed, 3 damaged, 4 badly damaged
  int32_t ExtentU = 0, ExtentV = 0;  // covers U - ExtentU + 1 .. U by V - ExtentV + 1 .. V
  int32_t HeightRows = 0;
  bool operator==(const TZil_Item&) const = default;
};

// What the mouse is over when it lies on the picture of a clickable item:
// the kind it stands for.
class TZil_NPCModule : public Tqo_HoverObject {
 public:
  explicit TZil_NPCModule(int16_t kind) : Kind(kind) {}
  int16_t Kind = 0;
  // The guardian beast's name label of a beast seat at the last beast
  // figure drawn (other kinds draw nothing).
  void DrawLabel() const;
};

class TZil_KBuildingNPC {
 public:
  static constexpr int32_t kLists = 30;
  static constexpr int32_t kRecords = 1500;
  static constexpr int32_t kShown = 0, kEditor = 28, kBackup = 29;
  static constexpr int32_t kEditorRecords = 1400;
  static constexpr int32_t kKinds = 163;  // click targets by kind 0..162

  TZil_KBuildingNPC();
  ~TZil_KBuildingNPC();
  TZil_KBuildingNPC(const TZil_KBuildingNPC&) = delete;
  TZil_KBuildingNPC& operator=(const TZil_KBuildingNPC&) = delete;

  // Adds an item to the shown zone slot and the shown list at the same
  // index; 0 when the slot is full or a value does not fit (0 is also a
  // valid index: Added tells them apart).
  int32_t AddItem(int32_t kind, int32_t u, int32_t v, int32_t layer, int32_t extentU, int32_t extentV);
  // Adds an item to the editor list (indexes 0..1399); 0 and the notice
  // "布置物不能超过1400个物品" when they are all used.
  int32_t AddEditorItem(int32_t kind, int32_t u, int32_t v, int32_t layer, int32_t extentU, int32_t extentV);
  // Whether the last AddItem or AddEditorItem added its item.
  bool Added = false;
  // The fixed items: a kind at a cell.
  struct TFixedItem {
    int16_t Kind;
    uint16_t U, V;
  };
  // The fixed items of the shown zone, banners first (none during a war).
  static std::vector<TFixedItem> FixedItems(int32_t slot, int32_t map, bool war);
  // The kind of record `index` of the shown zone slot (0 outside).
  int16_t KindAt(int32_t index) const;
  // Gives the record's category stock back to the editor and frees it.
  void RemoveEditorItem(int32_t index);
  // Rebuild the display and the walk mask from the shown zone slot / the
  // editor list.
  void ShowZoneSlot();
  void ShowEditorList();
  // The 1500 records of slot `slot` become the shown list (a battle's copy).
  void LoadZoneSlot(int32_t slot);
  // Record `index`'s state in the shown list and the shown zone slot.
  void SetItemState(int32_t index, uint8_t state);
  // Every item of the shown zone slot and the shown list removed, the
  // display cleared.
  void ClearAll();
  // Selects the kind when it is not the current one, then adds the item
  // with its display pieces (sorted); false when nothing was added.
  bool PlaceItem(int32_t kind, int32_t u, int32_t v);
  // The shown zone's banners, beast seat and buildings; one the slot holds
  // already (the same kind at the same cell) is not added again.
  void PlaceFixedItems();
  void CopyZoneSlotToEditor();
  void BackupEditorList();
  void SwapWithBackup();
  // Least version: the headquarters war's battle screen that asks which items hold a cell (HitTestShown) is not built
  // Fill Zil_KDraw's HitList with the items whose footprint holds (u, v).
  void HitTestShown(int32_t u, int32_t v);
  void HitTestEditor(int32_t u, int32_t v);
  bool IsSendable(int32_t index) const;
  void OnTargetClicked(const TZil_NPCModule& target);

  // The click target of a kind (nil for kinds without one).
  TZil_NPCModule* ClickTarget(int32_t kind) const;
  const TZil_Item& Record(int32_t list, int32_t index) const;
  TZil_Item& RecordRef(int32_t list, int32_t index);

  int16_t HoverKind = 0;
  int32_t FigureX = 0, FigureY = 0;
  // The slot the battle copied into the shown list (-1 none; a showing or
  // clearing of the shown list ends the copy): the battle's damage reaches
  // it even where the shown zone slot is another (the halls' battles copy
  // the grounds' slot).
  int32_t BattleSlot = -1;
  std::array<int32_t, kLists> Counts{};

 private:
  std::vector<std::array<TZil_Item, kRecords>> lists_;
  std::array<std::unique_ptr<TZil_NPCModule>, kKinds> targets_;
  void ClearDisplayAndMask();
  void PutListPieces(int32_t list);
  bool HoldsItem(int32_t slot, int32_t kind, int32_t u, int32_t v) const;
  void HitTest(int32_t list, int32_t u, int32_t v, bool editor);
};

extern TZil_KBuildingNPC* Zil_KBuildingNPC;

// The battle's view of the zone items (the battle objects are made from
// them): the store's shown list, a copy of the war map's zone slot, by the
// same index. The NPC kind is the record's material id, the present value
// its kind, (row, column) its cell (U, V) and the footprint its extents.
namespace ZilBattleItems {
struct TItem {
  uint16_t Kind = 0;         // the NPC kind
  uint16_t SecondValue = 0;  // the present value: nonzero while the item exists; the battle object's sub id
  uint16_t Row = 0, Column = 0;  // the anchor: the footprint's bottom-right cell
  uint8_t State = 0;             // 2 destroyed, 3 and 4 damaged
  int32_t FootRows = 0, FootColumns = 0;
};
// The records up to the last present one of the shown list.
int32_t ItemCount();
// Record `item` of the shown list (an empty item outside the list).
TItem Item(int32_t item);
// The store's slot `slot` becomes the shown list (TZil_KBuildingNPC::LoadZoneSlot)
// and the battle's slot.
void LoadZoneSlot(int32_t slot);
// The state in the shown list, the shown zone slot and the battle's slot.
void SetItemState(int32_t item, uint8_t state);
}  // namespace ZilBattleItems

// Asks the server to start the layout editing of the own headquarters
// ([93 04] + the own map number); on a map outside the headquarters maps
// 96xx and 97xx the notice "在总坛内才能布置" instead.
void RequestZoneLayoutEdit();
