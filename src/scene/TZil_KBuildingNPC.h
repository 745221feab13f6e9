#pragma once
// The items placed in the current headquarters zone, kept by the zone's
// renderer (Zil_KDraw), and the request that starts the layout editing.
#include <cstdint>

// Least version: the placed items are the renderer's zone item list; reloading a zone slot asks nothing and changes nothing
class TZil_KBuildingNPC {
 public:
  // Removes every placed item of the zone.
  static void ClearAll();
  // Places an item kind at a zone cell (x the column, y the row).
  static void PlaceItem(uint8_t kind, uint8_t x, uint8_t y);
  static void PlaceFixedItems();
  static void ReloadZoneSlot() {}
  // The state of zone item `item` (3 and 4 damaged, 2 destroyed); nothing
  // for an item the zone does not hold.
  static void SetItemState(int32_t item, uint8_t state);
};

// Asks the server to start the layout editing of the own headquarters
// ([93 04] + the own map number); on a map outside the headquarters maps
// 96xx and 97xx the notice "在总坛内才能布置" instead.
void RequestZoneLayoutEdit();
