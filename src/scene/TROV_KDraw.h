#pragma once
// The home interior of the current map (23xxx and 24xxx): its base scene,
// the home cell grid, the furnishing catalogue and the furnishing parts in
// three draw lists ordered by depth (layer 0 floor, 1 standing, 2 upper).
// Scene mode 8 draws the home view (DrawGround before the characters,
// DrawItem for each standing part the viewport's depth-sorted list
// reaches); scene mode 9 the layout editor (DrawEditor), with edge
// scrolling, the cursor of the decoration window's mode and the walk-mask
// overlay. The furnishing rules of the layout editor (categories and their
// stock, placing, deleting, moving, undo, the layout sent) are
// TROV_KDraw_Editor.cpp; the placed furnishings themselves are
// TROV_KBuildingNPC.
//
// An entry's keys: x key = the cell centre's x minus half the picture width
// when that is over 96 (plus 48 for alignment 1, 0 for alignments other
// than 0 and 1); depth key = the cell centre's y minus the picture's depth
// offset. A list is kept ordered by depth key, then x key; a new entry goes
// after the entries with equal keys.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "scene/TKCellGrid.h"

class Tqo_Mem8bit;
class TFurnishingCatalogue;
struct TFurnitureAnimation;

// One part in a draw list.
struct TRovDrawEntry {
  uint16_t Id = 0;  // part picture id, 0 free
  int32_t U = 0, V = 0;
  int32_t XKey = 0, DepthKey = 0;
  int16_t Owner = 0;  // furnishing index 0..119
};

// The layout editor's modes (kept by the decoration window's model state):
// place, delete, move, and carry (a furnishing picked up by a move, waiting
// to be put down).
enum class TRovEditorMode : uint8_t { Place = 0, Delete = 1, Move = 2, Carry = 3 };

// One furnishing category: its first kind, its number of variants (kind =
// first kind + variant) and the unplaced furnishings of it (stock).
struct TRovCategory {
  uint16_t FirstKind = 0, Variants = 0, Stock = 0;
};

// A furnishing holding items (the server names them when editing starts):
// it cannot be deleted or moved.
struct TRovHeldFurnishing {
  uint16_t Kind = 0;
  uint16_t U = 0, V = 0;
};

// The decoration window's model state: whether the editor runs (the
// window exists), its page, its mode and the furnishings holding items.
struct TRovDecoration {
  static constexpr size_t kMaxHolding = 120;
  bool Active = false;
  int32_t Page = 0;
  TRovEditorMode Mode = TRovEditorMode::Place;
  std::vector<TRovHeldFurnishing> Holding;

  bool IsFreeOfItems(int32_t kind, int32_t u, int32_t v) const;
  // Appended while there is room (120).
  void AddHoldingItems(int32_t kind, int32_t u, int32_t v);
};

struct TPartDrawEnv;

// A footprint's cells, u0 .. u1 by v0 .. v1 (inclusive).
struct TRovBoxArea {
  int32_t U0, V0, U1, V1;
};

class TROV_KDraw : public TKCellGrid {
 public:
  static constexpr int32_t kListSize = 2500;
  static constexpr size_t kFurnishingCount = 120;

  TROV_KDraw();
  ~TROV_KDraw() override;
  TROV_KDraw(const TROV_KDraw&) = delete;
  TROV_KDraw& operator=(const TROV_KDraw&) = delete;

  // Catalogue, picture cache, slot store, marks and staircases; the walk
  // mask all blocked, the ring seeded.
  void Create();
  void Destroy();

  // Size class, door byte, areas and base scene of home map `map`, the
  // span, then the draw lists and walk mask from the map's stored layout.
  void LoadHome(int32_t map);
  // The base scene a home map loads and its open area (false: not a home).
  static bool HomeScene(int32_t map, uint8_t sizeClass, const char*& scene, TCellArea& area);
  static uint8_t SizeClassOfStyle(uint8_t style, uint8_t previous);

  // Adds a part to list `layer`; a full list takes nothing.
  void AddDrawEntry(uint16_t id, int32_t u, int32_t v, int32_t layer, int32_t owner);
  // The parts of the current kind at anchor (u, v) (the furnishing's
  // layer): nothing for an anchor outside the grid, and only the parts
  // whose cells lie inside it.
  void AddFurnishingParts(int32_t u, int32_t v, int32_t layer, int32_t owner);
  void ClearDrawLists();

  // --- Furnishing rules (the layout editor) -------------------------------
  static constexpr int32_t kCategoryCount = 22;
  static const char* CategoryName(int32_t row);
  // The row whose kinds contain `kind`; -1 for none.
  int32_t CategoryRowOfKind(int32_t kind) const;
  // The current kind, its category (first kind, 0 none) and its record.
  void SelectFurniture(int32_t kind);
  int32_t CurrentKind() const;
  // The placement test of the current kind at (u, v).
  bool CanPlaceAt(int32_t u, int32_t v);
  // Its area, overlap and stair steps alone (no variant switch): what the
  // editor cursor shows.
  bool FitsAt(int32_t u, int32_t v) const;
  void NextVariant();
  void PlaceInEditor(int32_t u, int32_t v);
  void DeleteAt(int32_t u, int32_t v);
  void PickUpAt(int32_t u, int32_t v);
  // The list's furnishings whose footprint holds (u, v), in index order.
  void HitTest(int32_t u, int32_t v);
  // Record `index` of the list removed (stall counters, stock).
  void RemoveListed(int32_t index);
  void UndoLayout();
  // The layout sent: [9D 02] and the list's triples.
  void SendLayout();
  // The furniture number chosen in the house attribute window: outside a
  // home the notice "需在家中才能布置"; in one [9D 01] for a value below 23.
  void RequestDecoration(int32_t value);
  void RebuildFromCurrentList();
  void RebuildFromSlot();
  // One unit of stock taken from the kind's row (false: none left or no
  // row) or returned to the row of `firstKind`; the window's list follows.
  bool TakeFromCategory(int32_t kind);
  void ReturnToCategory(int32_t firstKind);
  // A stock count raised (row + 1 in 1..22; others are skipped).
  void AddToCategory(int32_t rowPlusOne, int32_t count);
  // The decoration window's row choice (absolute row 0..21).
  void ChooseRow(int32_t row);
  // The start of editing (the server's answer to [9D 01]): the decoration
  // window made, the stock counts from the stored layout plus the (row + 1,
  // count) pairs, the furnishings holding items from the (record number,
  // u, v) triples (numbers outside 1..120 skipped), the list rebuilt from
  // the slot, scene mode 9, nothing selected, the undo copy and the
  // warning notice.
  void StartEditing(const std::vector<std::pair<int32_t, int32_t>>& stock,
                    const std::vector<std::array<uint8_t, 3>>& holding);
  // The decoration window's OK (after its question) and close.
  void CloseWithOK();
  void CancelEditing();
  // The scene controller's input and tick in scene mode 9: a left press
  // with the cursor shown saves the undo copy and holds the mouse; a
  // release arms the next click; a right press with the cursor shown moves
  // to the next variant; each tick while held runs the mode's action at
  // the mouse cell (carry once after a press).
  void EditorPress(bool left);
  void EditorRelease();
  void EditorTick();

  // The home view before the characters: the ground, layer 0, the
  // staircase; returns the used layer-1 entries in list order.
  const std::vector<int32_t>& DrawGround(int32_t viewX, int32_t viewY);
  void DrawItem(int32_t viewX, int32_t viewY, int32_t unused1, int32_t unused2, int32_t entry);
  void DrawEditor(int32_t viewX, int32_t viewY);
  void SetMousePos(int32_t x, int32_t y) { MouseX = x; MouseY = y; }
  // 1 up, 2 down, 3 left, 4 right (the grid's ScrollStep).
  void ScrollView(int32_t direction) { ScrollStep(direction); }
  // The label of hovered furnishing `index` of the current home slot.
  void DrawFurnitureLabel(int32_t index);
  struct TLabel {
    const char* Text;
    int32_t Dx, Dy;
  };
  static TLabel LabelOfKind(int32_t kind);

  const std::vector<TRovDrawEntry>& List(int32_t layer) const { return lists_[static_cast<size_t>(layer)]; }
  int32_t Count(int32_t layer) const { return static_cast<int32_t>(lists_[static_cast<size_t>(layer)].size()); }

  std::unique_ptr<TFurnishingCatalogue> Catalogue;
  std::unique_ptr<TFurnitureAnimation> Animation;
  TCellArea EditArea;
  bool MouseHeld = false, ClickArmed = true, CursorShown = false, WalkMaskShown = false;
  // Whether the place cursor stands where the furnishing fits (the last
  // frame's; a refused spot is drawn reddened).
  bool CursorPlaceable = true;
  // The furnishing rules' state: the 22 category rows, the current
  // category (its first kind, 0 none) and variant, the stall counters and
  // the hit list; the decoration window's state.
  std::array<TRovCategory, kCategoryCount> Categories{};
  int32_t CurrentCategory = 0, Variant = 0;
  int32_t BuyingStalls = 0, SellingStalls = 0;
  std::vector<int32_t> Hits;
  TRovDecoration Work;
  // The staircase drawn last frame (its name, or nil) and where.
  const char* StaircaseDrawn = nullptr;

  // The kind of each record of the current slot, as the housing
  // controller's furnishing menu reads it (filled with the click targets).
  std::array<uint8_t, kFurnishingCount> FurnishingKinds{};
  // The upper-floor door state of the current house (1 open, 2 closed).
  uint8_t& DoorStateRef() { return DoorState; }

 protected:
  void StoredLayout(std::vector<TCellFootprint>& out) const override;
  void EditedLayout(std::vector<TCellFootprint>& out) const override;

 private:
  void DrawLowerScene(int32_t viewX, int32_t viewY) const;
  void DrawStaircase(int32_t viewX, int32_t viewY);
  // The part cache's drawing environment for this home in scene mode
  // `sceneMode`, with the mouse point.
  TPartDrawEnv& PreparePartEnv(uint8_t sceneMode);
  void DrawCursor(int32_t viewX, int32_t viewY);
  void StartFrame(int32_t viewX, int32_t viewY);
  // Removes the first hit that holds no items (`notice` for those that do).
  int32_t TakeFirstFreeHit(const char* notice);
  void ResetCategories();
  // The area, overlap and stair steps of the placement test for a footprint
  // of a kind of class `cls`.
  bool BoxFits(const TRovBoxArea& box, uint8_t cls) const;

  int32_t selectedKind_ = 0;
  std::array<std::vector<TRovDrawEntry>, 3> lists_;
  std::vector<int32_t> standing_;
  std::unique_ptr<Tqo_Mem8bit> mark_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> stairs_;
};

extern TROV_KDraw* ROV_KDraw;
