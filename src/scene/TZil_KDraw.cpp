#include "scene/TZil_KDraw.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TKROV_CachePic.h"
#include "scene/TKZil_CachePic.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_ZoneCells.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TZil_KDraw* Zil_KDraw = nullptr;

namespace {

bool ZoneIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

std::unique_ptr<Tqo_Mem8bit> ZilLoadPicture(const char* archiveName, const std::string& name) {
  // A missing archive is not opened: opening one would make it.
  if (!platform::FileExists(platform::JoinPath(DataFolder(), platform::NormalizePath(archiveName)))) return nullptr;
  Tqo_MrgFile archive(archiveName);
  if (!archive.Contains(name)) return nullptr;
  return Tqo_Mem8bit::FromMrg(archive, name);
}

// The category rows filled at creation (stock 0).
struct TZilCategoryRow {
  const char* Name;
  int16_t FirstKind, Variants;
};

constexpr TZilCategoryRow kZilGroundRows[] = {
    {"石墙", 1, 1},   {"木墙", 2, 1},   {"木制箭塔", 12, 1}, {"石制箭塔", 13, 1}, {"木制城门", 76, 1}, {"石制城门", 78, 1},
    {"幡", 42, 2},    {"武器架", 36, 2}, {"木箭坑", 79, 1},  {"火龙阵", 85, 1},  {"落石海", 87, 1},
};
constexpr TZilCategoryRow kZilNamedZoneRows[] = {
    {"石墙", 98, 2},  {"木柱", 99, 2},   {"箭塔", 100, 1}, {"火箭塔", 101, 1}, {"冰箭塔", 102, 1},
    {"毒气柱", 103, 1}, {"喷火柱", 104, 1}, {"石门", 78, 1},  {"石柱", 1, 1},
};
constexpr TZilCategoryRow kZilHallRows[] = {
    {"万岳字画", 4, 2},   {"苍松字画", 29, 2},  {"枫红字画", 31, 2},   {"万花朝宗毯", 26, 1}, {"格子地毯", 27, 1},
    {"龙凤呈祥毯", 28, 1}, {"虎皮地毯", 14, 4},  {"棕熊皮地毯", 18, 4}, {"黑熊皮地毯", 22, 4}, {"长形屏风", 38, 2},
    {"横形屏风", 40, 2},  {"单人床", 33, 2},    {"双人床", 3, 2},     {"矮几", 65, 1},      {"茶几", 91, 1},
    {"长桌", 68, 2},      {"大理石长桌", 70, 2}, {"圆桌", 66, 1},      {"方桌", 91, 1},      {"竹制方桌", 67, 1},
    {"蛾慈", 50, 1},      {"方椅", 51, 4},      {"石制长椅", 59, 2},   {"木制长椅", 61, 2},  {"太师椅", 55, 4},
    {"龙椅", 63, 2},      {"无锁柜子", 73, 2},  {"有锁柜子", 72, 2},   {"幡", 42, 2},        {"旗帜", 44, 2},
    {"落地花瓶", 92, 1},  {"落地烛", 8, 1},     {"威风八面", 46, 2},   {"气震山河", 48, 2},
};
constexpr int32_t kZilHallTableRows = 42;

void FillCategoryTable(std::vector<TZilCategory>& table, const TZilCategoryRow* rows, size_t n, size_t size) {
  table.assign(size, TZilCategory{});
  for (size_t i = 0; i < n; ++i) table[i] = {rows[i].FirstKind, rows[i].Variants, 0, rows[i].Name};
}

// The map class of the category rules: 1 grounds below 9606 or a war,
// 2 the maps 9606..9613, 3 the halls, 0 elsewhere.
int32_t ZoneCategoryClass() {
  const int32_t map = ShownZoneMap();
  if (HeadquartersWar() || (map / 100 == 96 && map < 9606)) return 1;
  if (ZoneIn(map, 9606, 9613)) return 2;
  if (map / 100 == 97) return 3;
  return 0;
}

int16_t CategoryRowKind(const std::vector<TZilCategory>& table, int32_t kind) {
  for (const TZilCategory& row : table)
    if (row.Variants > 0 && kind >= row.FirstKind && kind < row.FirstKind + row.Variants) return row.FirstKind;
  return 0;
}

}  // namespace

// --- The zone terms --------------------------------------------------------

bool HeadquartersWar() {
  if (!VH_Fight) return false;
  const uint8_t k = VH_Fight->warKind;
  return k == 11 || k == 13 || k == 15 || (k == 12 && ZoneIn(VH_Fight->battleMapId, 9601, 9603));
}

int32_t HeadquartersWarMap() { return HeadquartersWar() ? VH_Fight->battleMapId : 0; }

int32_t ShownZoneMap() {
  if (HeadquartersWar()) return HeadquartersWarMap();
  if (const Tqo_Man* own = OwnMan()) return own->MapNo;
  if (Zil_KDraw) return Zil_KDraw->MapNumber;
  return SceneCtrl ? static_cast<int32_t>(SceneCtrl->MapNumber) : 0;
}

int32_t ShownZoneSlot() {
  int32_t slot = 0;
  if (HeadquartersWar()) {
    slot = HeadquartersWarMap() % 100 * 2;
  } else {
    const int32_t map = ShownZoneMap();
    if (map / 100 == 96) slot = map % 100 * 2;
    else if (map / 100 == 97) slot = map % 100 * 2 + 1;
  }
  return ZoneIn(slot, 0, 27) ? slot : -1;
}

int32_t MaterialIdOfKind(int32_t kind) {
  if (!ZoneIn(kind, 1, 162)) return -1;
  struct TRange {
    int16_t First, Last;
    int32_t Id;  // the first kind's id; +1 per kind when Step
    bool Step;
  };
  static constexpr TRange kIds[] = {
      {1, 1, 45001, false},   {2, 2, 45002, false},   {3, 3, 45004, false},   {4, 5, 45005, false},
      {6, 8, 45012, false},   {9, 11, 0, false},      {12, 12, 45006, false}, {13, 13, 45007, false},
      {14, 25, 45008, false}, {26, 28, 45009, false}, {29, 30, 45005, false}, {31, 32, 45006, false},
      {33, 34, 45003, false}, {35, 35, 45004, false}, {36, 37, 45015, false}, {38, 39, 45012, false},
      {40, 41, 45016, false}, {42, 43, 45010, false}, {44, 45, 45011, false}, {46, 49, 45005, false},
      {50, 58, 45012, false}, {59, 62, 45013, false}, {63, 64, 45014, false}, {65, 65, 45015, false},
      {66, 66, 45016, false}, {67, 67, 45015, false}, {68, 71, 45016, false}, {72, 72, 45017, false},
      {73, 74, 45018, false}, {75, 76, 45019, false}, {77, 78, 45020, false}, {79, 79, 46001, false},
      {80, 80, 45017, false}, {81, 84, 0, false},     {85, 85, 46002, false}, {86, 86, 0, false},
      {87, 87, 46003, false}, {88, 90, 0, false},     {91, 91, 45012, false}, {92, 92, 45015, false},
      {93, 97, 44003, true},  {98, 98, 45028, false}, {99, 99, 45029, false}, {100, 100, 45025, false},
      {101, 101, 45026, false}, {102, 102, 45027, false}, {103, 103, 45023, false}, {104, 104, 45024, false},
      {105, 154, 0, false},   {155, 155, 45028, false}, {156, 156, 45029, false}, {157, 159, 0, false},
      {160, 162, 41391, true},
  };
  for (const TRange& r : kIds)
    if (kind >= r.First && kind <= r.Last) return r.Step ? r.Id + (kind - r.First) : r.Id;
  return 0;
}

int32_t HeightRowsOfKind(int32_t kind) {
  switch (kind) {
    case 1: case 2: return 6;
    case 12: return 9;
    case 13: return 12;
    case 36: case 37: case 42: case 43: return 5;
    case 75: case 76: return 11;
    case 77: case 78: return 15;
    case 93: case 95: case 97: case 161: case 162: return 7;
    case 94: case 96: case 160: return 8;
    default: return ZoneIn(kind, 79, 86) ? 1 : 0;
  }
}

int32_t LayerOfClass(uint8_t kindClass) {
  if (kindClass < 4) return 1;
  if (kindClass == 4 || kindClass == 5) return 2;
  return 0;
}

bool IsBeastSeat(int32_t kind) { return ZoneIn(kind, 93, 97) || ZoneIn(kind, 160, 162); }

// --- Creation ----------------------------------------------------------------

TZil_KDraw::TZil_KDraw() : TKCellGrid(TConfig::Headquarters), Animation(std::make_unique<TFurnitureAnimation>()) {
  cellPictures_.assign(static_cast<size_t>(kCells * kCells * 3), 0);
  cellOwners_.assign(static_cast<size_t>(kCells * kCells * 3), 0);
  // Until a zone is loaded every cell is walkable (a grid with no zone
  // blocks no walk of the maps that share it).
  OpenArea = {0, 0, kCells - 1, kCells - 1};
  ClearBlocked();
  FillCategories();
}

TZil_KDraw::~TZil_KDraw() { Destroy(); }

void TZil_KDraw::FillCategories() {
  FillCategoryTable(GroundCategories, kZilGroundRows, std::size(kZilGroundRows), std::size(kZilGroundRows));
  FillCategoryTable(NamedZoneCategories, kZilNamedZoneRows, std::size(kZilNamedZoneRows), std::size(kZilNamedZoneRows));
  FillCategoryTable(HallCategories, kZilHallRows, std::size(kZilHallRows), kZilHallTableRows);
}

void TZil_KDraw::Create() {
  ClearDisplay();
  // The walk mask stays as the constructor left it (all walkable) until a
  // zone is loaded: the maps that share the grid before any zone walk on.
  Animation->Seed();
  Catalogue = std::make_unique<TFurnishingCatalogue>(TCatalogueConfig::Headquarters);
  Catalogue->LoadCatalogue();
  if (!KZil_CachePic) {
    KZil_CachePic = new TKZil_CachePic();
    KZil_CachePic->Create();
  }
  if (!Zil_KBuildingNPC) Zil_KBuildingNPC = new TZil_KBuildingNPC();
  mark_ = ZilLoadPicture("pic\\KComMrg.Mrg", "Mark12");
  FillCategories();
  for (int32_t i = 0; i < kEffectPictures; ++i)
    EffectPictures[static_cast<size_t>(i)] = ZilLoadPicture("pic\\Tenth.mrg", std::to_string(7 + i));
  CurrentKind = CurrentCategory = 0;
}

void TZil_KDraw::Destroy() {
  delete KZil_CachePic;
  KZil_CachePic = nullptr;
  delete Zil_KBuildingNPC;
  Zil_KBuildingNPC = nullptr;
  mark_.reset();
  for (auto& p : EffectPictures) p.reset();
  Catalogue.reset();
}

// --- Kinds and categories ------------------------------------------------------

void TZil_KDraw::SelectItemKind(int32_t kind) {
  CurrentKind = static_cast<int16_t>(kind);
  FindCategory(kind);
  ExtentU = ExtentV = KindClass = 0;
  if (!Catalogue || kind < 0 || kind > 65535) return;
  Catalogue->SelectKind(static_cast<uint16_t>(kind));
  ExtentU = Catalogue->Current.ExtentU;
  ExtentV = Catalogue->Current.ExtentV;
  KindClass = Catalogue->Current.Class;
}

int16_t TZil_KDraw::CategoryOf(int32_t kind) const {
  switch (ZoneCategoryClass()) {
    case 1:
      if (kind == 3 || kind == 35) return 3;
      if (kind == 72 || kind == 80) return 72;
      return CategoryRowKind(GroundCategories, kind);
    case 2:
      if (kind == 98 || kind == 155) return 98;
      if (kind == 99 || kind == 156) return 99;
      if (kind == 100) return 100;
      return CategoryRowKind(NamedZoneCategories, kind);
    case 3:
      if (kind == 3 || kind == 35) return 3;
      if (kind == 72 || kind == 80) return 72;
      return CategoryRowKind(HallCategories, kind);
    default:
      return 0;
  }
}

void TZil_KDraw::FindCategory(int32_t kind) { CurrentCategory = CategoryOf(kind); }

std::vector<TZilCategory>* TZil_KDraw::ShownCategories() {
  switch (ZoneCategoryClass()) {
    case 1: return &GroundCategories;
    case 2: return &NamedZoneCategories;
    case 3: return &HallCategories;
    default: return nullptr;
  }
}

TZilCategory* TZil_KDraw::CategoryRow(int32_t kind) {
  std::vector<TZilCategory>* table = ShownCategories();
  const int16_t first = CategoryOf(kind);
  if (!table || first == 0) return nullptr;
  for (TZilCategory& row : *table)
    if (row.FirstKind == first) return &row;
  return nullptr;
}

// --- The zone ----------------------------------------------------------------

void TZil_KDraw::LoadZone(int32_t map) {
  MapNumber = HeadquartersWar() ? HeadquartersWarMap() : map;
  const int32_t m = MapNumber;
  std::string scene;
  if (HeadquartersWar() || ZoneIn(m, 9601, 9605)) {
    scene = "1234";
    EditRect = {21, 45, 86, 84};
    OpenArea = {20, 45, 93, 84};
  } else if (ZoneIn(m, 9606, 9613)) {
    scene = std::to_string(m);
  } else if (m / 100 == 97) {
    scene = "1235";
    EditRect = {62, 60, 77, 81};
    OpenArea = {62, 60, 79, 81};
  }
  if (!scene.empty() && SceneHandle) {
    SceneHandle->LoadScene(scene);
    if (!SceneHandle->Areas.empty()) {
      const TBattleArea& a = SceneHandle->Areas.front();
      SetZoneSpan(a.AnchorX, a.AnchorY, a.PointX, a.PointY);
    }
  }
  if (Zil_KBuildingNPC) Zil_KBuildingNPC->ShowZoneSlot();
  else RebuildWalkMask();
}

void TZil_KDraw::StoredLayout(std::vector<TCellFootprint>& out) const {
  out.clear();
  const int32_t slot = ShownZoneSlot();
  if (!Zil_KBuildingNPC || slot < 0) return;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    const TZil_Item& r = Zil_KBuildingNPC->Record(slot, i);
    if (r.Kind != 0) out.push_back({r.Kind, r.U, r.V, r.Layer, r.ExtentU, r.ExtentV});
  }
}

void TZil_KDraw::EditedLayout(std::vector<TCellFootprint>& out) const {
  out.clear();
  if (!Zil_KBuildingNPC) return;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    const TZil_Item& r = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i);
    if (r.Kind != 0) out.push_back({r.Kind, r.U, r.V, r.Layer, r.ExtentU, r.ExtentV});
  }
}

void TZil_KDraw::ApplyZoneRules(bool editing) {
  const int32_t map = MapNumber;
  if (!ZoneIn(map, 9606, 9613)) return;
  ApplyFixedZoneCells(*this, map);
  if (!editing && !VH_Fight) ApplyPeacefulOpenings(*this, map);
}

// --- View and mouse --------------------------------------------------------------

// Every cell walkable: the whole mask at once (its bits past the grid are
// never read), not ninety thousand single-bit writes.
void TZil_KDraw::ClearBlocked() { OpenAll(); }

// --- The battle screen's calls ------------------------------------------------------

TKCellGrid* DiamondRenderer(uint8_t sceneMode) {
  if (sceneMode == 8 || sceneMode == 9) return ROV_KDraw;
  return Zil_KDraw;
}

void TZil_KDraw::DrawItem(size_t index, int32_t ox, int32_t oy, uint8_t light) {
  DrawnItems.push_back(std::to_string(index) + " " + std::to_string(ox) + " " + std::to_string(oy));
  DrawnItemLights.push_back(light);
}

void TZil_KDraw::DrawCell(int32_t row, int32_t column, int32_t ox, int32_t oy) {
  DrawnCells.push_back(std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(ox) + " " +
                       std::to_string(oy));
}

void TZil_KDraw::ItemsAt(int32_t row, int32_t column) {
  FoundCount = 0;
  FoundItems.clear();
  if (!VH_Fight || row < 0 || column < 0 || row >= TVH_Fight::kTerrainSide || column >= TVH_Fight::kTerrainSide)
    return;
  const TVH_Fight& f = *VH_Fight;
  // Only the objects of the count are placed; a negative count places none.
  const int64_t count = std::min<int64_t>({int64_t{f.objectCount}, int64_t{TVH_Fight::kObjects},
                                           static_cast<int64_t>(f.objects.size())});
  for (int64_t i = 0; i < count; ++i) {
    const TBattleObject& o = f.objects[static_cast<size_t>(i)];
    if (!o.inUse) continue;
    // The footprint: footRows rows and footCols columns ending at the anchor.
    const int64_t r = row, c = column;
    if (r > o.anchorRow || c > o.anchorCol) continue;
    if (r <= int64_t{o.anchorRow} - o.footRows || c <= int64_t{o.anchorCol} - o.footCols) continue;
    FoundItems.push_back(static_cast<int32_t>(i));
  }
  FoundCount = static_cast<int32_t>(FoundItems.size());
}
