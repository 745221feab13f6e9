#pragma once
// The diamond-cell renderer of the guild headquarters (TZil_KDraw, scene
// modes 6 and 7); the home's is TROV_KDraw (scene/TROV_KDraw.h). Each is a
// cell grid (TKCellGrid) in its own configuration; the walks and path
// searches ask it through DiamondRenderer.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/TKCellGrid.h"
#include "world/Tqo_FindPath.h"

// Least version: no headquarters layout or zone map is read and nothing is drawn; the open area is the whole grid (no zone loader sets it), so a rebuild leaves every cell walkable, and the headquarters' own fixed cell rules are not applied; a battle zone only records its map and the items placed in it (no fixed items); DrawItem and DrawCell only record their calls (DrawItem with its light state); nothing fills the battle's VisibleItems (the zone items in view with their depth), so the battle's draw list holds headquarters items only when tests give them; the zone slots and the items' NPC kinds, second values and footprints are only what tests give (no message fills them; a placed item covers its own cell, the kinds' extents are not read)
class TZil_KDraw : public TKCellGrid {
 public:
  TZil_KDraw() : TZil_KDraw(TConfig::Headquarters) {}
  ~TZil_KDraw() override = default;

  // Every cell of the grid walkable.
  void ClearBlocked();

  // The zone of a headquarters, race or bomb battle: its battle map and the
  // items a layout placed in it (kind, column, row).
  struct TZoneItem {
    uint8_t Kind = 0;
    uint8_t Column = 0;
    uint8_t Row = 0;
    uint8_t State = 0;  // 3 and 4 damaged, 2 destroyed
    // The item as a battle object of a headquarters war: its NPC kind and
    // its second value (the battle object's sub id).
    uint16_t NpcKind = 0;
    uint16_t SecondValue = 0;
    // The footprint: the item covers rows Row - FootRows + 1 .. Row and
    // columns Column - FootColumns + 1 .. Column.
    int32_t FootRows = 1, FootColumns = 1;
    bool operator==(const TZoneItem&) const = default;
  };
  // Takes the zone of battle map `map`, without items.
  void LoadZone(int32_t map);
  void PlaceZoneItem(uint8_t kind, uint8_t column, uint8_t row);
  // The zone's own items.
  void PlaceFixedItems() {}
  // The headquarters item kind the layout editor places next (0 none).
  void SelectItemKind(uint8_t kind) { CurrentItemKind = kind; }
  int32_t ZoneMap = 0;
  uint8_t CurrentItemKind = 0;
  std::vector<TZoneItem> ZoneItems;
  // The headquarters' zone slots by number; the one a battle loaded last
  // (-1 none) also takes the items' states.
  std::map<int32_t, std::vector<TZoneItem>> ZoneSlots;
  int32_t LoadedZoneSlot = -1;

  // In a battle: the zone items in view, each with the battle object it
  // stands for, and the acting object's animation frame copied for drawing.
  struct TVisibleItem {
    int32_t ZoneItem = 0;
    int32_t Object = 0;
    int32_t Y = 0;  // the item's depth: its anchor's map y
  };
  std::vector<TVisibleItem> VisibleItems;
  uint8_t FrameByte = 0;
  // Draws visible item `index` with a light state (0 plain, 6, 8 or 10 lit),
  // or the cell (row, column) of the zone, at the view origin (ox, oy).
  void DrawItem(size_t index, int32_t ox, int32_t oy, uint8_t light);
  void DrawCell(int32_t row, int32_t column, int32_t ox, int32_t oy);
  // What the drawing was asked for, as "index ox oy" and "row column ox oy",
  // and the light state of each item drawn.
  std::vector<std::string> DrawnItems, DrawnCells;
  std::vector<uint8_t> DrawnItemLights;

  // The item search of a battle: FoundCount and FoundItems[0..FoundCount)
  // name the items (item i is battle object i) whose footprint holds the
  // cell; a row or column outside the grid finds nothing. FoundTrapByte is
  // cleared when a trap fires.
  // Least version: ItemsAt lists the battle objects whose footprint holds the cell (the headquarters layout's own items and their footprints are not built)
  void ItemsAt(int32_t row, int32_t column);
  int32_t FoundCount = 0;
  uint8_t FoundTrapByte = 0;
  std::vector<int32_t> FoundItems;

 protected:
  explicit TZil_KDraw(TConfig config);
};

extern TZil_KDraw* Zil_KDraw;

