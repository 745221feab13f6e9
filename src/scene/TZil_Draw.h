#pragma once
// The current tile map (scene mode 0): a grid of 48 x 48 pixel tiles whose
// ground is painted from 480 x 384 JPEG texture sheets, cliff and coast
// pieces over the ground, four lists of placed map objects, the walk bitmap
// of 16-pixel cells and the ships' sea mask of 48-pixel tiles.
//
// Loading (LoadTileMap) reads the LZSS map record named by the map number
// from "pic\MapMrg15.mrg" down to "pic\MapMrg5.mrg" after the map's aliases,
// the sea mask from "dat\SeaBK1.mrg" / "dat\SeaBK.mrg" and the ground sheets
// the map uses. Every read is bounded: a record shorter than it claims
// leaves the rest zero, a map larger than the 640 x 480 grid is refused
// (an empty map: nothing drawn, every cell blocked) and list counts above
// 3600 keep 3600 entries. Cells outside the map read as zero.
//
// Drawing (DrawGround) paints each visible tile once per water frame into a
// 20 x 15 tile cache that follows the view, blending the edges between
// ground kinds through "Mask3", and copies the cache to the frame through
// the map's draw sink, then lays the coast and cliff pieces over it. On maze
// maps the scrolling ground is painted again every frame.
//
// Queries: walk cells (IsCellBlocked), ship tiles (IsShipBlockedAt), the
// battle terrain code of a position (BattleTerrainAt) and the safe arrival
// spots of the six big cities (SafeSpotFor).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Tqo_CacheArray.h"
#include "scene/RecordSlots.h"

class TIJL_JpgToBmp;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

// One map object of the tile map to depth-sort: its index in the renderer's
// object table and its tile (48-pixel) column and row.
struct TTileObject {
  int32_t Index = 0;
  int32_t Column = 0;
  int32_t Row = 0;
};

// One entry of an object list of the map record (three little-endian
// 32-bit values there, in this order).
struct TZil_ListEntry {
  int32_t Kind = 0;
  int32_t Column = 0;
  int32_t Row = 0;
};
static_assert(sizeof(TZil_ListEntry) == 12, "a list entry is read as the record's 12 bytes");

// A map-object picture holder, filled from the object catalogue.
struct TZil_Com {
  int32_t Id = -1;  // the object kind; -1 empty
  std::string Name;  // entry name, at most 20 characters
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t AnchorX = 0;
  int32_t AnchorY = 0;
  uint8_t FirstByte = 0;
  uint8_t FrameCount = 0;  // 255: a still picture
  int8_t FrameDelay = 0;
  uint8_t FourthByte = 0;
  int32_t Extra = 0;
  std::array<int32_t, 4> SourceRect{};  // left, top, right, bottom
  bool Covered = false;
  bool operator==(const TZil_Com&) const = default;
};

// A tile cache cell: the tile painted once per water frame (0-2); the base's
// Key is the frame shown, its layer flags say which pictures are painted.
class TZil_CahPic : public Tqo_CahPic {
 public:
  TZil_CahPic();
  ~TZil_CahPic() override;
  std::array<std::unique_ptr<Tqo_PlainPic>, 3> Frames;
};

class TZil_Draw {
 public:
  static constexpr int32_t kWalkCell = 16;
  static constexpr int32_t kTile = 48;
  static constexpr int32_t kMaxWidth = 640;   // tiles
  static constexpr int32_t kMaxHeight = 480;
  static constexpr int32_t kCellBytes = 5;
  static constexpr int32_t kMaxListEntries = 3600;
  static constexpr int32_t kWalkRows = 1441;
  static constexpr int32_t kWalkByteColumns = 241;
  static constexpr int32_t kWalkBytes = kWalkRows * kWalkByteColumns;  // 347,281
  static constexpr int32_t kSeaMaskBytes = 38400;                        // 80 byte-columns x 480 rows
  static constexpr int32_t kSheetWidth = 480;
  static constexpr int32_t kSheetHeight = 384;
  static constexpr int32_t kCacheColumns = 20;
  static constexpr int32_t kCacheRows = 15;
  static constexpr int32_t kHolderCount = 3600;
  static constexpr int32_t kTextureCount = 35;

  TZil_Draw();  // Create
  ~TZil_Draw();
  TZil_Draw(const TZil_Draw&) = delete;
  TZil_Draw& operator=(const TZil_Draw&) = delete;

  // --- Map data ----------------------------------------------------------
  // Loads the map whose decimal number is `name` (aliases applied).
  void LoadTileMap(const std::string& name);
  void LoadTileMap(uint16_t map);
  // The first steps of a load: aliases, sea mask, flags and the record
  // (not the sheets); gives the name the record was looked up by.
  std::string LoadMapRecord(const std::string& name);
  // Reads the sea mask of map 9857 from "dat\9857.sbk" (at most 38,400
  // bytes) and opens the passage of its harbour.
  void LoadSpecialSeaMask();
  void FreeGroundSheets();
  // For data files rewritten since the renderer was made (tools, tests):
  // opens again each map and sea-mask archive whose file changed (the others
  // stay open on the same files), empties every holder and the object
  // picture cache and reads the object catalogue again, so that the next
  // load reads the files as a new renderer does. The loaded map stays until
  // the next load.
  void ReloadMapFiles();
  void SetPictureBudget(int64_t bytes) { PictureBudget = bytes; }
  // Object kind -> holder slot 0..3599, or -1.
  static int32_t MapObjectSlot(int32_t kind);

  // The five bytes of cell (tx, ty); zero outside the map.
  uint8_t CellByte(int32_t tx, int32_t ty, int32_t byte) const {
    return byte >= 0 && byte < kCellBytes ? CellBytes(tx, ty)[byte] : 0;
  }
  // All five at once (zeros outside the map): the ground painting and the
  // terrain scans read several bytes of every cell they pass.
  const uint8_t* CellBytes(int32_t tx, int32_t ty) const {
    if (tx < 0 || ty < 0 || tx >= Width || ty >= Height || cells_.empty()) return kNoCell;
    return cells_.data() + (static_cast<size_t>(tx) * kMaxHeight + static_cast<size_t>(ty)) * kCellBytes;
  }
  void SetCellByte(int32_t tx, int32_t ty, int32_t byte, uint8_t value);  // inside the map only
  // Row of a ground code in the ground code table (its kind index); -1 for
  // a code not in the table.
  static int32_t GroundKindIndex(int32_t code);

  // --- Drawing -----------------------------------------------------------
  // Paints the ground of the view whose top-left map pixel is (viewX, viewY)
  // into the map's draw target; returns the list-1 objects to depth-sort.
  const std::vector<TTileObject>& DrawGround(int32_t viewX, int32_t viewY);
  // One list-1 entry handed out by the last DrawGround, at its draw-list
  // position (which keeps its own animation state).
  void DrawSortedObject(int32_t viewX, int32_t viewY, int32_t index, int32_t position);
  // The object layers over the characters (lists 2 and 3).
  void DrawUpperLayer(int32_t viewX, int32_t viewY);
  void DrawTopLayer(int32_t viewX, int32_t viewY);
  // Draws one object at screen (x, y) through the picture cache, with its
  // animation, work overlay and the mouse tests; true when the mouse hit it.
  bool DrawObject(TZil_Com& holder, int32_t x, int32_t y, int32_t position);
  // Advances the animation of draw position `position` and sets the frame
  // shown into the holder's SourceRect (unchanged for a holder of 0 frames).
  void Animate(TZil_Com& holder, int32_t position);
  // Empties the oldest filled cache slots after `filled` while the cache
  // holds more than PictureBudget bytes; never `filled` itself.
  void EnforcePictureBudget(int32_t filled);
  int64_t CacheBytes() const;
  const Tqo_Mem8bit& CachePicture(int32_t slot) const { return *cachePictures_[static_cast<size_t>(slot)]; }
  int32_t NextCacheSlot() const { return nextCacheSlot_; }
  // The work kind of an object kind: 4 farm, 1 trees, 3 mining, 2 fishing, -1 none.
  static int32_t WorkKindOf(int32_t kind);
  void SetHoveredWorkKind(int32_t kind) { HoveredWorkKind = WorkKindOf(kind); }
  // Work overlay picture 145..191 (nullptr outside).
  const Tqo_Mem8bit* WorkPicture(int32_t number) const;
  // The map decorations' training light of kind 1..4 (two frames stacked);
  // none are loaded yet.
  const Tqo_PlainPic* TrainingLight(int32_t /*kind*/) const { return nullptr; }
  // The sheet a ground code is painted from in water frame `frame` (the
  // fallback sheet for a code or texture without one).
  const Tqo_PlainPic* GroundSheetOf(int32_t code, int32_t frame) const;
  // Top-left of the 48 x 48 piece of tile (tx, ty) in the sheet of `code`.
  void GroundSourceOrigin(int32_t tx, int32_t ty, int32_t code, int32_t& x, int32_t& y) const;
  // Recomputes the visible counts from the sub-tile offsets and clears the
  // view and (unless told not to) the cells of the map.
  void ResetView(bool clearCells = true);

  // --- Queries -----------------------------------------------------------
  // Cells outside the map but inside the bitmap are kept blocked in the
  // bitmap itself (PadWalkBitmap), so only the bitmap's own bounds need a
  // test here. In a scan over a column those bounds fold away and the
  // compiler turns the scan into straight vector code.
  bool IsCellBlocked(int32_t cx, int32_t cy) const {
    const auto ux = static_cast<uint32_t>(cx), uy = static_cast<uint32_t>(cy);
    if (ux >= static_cast<uint32_t>(kWalkByteColumns * 8) || uy >= static_cast<uint32_t>(kWalkRows)) return true;
    return (walkRead_[static_cast<size_t>(ux >> 3) * kWalkRows + uy] >> (7u - (ux & 7u))) & 1u;
  }
  void SetWalkCell(int32_t x, int32_t y, bool blocked);
  int32_t IsShipBlockedAt(int32_t x, int32_t y) const;
  // Computes and stores the battle terrain code (BattleTerrain).
  void BattleTerrainAt(uint16_t x, uint16_t y, uint8_t facing);
  // Moves (x, y) to the safe spot of its region on the big cities.
  static void SafeSpotFor(int32_t map, int32_t& x, int32_t& y);

  // Test and tool set-up: an open map just large enough for columns x rows
  // walk cells (at most the grid) with the cells whose byte is non-zero
  // blocked, row after row; cells `cells` does not reach stay open, cells
  // of the last tiles beyond `columns` or `rows` are blocked.
  void SetWalkGrid(int32_t columns, int32_t rows, const std::vector<uint8_t>& cells);

  // --- State read by others ----------------------------------------------
  int32_t Width = 0;   // tiles
  int32_t Height = 0;
  std::string MapName;    // the name of the record loaded
  uint16_t LoadedMap = 0;  // the map last loaded, 0 none
  bool SeaMap = false;
  bool MazeMap = false;
  int32_t ScrollStepX = 1;
  int32_t ScrollStepY = 1;
  int32_t ScrollOffsetX = 0;
  int32_t ScrollOffsetY = 0;
  // The four object lists of the map record, as read by its load.
  const std::array<std::vector<TZil_ListEntry>, 4>& Lists() const { return lists_; }
  // The walk bitmap as stored: the map's own cells as the record gave them,
  // every other cell set (blocked).
  const std::vector<uint8_t>& WalkBitmap() const { return walk_.empty() ? BlockedWalkBitmap() : walk_; }
  std::vector<uint8_t>& SeaMask() { return sea_; }
  TZil_RecordSlots<TZil_Com, kHolderCount> Holders;
  int64_t PictureBudget = 0;
  std::array<int32_t, 50> CacheKinds{};
  uint16_t BattleTerrain = 10000;
  int32_t HoveredWorkKind = -1;
  int32_t HoveredListEntry = -1;
  bool WorkTargeting = false;
  int32_t HoveredObjectKind = -1;
  int32_t CurrentListEntry = 0;  // 1-based list-0 entry being drawn
  bool ChildWork = false;
  int32_t ChildIndex = -1;
  bool ChildTargetChosen = false;

  // View state.
  int32_t ViewColumn = 0;
  int32_t ViewRow = 0;
  int32_t SubX = 0;
  int32_t SubY = 0;
  int32_t LastViewColumn = -1;
  int32_t LastViewRow = -1;
  int32_t VisibleColumns = 18;
  int32_t VisibleRows = 12;
  int32_t FrameCounter = 0;
  int32_t WaterFrame = 0;
  uint32_t LastWaterStep = 0;
  std::array<std::array<uint8_t, 1024>, 2> Animation{};

  // Sheets and textures.
  int32_t SheetCount = 0;  // the fallback sheet's index
  std::array<int32_t, kTextureCount> TextureSheet{};
  int64_t TilesPainted = 0;  // tile paints into the cache over the run
  int32_t SheetsDecoded = 0;  // JPEG sheets decoded by the last load

 private:
  // Sets the bits of every cell outside the current map's W x 3 by H x 3
  // cells, whatever the record's bytes there said.
  void PadWalkBitmap();
  struct Archives;
  void LoadSeaMask(const std::string& name);
  bool ReadRecord(const std::string& data);
  void LoadGroundSheets();
  bool DecodeSheet(Tqo_MrgFile& archive, const std::string& name, Tqo_PlainPic& sheet);
  void OpenMapArchives();
  void ReloadObjectCatalogue();
  void LoadObjectCatalogue();
  void LoadWorkPictures();
  void DrawObjectList(int32_t list, int32_t viewX, int32_t viewY);
  void DrawWorkOverlay(TZil_Com& holder, int32_t x, int32_t y);
  bool TestMouse(const TZil_Com& holder, const Tqo_Mem8bit* picture, int32_t x, int32_t y);
  // Loads the named object picture from the first object archive holding it.
  bool LoadObjectPicture(const std::string& name, Tqo_Mem8bit& picture);
  void FillTileCache();
  void PaintTile(int32_t tx, int32_t ty, TZil_CahPic& cell, int32_t frame);
  void BlendTileEdges(int32_t tx, int32_t ty, int32_t code, Tqo_PlainPic& target);
  void BlendEdge(const Tqo_PlainPic& sheet, int32_t sx, int32_t sy, int32_t mx, int32_t my, Tqo_PlainPic& target);
  void DrawCoastLayer(int32_t viewX, int32_t viewY);
  void DrawCliffLayer(int32_t viewX, int32_t viewY);
  void DrawMazeCliffLayer(int32_t viewX, int32_t viewY);
  void DrawFlatLayer(int32_t viewX, int32_t viewY);
  void CollectSortedObjects(int32_t viewX, int32_t viewY);
  uint32_t LandmarkTerrain(int32_t tx, int32_t ty) const;
  static bool IsLandmarkKind(int32_t kind) { return static_cast<uint32_t>(kind) - 3250u <= 3333u - 3250u; }
  void MakeCells();
  void ClearCells();

  std::unique_ptr<Archives> archives_;
  std::array<std::vector<TZil_ListEntry>, 4> lists_;
  // The landmark entries of list 0 (kinds 3250 to 3333), in list order,
  // gathered as the record is read: a battle's terrain looks for one near
  // its position, and list 0 may hold thousands of other entries.
  std::vector<TZil_ListEntry> landmarks_;
  std::vector<uint8_t> cells_;  // [tx][ty] x 5 bytes over the whole grid; empty until written
  static constexpr uint8_t kNoCell[kCellBytes] = {};  // what a cell outside the map reads
  // The walk bitmap is made when a map or grid is first written into it:
  // until then every cell reads blocked from one bitmap the process shares
  // (a world is made with every game stage, most before any map loads).
  static const std::vector<uint8_t>& BlockedWalkBitmap();
  uint8_t* MakeWalkBitmap();
  std::vector<uint8_t> walk_;
  const uint8_t* walkRead_ = nullptr;  // walk_, or the shared blocked bitmap
  std::vector<uint8_t> sea_;
  // A ground sheet picture and what it holds: the archive and entry it was
  // decoded from, or empty for a black sheet. A texture with no sheet has
  // no picture of its own: it reads the black sheet all renderers share.
  struct GroundSheet {
    std::string Source;
    std::unique_ptr<Tqo_PlainPic> Picture;
  };
  std::vector<GroundSheet> sheets_;
  // Sheet pictures of earlier loads, until FreeGroundSheets: a sheet the
  // next load uses again is taken as it is (the sheet archives stay open
  // and nothing draws into a sheet), the others are decoded into.
  std::vector<GroundSheet> spareSheets_;
  GroundSheet HeldSheet(const std::string& source);
  GroundSheet SpareSheet();
  static const Tqo_PlainPic& BlackSheet();
  // "Mt1", "MazRoad", "Coast", "Coast2": each read once, when first needed;
  // the cliff and coast sheets of the map point at one of them.
  Tqo_Mem8bit& Overlay(int32_t which);
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> overlays_;
  std::unique_ptr<Tqo_Mem8bit> noCoast_;
  Tqo_Mem8bit* cliff_ = nullptr;
  Tqo_Mem8bit* coast_ = nullptr;
  std::unique_ptr<Tqo_Mem8bit> mask_;
  std::unique_ptr<Tqo_PlainPic> blend_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 47> work_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 50> cachePictures_;
  int32_t nextCacheSlot_ = 0;
  int32_t cacheFills_ = 0;  // slots filled since the catalogue was last read (at most all)
  Tqo_CacheArray cache_;
  std::vector<std::unique_ptr<TZil_CahPic>> cachePics_;
  std::vector<TTileObject> objects_;
  int32_t blendFrame_ = 0;
  std::string packed_, record_;  // the last record, packed and decoded (buffers kept)
  std::vector<uint8_t> entryBytes_;  // a list's entries as the record holds them (buffer kept)
};

extern TZil_Draw* Zil_Draw;

// The flat ground the least renderers paint: one colour over the screen
// and lines every 48 map pixels, so the view's movement shows.
void DrawFlatGround(int32_t viewLeft, int32_t viewTop, uint16_t ground, uint16_t lines);

// The walk test of a map point on a tile map: its 16-pixel cell (x div 16,
// y div 16); false while there is no renderer.
bool TileCellBlockedAt(int32_t x, int32_t y);
