#pragma once
// The guild headquarters zone (TZil_KDraw, scene modes 6 and 7): the outer
// grounds 9601..9613 (map / 100 = 96), the halls 97xx, and the zone of a
// headquarters war. It knows which zone is shown, which item kinds exist
// there and how they are grouped (three category tables), the current kind
// with its catalogue record, the zone's rectangles, the walk mask (the cell
// grid's headquarters configuration, scene/TKCellGrid.h), the view origin,
// and the display: three layers of pieces (0 ground, 1 standing, depth-
// sorted among the characters, 2 overhead) and the wall cell grid. The
// placed items are the store's (scene/TZil_KBuildingNPC.h), their pictures
// the item cache's (scene/TKZil_CachePic.h). The home's view is TROV_KDraw.
//
// Headquarters war: the battle model exists and its battle kind is 11, 13
// or 15, or it is 12 on a battle map 9601..9603; the war map is that
// battle map. Zone slot of the shown zone: during a war (war map mod 100) x
// 2; otherwise (own map mod 100) x 2 on 96xx, that + 1 on 97xx, 0 on any
// other map; a number above 27 has no slot (-1).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/TKCellGrid.h"
#include "world/map/Tqo_FindPath.h"

class TFurnishingCatalogue;
struct TFurnitureAnimation;
class Tqo_Mem8bit;

// One display piece: the picture, its cell, the keys it is drawn in order
// of (depth, then x) and the item record it belongs to.
struct TZilPiece {
  uint16_t Picture = 0;  // 0 free
  int32_t U = 0, V = 0;
  int32_t SortX = 0;
  int32_t Depth = 0;
  int16_t Owner = 0;
};

// A category row: its first kind, how many consecutive kinds are its
// variants, and how many the organisation may still place (the editor's).
struct TZilCategory {
  int16_t FirstKind = 0;
  int16_t Variants = 0;
  int16_t Stock = 0;
  const char* Name = "";
};

// The headquarters war test, its map and the shown zone slot.
bool HeadquartersWar();
int32_t HeadquartersWarMap();
int32_t ShownZoneSlot();
// The map the zone rules read: the war map during a war, else the own map.
int32_t ShownZoneMap();

// The material item id of kind 1..162 (0 for kinds that have none); -1 for
// a kind outside 1..162.
int32_t MaterialIdOfKind(int32_t kind);
// How many 32-pixel rows the kind's items reach above their cell.
int32_t HeightRowsOfKind(int32_t kind);
// The display layer of a kind's class.
int32_t LayerOfClass(uint8_t kindClass);
bool IsBeastSeat(int32_t kind);

class TZil_KDraw : public TKCellGrid {
 public:
  static constexpr int32_t kLayerSize = 2500;
  static constexpr int32_t kHitListSize = 101;
  static constexpr int32_t kEffectPictures = 33;

  TZil_KDraw();
  ~TZil_KDraw() override;
  TZil_KDraw(const TZil_KDraw&) = delete;
  TZil_KDraw& operator=(const TZil_KDraw&) = delete;

  // The catalogue, the item cache, the store, the marks, the category
  // tables and the war effects' pictures (the walk mask is left as it is
  // until a zone is loaded).
  void Create();
  void Destroy();

  // --- Kinds and categories --------------------------------------------
  void SelectItemKind(int32_t kind);
  void FindCategory(int32_t kind);
  int16_t CategoryOf(int32_t kind) const;
  // The row of a kind's category in the table of the shown zone (nil none).
  TZilCategory* CategoryRow(int32_t kind);
  // The table the shown zone uses (nil on other maps).
  std::vector<TZilCategory>* ShownCategories();

  int16_t CurrentKind = 0;
  int16_t CurrentCategory = 0;
  uint8_t Variant = 0;
  uint8_t ExtentU = 0, ExtentV = 0;
  uint8_t KindClass = 0;
  std::vector<TZilCategory> GroundCategories, HallCategories, NamedZoneCategories;

  // --- The zone ----------------------------------------------------------
  // Sets up the zone of map `map` (the own map; a war's map comes from the
  // battle model): its scene, rectangles, span and the shown slot's items.
  void LoadZone(int32_t map);
  TCellArea EditRect;
  // OpenRect is the grid's open area (OpenArea).
  uint8_t ShowWalkMask = 0;

  // --- View and mouse ----------------------------------------------------
  void SetMouse(int32_t x, int32_t y) { MouseX = x; MouseY = y; }
  // 1 up, 2 down, 3 left, 4 right (the grid's ScrollStep).
  void ScrollByKey(int32_t direction) { ScrollStep(direction); }
  void ScrollAtEdges() { ScrollAtMouseEdges(); }
  uint8_t ButtonHeld = 0, ButtonReleased = 0, Editing = 0, LastCanPlace = 0;
  // The editor's tool: 0 placing, 1 delete, 2 move (pick up), 3 carrying
  // the picked-up kind, 4 the save chooser, 5 the load chooser.
  uint8_t EditorTool = 0;
  uint8_t BoxIsLocked = 0;

  // --- Layout editor (scene mode 7) --------------------------------------
  // The stock lives in the rows of the zone's category table (the table
  // of ShownCategories, the halls' first 34 rows); every change is
  // announced through HeadquartersZoneHooks.StockChanged so the editor
  // window can rewrite its list.
  static constexpr int32_t kHallListedRows = 34;
  // The rows the editor lists for the shown zone (empty off the zones).
  std::vector<TZilCategory*> ZoneRows();
  // Kind 75 counts as 76 and 77 as 78; every row of the three tables
  // whose first kind is the kind takes the count.
  void SetStock(int32_t kind, int32_t count);
  // One unit of category `category` from the zone's row: false when the
  // row is missing or empty.
  bool TakeStock(int32_t category);
  void GiveBackStock(int32_t category);
  // The zone's row `row` becomes the current category (row without stock:
  // the kind is deselected; the tool stays).
  void SelectCategoryRow(int32_t row);
  void CycleVariant();
  // Whether the current kind may be anchored at (u, v) (the anchor's u and
  // v must fit the layout request's bytes).
  bool CanPlace(int32_t u, int32_t v);
  void PlaceCurrentKind(int32_t u, int32_t v);
  void DeleteAt(int32_t u, int32_t v);
  void PickUpAt(int32_t u, int32_t v);
  // [93 05] + map + (kind, u, v) of every sendable editor record.
  void SendLayout();
  // The end of the editing (the window removes itself): finishing sends
  // the layout, cancelling sends [93 07] + map and shows the zone's last
  // known layout again; both return to scene mode 6.
  void FinishEditing();
  void CancelEditing();
  // The mouse on the map in scene mode 7 (only while Editing).
  void EditorPress(bool left);
  void EditorRelease();
  // The scene update: the tool at the cell under the mouse while held.
  void EditorTick();

  // --- Hit list ----------------------------------------------------------
  std::array<int32_t, kHitListSize> HitList{};
  int32_t HitCount = 0;

  // --- Display -----------------------------------------------------------
  void ClearDisplay();
  // Appends a piece to a layer (a full layer takes nothing), sorted in
  // place when `sort`.
  void AddPiece(uint16_t picture, int32_t u, int32_t v, bool sort, int32_t owner, int32_t layer);
  void SortLayer(int32_t layer);
  // The current kind's pieces at an item's cell.
  void PutKindPieces(int32_t u, int32_t v, int32_t owner, bool sort = false);
  // Adds the current kind's item to the store (shown zone / editor list)
  // and its pieces, sorted; false when the store took no item.
  bool AddItemAt(int32_t u, int32_t v);
  bool AddEditorItemAt(int32_t u, int32_t v);
  const std::vector<TZilPiece>& Layer(int32_t layer) const { return layers_[static_cast<size_t>(layer)]; }
  int32_t LayerCount(int32_t layer) const { return static_cast<int32_t>(layers_[static_cast<size_t>(layer)].size()); }
  // The wall cell grid (walls write it, the joining reads it).
  uint16_t CellPicture(int32_t u, int32_t v, int32_t layer) const;
  int32_t CellOwner(int32_t u, int32_t v, int32_t layer) const;

  // --- Drawing -------------------------------------------------------------
  // Scene mode 6 before the characters: the ground and layer 0; returns the
  // layer-1 pieces near the view for the depth sort.
  const std::vector<int32_t>& DrawGround(int32_t viewX, int32_t viewY);
  // One layer-1 piece by its item's state (viewX, viewY the view origin).
  void DrawItem(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t piece);
  // Least version: the headquarters war's battle screen that draws the war map's pieces (DrawTopItem, DrawOwnerTop) is not built
  void DrawTopItem(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t piece);
  // The picture of the owner's last layer-2 piece at cell (u, v).
  void DrawOwnerTop(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t owner, int32_t u,
                    int32_t v);
  void DrawEditor(int32_t viewX, int32_t viewY);
  // One piece; walls (pictures 1..6) joined with their neighbours.
  void DrawPiece(int32_t viewX, int32_t viewY, int32_t first, int32_t second, const TZilPiece& piece, int32_t layer);
  // The joined wall picture(s) of a wall piece: (picture, raise) pairs.
  struct TWallPart {
    uint16_t Picture = 0;
    int32_t Raise = 0;
  };
  std::vector<TWallPart> JoinedWall(uint16_t picture, int32_t u, int32_t v, int32_t layer) const;
  // Whether an item at (u, v) of HeightRows is in view (m 2 on 9606..9613).
  bool ItemVisible(int32_t viewX, int32_t viewY, int32_t u, int32_t v, int32_t heightRows, int32_t m) const;
  // The picture a standing piece draws in a state (0 nothing), its shift.
  struct TStatePicture {
    uint16_t Picture = 0;
    int32_t Dx = 0, Dy = 0;
  };
  static TStatePicture StatePicture(int32_t materialId, uint16_t picture, uint8_t state);

  // The label of the hovered click target (the overlay pass).
  void DrawHoverLabel(int32_t kind) const;
  // The owner made see-through by the own character standing behind it in
  // the last DrawItem (-1 none).
  int32_t LastSeeThroughOwner = -1;

  std::unique_ptr<TFurnishingCatalogue> Catalogue;
  std::unique_ptr<TFurnitureAnimation> Animation;  // Phases, DrawCounter, FrameCounter
  std::array<std::unique_ptr<Tqo_Mem8bit>, kEffectPictures> EffectPictures;

  // --- The battle screen's calls ----------------------------------------
  // Least version: nothing fills VisibleItems, which the battle's draw list and AnimateStructures walk: which of a war map's items the battle lists, and when, is not known (message 240 sets up the battle objects only); DrawItem(index, ...) and DrawCell only record their calls
  // (The battle's items themselves are the store's shown list,
  // ZilBattleItems in scene/TZil_KBuildingNPC.h.)
  struct TVisibleItem {
    int32_t ZoneItem = 0;
    int32_t Object = 0;
    int32_t Y = 0;
  };
  std::vector<TVisibleItem> VisibleItems;
  uint8_t FrameByte = 0;
  // The battle's item drawing requests: "index ox oy" with the light state,
  // and "row column ox oy".
  void DrawItem(size_t index, int32_t ox, int32_t oy, uint8_t light);
  void DrawCell(int32_t row, int32_t column, int32_t ox, int32_t oy);
  std::vector<std::string> DrawnItems, DrawnCells;
  std::vector<uint8_t> DrawnItemLights;
  // The battle's item search over its objects' footprints; FoundTrapByte
  // is cleared when a trap fires.
  void ItemsAt(int32_t row, int32_t column);
  int32_t FoundCount = 0;
  uint8_t FoundTrapByte = 0;
  std::vector<int32_t> FoundItems;
  // Every cell walkable.
  void ClearBlocked();

 protected:
  void StoredLayout(std::vector<TCellFootprint>& out) const override;
  void EditedLayout(std::vector<TCellFootprint>& out) const override;
  void ApplyZoneRules(bool editing) override;

 private:
  void StartFrame(int32_t viewX, int32_t viewY);
  void DrawCursor(int32_t viewX, int32_t viewY);
  void FillCategories();
  void DrawStatePiece(int32_t viewX, int32_t viewY, int32_t highlight, const TZilPiece& piece, uint8_t state,
                      int32_t heightRows, int32_t m);
  std::array<std::vector<TZilPiece>, 3> layers_;
  std::vector<uint16_t> cellPictures_;
  std::vector<int32_t> cellOwners_;
  std::vector<int32_t> standing_;
  std::unique_ptr<Tqo_Mem8bit> mark_;
};

extern TZil_KDraw* Zil_KDraw;
