#pragma once
// The items placed in the current headquarters zone, kept by the zone's
// renderer (Zil_KDraw), and the request that starts the layout editing.
#include <cstdint>

// Least version: the placed items are the renderer's zone item list; reloading a zone slot asks nothing and changes nothing; LoadZoneSlot copies only a slot the renderer holds (nothing fills the slots from the server yet); an item's footprint is the one its zone item holds (the kinds' extents of the item catalogue are not read) and the item's record has no further fields (material, layer, height rows)
class TZil_KBuildingNPC {
 public:
  // An item of the current headquarters item list as a headquarters war
  // sees it: the battle object it becomes.
  struct TItem {
    uint16_t Kind = 0;         // the NPC kind
    uint16_t SecondValue = 0;  // the present value: nonzero while the item exists; the battle object's sub id
    uint16_t Row = 0, Column = 0;  // the anchor: the footprint's bottom-right cell
    uint8_t State = 0;             // 2 destroyed, 3 and 4 damaged
    int32_t FootRows = 0, FootColumns = 0;
  };
  // The current list: the zone's items in order (none without the zone).
  static int32_t ItemCount();
  // Item `item` of the current list; all 0 outside it.
  static TItem Item(int32_t item);
  // Zone slot `slot`'s items become the current list, and the slot the
  // items' states are also written to; a slot the zone does not hold
  // leaves the list as it is.
  // Removes every placed item of the zone.
  static void ClearAll();
  // Places an item kind at a zone cell (x the column, y the row).
  static void PlaceItem(uint8_t kind, uint8_t x, uint8_t y);
  static void PlaceFixedItems();
  static void ReloadZoneSlot() {}
  static void LoadZoneSlot(int32_t slot);
  // The state of zone item `item` (3 and 4 damaged, 2 destroyed), in the
  // current list and in the zone slot loaded last; nothing for an item the
  // zone does not hold.
  static void SetItemState(int32_t item, uint8_t state);
};

// Asks the server to start the layout editing of the own headquarters
// ([93 04] + the own map number); on a map outside the headquarters maps
// 96xx and 97xx the notice "在总坛内才能布置" instead.
void RequestZoneLayoutEdit();
