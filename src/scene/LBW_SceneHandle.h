#pragma once
// The scene map of the scene-mode-1 maps, one global instance made and freed
// with the world; homes, headquarters and battles ("g<id>" entries) load it
// as their base scene. A scene map is an entry of the twelve map archives
// "dat\WSG.dat", "dat\WSG2.dat" ... "dat\WSG11.dat", "dat\WSG99.dat"
// (looked up in WSG99, WSG11 down to WSG2, then WSG) named by its map number
// after the layout remapping (scene/SceneLayouts.h) and brought to four
// characters with leading zeros. It holds:
//
// - the background picture (scene/TGroundHandle.h);
// - a blocking grid of 20 x 20-pixel cells, at most 350 rows and 343
//   columns, read as packed bits (least significant first);
// - four layers (2-5) of up to 200 picture elements (scene/TElmHandle.h):
//   layer 2 lies on the ground, layer 3 is depth-sorted among the
//   characters, layers 4 and 5 are drawn over them;
// - up to ten battle areas whose cells (four bytes each, owned by the
//   battle model) become the battle grid when a fight starts on the map.
//
// An entry that breaks the format's limits (more than 350 rows or 343
// columns, more than 200 elements a layer, more than 10 areas, more than
// 251 cells a side) is read with its counts held to the limits and the
// excess read past; an entry that ends early keeps what was read whole
// (the counts become what was read). Either is logged; the loader never
// writes past its tables.
//
// A frame of a scene map is drawn in one order: DrawLowerLayers (background,
// layer 2, the visible layer-3 elements listed with their depth keys), the
// characters and the listed elements together by depth (DrawMiddleElement),
// then DrawUpperLayers (layers 4 and 5).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/RecordSlots.h"
#include "scene/TSceneElement.h"

class TElmHandle;
class TGroundHandle;
class TSceneLayouts;
class TScenePictureArchives;
class Tqo_MrgFile;
class Tqo_PlainPic;


// One battle area: its left and top edge (AnchorX, AnchorY) and its right
// and bottom edge (PointX, PointY) in scene pixels and a square of
// CellsPerSide x CellsPerSide cells, four bytes a cell (a reset cell holds
// 0, 0, 0, 1). The data store the cells column by column: the battle map
// reads the first index as the column (Cells[column][row]).
struct TBattleArea {
  static constexpr int32_t kMaxSide = 251;
  // Cell (column, row) as the battle map reads it; a cell past the stored
  // square, or outside the grid, is a reset cell (not in play).
  std::array<uint8_t, 4> BattleCell(int32_t column, int32_t row) const {
    const int32_t side = CellsPerSide < kMaxSide ? CellsPerSide : kMaxSide;
    if (column < 0 || row < 0 || column >= side || row >= side) return {0, 0, 0, 1};
    return Cells[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }
  int16_t AnchorX = 0;
  int16_t AnchorY = 0;
  int16_t PointX = 0;
  int16_t PointY = 0;
  int32_t CellsPerSide = 0;
  std::array<std::array<std::array<uint8_t, 4>, kMaxSide>, kMaxSide> Cells{};
};

class LBW_SceneHandle {
 public:
  static constexpr int32_t kSceneCell = 20;
  static constexpr int32_t kMaxRows = 350, kMaxCols = 343;
  static constexpr int32_t kGridSide = 350;     // BlockGrid is 350 x 350
  static constexpr int32_t kBitsPerRow = 43;    // BlockBits is 350 x 43
  static constexpr int32_t kLayers = 4;         // layers 2..5
  static constexpr int32_t kFirstLayer = 2;
  static constexpr int32_t kLayerSlots = 201;   // slot 200 stays empty
  static constexpr int32_t kMaxElements = 200;
  static constexpr int32_t kMaxAreas = 10;
  static constexpr size_t kMapArchives = 12;
  // The file of the layout runs, in the data folder.
  static constexpr const char* kLayoutsFile = "dat\\SceneLayouts.dat";

  LBW_SceneHandle();  // Create
  ~LBW_SceneHandle();  // Destroy
  LBW_SceneHandle(const LBW_SceneHandle&) = delete;
  LBW_SceneHandle& operator=(const LBW_SceneHandle&) = delete;

  // --- Loading -------------------------------------------------------------------------
  // Loads the scene of a map number given as decimal text, or a battle
  // scene "g<id>". Every call clears the 22 switch flags of the control
  // bar; asking for the scene already loaded (compared before the leading
  // zeros are added) reads nothing.
  void LoadScene(const std::string& name);
  // The same for a map number; remembers it in LoadedMap.
  void LoadScene(uint16_t map);
  // Reads an entry given as bytes as step 9 of LoadScene does (tests and
  // fuzzing; `name` becomes SceneName).
  void LoadSceneEntry(const std::string& name, const std::string& entry);
  // AreaCount 0; every area's points (0, 0) and the cells of its last
  // square reset.
  void ClearBattleAreas();
  // The layout of a map number (itself when no run lists it).
  int32_t RemapMapId(int32_t n) const;

  // --- Grid and battle areas --------------------------------------------------------------
  // Whether the cell (row, column) is blocked: every cell outside Rows x
  // Cols is (all of them before a scene is read).
  bool IsBlocked(int32_t row, int32_t column) const;
  // Moves a pixel position whose cell is blocked to a free cell nearby (a
  // position outside the scene starts from 200). The probes go round rings
  // that grow by 40 pixels; when rings beyond the larger grid side found
  // nothing, the position stays as given.
  void NearestFreePos(int32_t& x, int32_t& y) const;
  // The battle area whose anchor is nearest to the pixel position
  // (city-block distance; the later of equally near areas); 0 without any.
  int32_t NearestBattleArea(int32_t x, int32_t y) const;
  // Blocks the shape of cells around an NPC standing at (x, y) when its
  // look code is 41378..41390; cells outside the grid are skipped.
  void MarkBlockShape(uint16_t look, uint16_t x, uint16_t y);
  // Least version: the headquarters item cache does not keep the anchors it would test with IsWithinReach yet
  // The headquarters item cache's range test: false without an anchor
  // (pLow and qHigh both 0), else whether 0 <= p - pLow <= reach and
  // 0 <= qHigh - q <= reach.
  static bool IsWithinReach(uint8_t reach, int32_t p, int32_t qHigh, int32_t pLow, int32_t q);
  // A grid of columns x rows cells (held to 350 x 350), row after row; a
  // non-zero byte blocks its cell and bytes the grid does not reach leave
  // their cells open. The scene's size becomes the grid's (fixtures of
  // walking tests; no map is read).
  void SetBlockGrid(int32_t columns, int32_t rows, const std::vector<uint8_t>& cells);

  // --- Elements and drawing -----------------------------------------------------------------
  // Every element of every layer back to state 0 without a picture.
  void ResetElements();
  // The server's states of the layer-3 elements, values[i] for slot i up to
  // `last` (slots 0..199; entries the list does not hold are not read): a
  // picture number 21002..2200806 gives the slot that picture, 2 shows the
  // slot's own picture again, anything else hides the slot and frees its
  // picture.
  void ApplyElementStates(const std::vector<uint32_t>& values, uint8_t last);
  // On the contest maps 17152-17158 and 17176-17315, whether the layer-3
  // slot whose picture number is `number` shows now (its switch flag is
  // set), placing it by the number's last digit; true elsewhere.
  bool SwitchElementVisible(int32_t slot, int32_t number);
  // The background and layer 2, then the visible layer-3 elements listed
  // as (slot, depth) in list[0..count - 1] (the list grows as needed).
  void DrawLowerLayers(int32_t viewX, int32_t viewY, std::vector<TSceneElement>& list, int32_t& count);
  // The same with a list of its own, as long as the count.
  const std::vector<TSceneElement>& DrawLowerLayers(int32_t viewX, int32_t viewY);
  // Layer-3 slot `slot`: its screen position, picture name ("0" for none)
  // and the layer's count.
  void GetMiddleElement(int32_t viewX, int32_t viewY, int32_t slot, int32_t& x, int32_t& y, std::string& name,
                        int32_t& count) const;
  // Draws layer-3 slot `slot` with the caller's light.
  void DrawMiddleElement(int32_t viewX, int32_t viewY, uint8_t lightMode, uint8_t tint, int32_t slot);
  // Layers 4 and 5 (only 5 while ShowMiddleLayers is 0).
  void DrawUpperLayers(int32_t viewX, int32_t viewY);
  // Element `slot` (0..200) of layer 2..5; nil outside.
  TElmHandle* Element(int32_t layer, int32_t slot) const;

  // --- Fields --------------------------------------------------------------------------------
  std::unique_ptr<TGroundHandle> Ground;
  std::string GroundName;  // at most 50 characters
  uint16_t Rows = 0;
  uint16_t Cols = 0;
  // [row][column], 1 blocked; the rows are made by the first write (a new
  // scene reads every cell 0 without 122 KB of its own).
  TZil_RecordSlots<std::array<uint8_t, kGridSide>, kGridSide> BlockGrid;
  std::array<std::array<uint8_t, kBitsPerRow>, kGridSide> BlockBits{};
  uint8_t Loaded = 0;
  std::string SceneName;
  std::array<std::unique_ptr<Tqo_MrgFile>, kMapArchives> MapArchives;  // WSG, WSG2..WSG11, WSG99
  // Least version: nothing flips ShowMiddleLayers: the game master's key and panel command that do are not known
  uint8_t ShowMiddleLayers = 1;
  uint8_t LightMode = 0;
  uint8_t TintIndex = 0;
  int32_t AreaCount = 0;
  // Grows to the most areas a map loaded so far had (at most kMaxAreas);
  // those past AreaCount are reset.
  std::vector<TBattleArea> Areas;
  uint16_t WidthPx = 0;
  uint16_t HeightPx = 0;
  std::array<std::array<std::unique_ptr<TElmHandle>, kLayerSlots>, kLayers> Elements;
  std::array<uint16_t, kLayers> LayerCount{};
  // The picture the layers are drawn onto; nil: the map pass's target.
  Tqo_PlainPic* Target = nullptr;
  // The map number of the last LoadScene by number, 0 none.
  uint16_t LoadedMap = 0;
  // Entries read since creation (tests).
  int32_t EntriesRead = 0;

 private:
  class TEntryReader;
  void ReadEntry(TEntryReader& reader);
  void FixAfterLoad();
  void RunWeatherRule();
  void DrawElement(TElmHandle& element, int32_t viewX, int32_t viewY);
  Tqo_PlainPic* DrawTarget() const;
  // Elements of layer index 0..3 in use (the count held to 200).
  int32_t Count(size_t layer) const;

  std::unique_ptr<TScenePictureArchives> pictures_;
  std::unique_ptr<TSceneLayouts> layouts_;
  std::vector<TSceneElement> list_;
};

extern LBW_SceneHandle* SceneHandle;

// The walk test of a map point on a scene map: its 20-pixel cell (row y div
// 20, column x div 20); false while there is no scene map.
bool SceneCellBlockedAt(int32_t x, int32_t y);
