#pragma once
// The home interior of the current map (23xxx and 24xxx): its base scene,
// the home cell grid, the furnishing catalogue and the furnishing parts in
// three draw lists ordered by depth (layer 0 floor, 1 standing, 2 upper).
// Scene mode 8 draws the home view (DrawGround before the characters,
// DrawItem for each standing part the viewport's depth-sorted list
// reaches); scene mode 9 the layout editor (DrawEditor), with edge
// scrolling, the cursor and the walk-mask overlay.
//
// An entry's keys: x key = the cell centre's x minus half the picture width
// when that is over 96 (plus 48 for alignment 1, 0 for alignments other
// than 0 and 1); depth key = the cell centre's y minus the picture's depth
// offset. A list is kept ordered by depth key, then x key; a new entry goes
// after the entries with equal keys.
#include <array>
#include <cstdint>
#include <memory>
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

// The layout editor's modes (kept by the decoration window's model state).
enum class TRovEditorMode : uint8_t { None, Place, Carry, Delete, Move };

// Least version: the editor cursor reads only EditorMode and CursorPlaceable (no decoration window or placement test sets them); FurnishingKinds is the furnishing kinds' codes the housing controller reads (nothing fills it); no category table, hit list or stall counters
struct TPartDrawEnv;

class TROV_KDraw : public TKCellGrid {
 public:
  static constexpr int32_t kListSize = 2500;
  static constexpr int32_t kScreenW = 800, kEditorScreenH = 512;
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
  // The parts of the current kind at anchor (u, v) (the furnishing's layer).
  void AddFurnishingParts(int32_t u, int32_t v, int32_t layer, int32_t owner);
  void ClearDrawLists();

  // The home view before the characters: the ground, layer 0, the
  // staircase; returns the used layer-1 entries in list order.
  const std::vector<int32_t>& DrawGround(int32_t viewX, int32_t viewY);
  void DrawItem(int32_t viewX, int32_t viewY, int32_t unused1, int32_t unused2, int32_t entry);
  void DrawEditor(int32_t viewX, int32_t viewY);
  void SetMousePos(int32_t x, int32_t y) { MouseX = x; MouseY = y; }
  // 1 up, 2 down, 3 left, 4 right.
  void ScrollView(int32_t direction);
  // ViewX, ViewY raised to 0 first, then lowered to the span less the screen.
  void ClampView();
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
  int32_t MouseX = 0, MouseY = 0;
  bool MouseHeld = false, ClickArmed = true, CursorShown = false, WalkMaskShown = false;
  TRovEditorMode EditorMode = TRovEditorMode::None;
  bool CursorPlaceable = true;
  // The staircase drawn last frame (its name, or nil) and where.
  const char* StaircaseDrawn = nullptr;

  std::array<uint8_t, kFurnishingCount> FurnishingKinds{};
  // The upper-floor door state of the current house (1 open, 2 closed).
  uint8_t& DoorStateRef() { return DoorState; }

 protected:
  void StoredLayout(std::vector<TCellFootprint>& out) const override;

 private:
  void DrawLowerScene(int32_t viewX, int32_t viewY) const;
  void DrawStaircase(int32_t viewX, int32_t viewY);
  // The part cache's drawing environment for this home in scene mode
  // `sceneMode`, with the mouse point.
  TPartDrawEnv& PreparePartEnv(uint8_t sceneMode);
  void DrawCursor(int32_t viewX, int32_t viewY);
  void StartFrame(int32_t viewX, int32_t viewY);

  std::array<std::vector<TRovDrawEntry>, 3> lists_;
  std::vector<int32_t> standing_;
  std::unique_ptr<Tqo_Mem8bit> mark_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> stairs_;
};

extern TROV_KDraw* ROV_KDraw;
