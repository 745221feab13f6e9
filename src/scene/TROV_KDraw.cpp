#include "scene/TROV_KDraw.h"

#include <algorithm>

#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TKROV_CachePic.h"
#include "scene/TROV_KBuildingNPC.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TROV_KDraw* ROV_KDraw = nullptr;

namespace {

// The staircase pictures of "pic\Scene6.mrg", in the order kept.
constexpr const char* kRovStairNames[4] = {"210902", "210903", "210906", "210904"};

// The mark picture's rows: the delete and the move cursor (33 rows each).
constexpr int32_t kRovDeleteRow = 66, kRovMoveRow = 99, kRovCursorRows = 33;

std::unique_ptr<Tqo_Mem8bit> RovLoadPicture(const char* archiveName, const char* name) {
  // A missing archive is not opened: opening one would make it.
  if (!platform::FileExists(platform::JoinPath(DataFolder(), platform::NormalizePath(archiveName)))) return nullptr;
  Tqo_MrgFile archive(archiveName);
  if (!archive.Contains(name)) return nullptr;
  return Tqo_Mem8bit::FromMrg(archive, name);
}

TPathPoint RovCellCentre(const void* grid, int32_t u, int32_t v) {
  return static_cast<const TKCellGrid*>(grid)->CellToPoint(u, v);
}

// Whether entry a is drawn before b: by depth key, then by x key.
bool RovDrawsBefore(const TRovDrawEntry& a, const TRovDrawEntry& b) {
  return a.DepthKey != b.DepthKey ? a.DepthKey < b.DepthKey : a.XKey < b.XKey;
}

}  // namespace

TROV_KDraw::TROV_KDraw() : TKCellGrid(TConfig::Home), Animation(std::make_unique<TFurnitureAnimation>()) {
  for (auto& list : lists_) list.reserve(kListSize);
  ResetCategories();
}

TROV_KDraw::~TROV_KDraw() { Destroy(); }

void TROV_KDraw::Create() {
  ClearDrawLists();
  BlockAll();
  Animation->Seed();
  Catalogue = std::make_unique<TFurnishingCatalogue>(TCatalogueConfig::Home);
  // Loads only when the part-picture table exists (the reader checks).
  Catalogue->LoadCatalogue();
  if (!KROV_CachePic) {
    KROV_CachePic = new TKROV_CachePic();
    KROV_CachePic->Create();
  }
  if (!ROV_KBuildingNPC) ROV_KBuildingNPC = new TROV_KBuildingNPC();
  mark_ = RovLoadPicture("pic\\HomeObj.mrg", "Mark12");
  for (size_t i = 0; i < stairs_.size(); ++i) stairs_[i] = RovLoadPicture("pic\\Scene6.mrg", kRovStairNames[i]);
  ViewX = ViewY = 0;
  ClickArmed = true;
  MouseHeld = CursorShown = WalkMaskShown = false;
}

void TROV_KDraw::Destroy() {
  delete KROV_CachePic;
  KROV_CachePic = nullptr;
  delete ROV_KBuildingNPC;
  ROV_KBuildingNPC = nullptr;
  mark_.reset();
  for (auto& s : stairs_) s.reset();
  Catalogue.reset();
}

uint8_t TROV_KDraw::SizeClassOfStyle(uint8_t style, uint8_t previous) {
  if ((style >= 3 && style <= 6) || (style >= 9 && style <= 11)) return 4;
  if (style == 12 || style == 13 || style == 17 || style == 18) return 5;
  if ((style >= 14 && style <= 16) || style == 19 || style == 20) return 7;
  if (style == 1 || style == 2 || style == 7 || style == 8) return 1;
  return previous;
}

bool TROV_KDraw::HomeScene(int32_t map, uint8_t sizeClass, const char*& scene, TCellArea& area) {
  const int32_t block = map / 1000, rc = map % 100;
  const bool odd = map % 2 != 0;
  if (map < 0 || (block != 23 && block != 24)) return false;
  if (block == 23) {
    if (rc <= 36) {
      area = {17, 18, 23, 25};
      scene = !odd ? "23002" : sizeClass == 4 ? "23004" : "23001";
    } else {
      area = sizeClass == 4 ? TCellArea{17, 19, 24, 25} : TCellArea{16, 18, 23, 24};
      scene = !odd ? "24002" : sizeClass == 4 ? "24004" : "24001";
    }
  } else if (rc <= 24) {
    area = odd ? TCellArea{18, 19, 27, 29} : TCellArea{19, 19, 26, 29};
    scene = !odd ? "23006" : sizeClass == 7 ? "23007" : "23005";
  } else {
    area = odd ? TCellArea{17, 19, 27, 28} : TCellArea{18, 21, 28, 28};
    scene = !odd ? "24006" : sizeClass == 7 ? "24007" : "24005";
  }
  return true;
}

void TROV_KDraw::LoadHome(int32_t map) {
  if (mek_homeHandle) {
    SizeClass = SizeClassOfStyle(mek_homeHandle->CurrentStyle, SizeClass);
    DoorState = mek_homeHandle->FloorInfo(static_cast<uint16_t>(map));
  }
  MapNumber = map;
  const char* scene = nullptr;
  TCellArea area;
  if (HomeScene(map, SizeClass, scene, area)) {
    OpenArea = EditArea = area;
    if (SceneHandle) SceneHandle->LoadScene(std::string(scene));
  }
  if (SceneHandle) SetHomeSpan(SceneHandle->WidthPx, SceneHandle->HeightPx);
  // The draw lists and the walk mask from the map's stored layout.
  RebuildFromSlot();
}

void TROV_KDraw::StoredLayout(std::vector<TCellFootprint>& out) const {
  out.clear();
  if (!ROV_KBuildingNPC) return;
  for (const TFurnishingRecord& r : ROV_KBuildingNPC->Slot(TROV_KBuildingNPC::SlotOfMap(MapNumber)))
    out.push_back({r.Kind, r.U, r.V, r.Layer, r.ExtentU, r.ExtentV});
}

void TROV_KDraw::ClearDrawLists() {
  for (auto& list : lists_) list.clear();
}

void TROV_KDraw::AddFurnishingParts(int32_t u, int32_t v, int32_t layer, int32_t owner) {
  if (!Catalogue || u < 0 || v < 0 || u >= kCells || v >= kCells) return;
  const TFurnishingKind& kind = Catalogue->Current;
  for (int32_t p = 0; p < kind.PartCount && p < kMaxKindParts; ++p) {
    const TKindPart& part = kind.Parts[static_cast<size_t>(p)];
    const int32_t pu = u + part.Du, pv = v + part.Dv;
    if (pu < 0 || pv < 0 || pu >= kCells || pv >= kCells) continue;
    AddDrawEntry(part.PictureId, pu, pv, layer, owner);
  }
}

void TROV_KDraw::AddDrawEntry(uint16_t id, int32_t u, int32_t v, int32_t layer, int32_t owner) {
  if (layer < 0 || layer > 2) return;
  std::vector<TRovDrawEntry>& list = lists_[static_cast<size_t>(layer)];
  if (static_cast<int32_t>(list.size()) >= kListSize) return;
  int32_t half = 0;
  if (KROV_CachePic) {
    const int32_t w = KROV_CachePic->SlotPicture(KROV_CachePic->GetPicture(id)).Width();
    half = w > 96 ? w / 2 : 0;
  }
  static const TPartPicture kNoRecord{};
  const TPartPicture& record = Catalogue ? Catalogue->PartPicture(id) : kNoRecord;
  const TPathPoint c = CellToPoint(u, v);
  TRovDrawEntry e;
  e.Id = id;
  e.U = u;
  e.V = v;
  e.Owner = static_cast<int16_t>(owner);
  e.XKey = record.Alignment == 0 ? c.X - half : record.Alignment == 1 ? c.X - half + 48 : 0;
  e.DepthKey = c.Y - record.DepthOffset;
  // In place, after the entries with the same keys: the order the list's
  // re-sort by depth key, then x key, gives.
  const auto at = std::upper_bound(list.begin(), list.end(), e, RovDrawsBefore);
  list.insert(at, e);
}

void TROV_KDraw::StartFrame(int32_t viewX, int32_t viewY) {
  Animation->StartFrame();
  ViewX = viewX;
  ViewY = viewY;
}

void TROV_KDraw::DrawLowerScene(int32_t viewX, int32_t viewY) const {
  // The odd 24xxx rooms sit lower on their scene.
  const bool lower = MapNumber / 1000 == 24 && MapNumber % 2 != 0;
  if (SceneHandle) SceneHandle->DrawLowerLayers(viewX, viewY - (lower ? 35 : 15));
}

const std::vector<int32_t>& TROV_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  StartFrame(viewX, viewY);
  ViewCorner = ViewCornerCell(viewX, viewY);
  DrawLowerScene(viewX, viewY);
  if (KROV_CachePic) {
    TPartDrawEnv& env = PreparePartEnv(8);
    if (const Tqo_Man* own = OwnMan()) {
      env.OwnX = own->X();
      env.OwnY = own->Y();
    }
    for (const TRovDrawEntry& e : lists_[0]) KROV_CachePic->DrawPart(viewX, viewY, e.U, e.V, 0, e.Id, 0, e.Owner);
  }
  standing_.clear();
  for (int32_t i = 0; i < Count(1); ++i) standing_.push_back(i);
  DrawStaircase(viewX, viewY);
  return standing_;
}

TPartDrawEnv& TROV_KDraw::PreparePartEnv(uint8_t sceneMode) {
  TPartDrawEnv& env = KROV_CachePic->Env;
  env.Catalogue = Catalogue.get();
  env.Animation = Animation.get();
  env.CellCentre = &RovCellCentre;
  env.Grid = static_cast<const TKCellGrid*>(this);
  env.SceneMode = sceneMode;
  env.MouseX = MouseX;
  env.MouseY = MouseY;
  return env;
}

void TROV_KDraw::DrawStaircase(int32_t viewX, int32_t viewY) {
  StaircaseDrawn = nullptr;
  if (MapNumber % 2 == 0 || DoorState != 2 || !mek_homeHandle) return;
  const uint8_t style = mek_homeHandle->CurrentStyle;
  int32_t which = -1, x = 0, y = 0;
  if (style == 1 || style == 2) which = 0, x = 685, y = 210;
  else if (style == 7 || style == 8) which = 2, x = 64, y = 198;
  else if (style == 12 || style == 13) which = 3, x = 847, y = 61;
  else if (style == 17 || style == 18) which = 1, x = 180, y = 47;
  if (which < 0) return;
  StaircaseDrawn = kRovStairNames[which];
  const Tqo_Mem8bit* p = stairs_[static_cast<size_t>(which)].get();
  if (p) DrawSink().SheetKeyed(*p, x - viewX, y - viewY, TRect{0, 0, p->Width(), p->Height()});
}

void TROV_KDraw::DrawItem(int32_t viewX, int32_t viewY, int32_t, int32_t, int32_t entry) {
  if (entry < 0 || entry >= Count(1) || !KROV_CachePic) return;
  const TRovDrawEntry& e = lists_[1][static_cast<size_t>(entry)];
  KROV_CachePic->DrawPart(viewX, viewY, e.U, e.V, 1, e.Id, 0, e.Owner);
}

void TROV_KDraw::DrawEditor(int32_t viewX, int32_t viewY) {
  StartFrame(viewX, viewY);
  // Edge scrolling moves the origin the next frame is given; this frame
  // keeps the one it was given.
  ScrollAtMouseEdges();
  const int32_t scrolledX = ViewX, scrolledY = ViewY;
  ViewX = viewX;
  ViewY = viewY;
  ViewCorner = ViewCornerCell(viewX, viewY);
  DrawLowerScene(viewX, viewY);
  if (KROV_CachePic) {
    PreparePartEnv(9);
    for (int32_t layer = 0; layer < 3; ++layer)
      for (const TRovDrawEntry& e : lists_[static_cast<size_t>(layer)])
        KROV_CachePic->DrawPart(viewX, viewY, e.U, e.V, layer, e.Id, 0, 0);
  }
  if (CursorShown) DrawCursor(viewX, viewY);
  if (WalkMaskShown) {
    struct TMarkDraw : TWalkMarkSink {
      const Tqo_Mem8bit* Picture = nullptr;
      void Mark(int32_t x, int32_t y) override {
        if (Picture) DrawSink().SheetKeyed(*Picture, x, y, TRect{0, kMarkFirstRow, 96, kMarkFirstRow + kMarkRows});
      }
    } marks;
    marks.Picture = mark_.get();
    DrawWalkMask(viewX, viewY, marks);
  }
  ViewX = scrolledX;
  ViewY = scrolledY;
}

void TROV_KDraw::DrawCursor(int32_t viewX, int32_t viewY) {
  const TRovEditorMode mode = Work.Mode;
  const TDiamondCell cell = ScreenToCell(MouseX, MouseY);
  const int32_t u = cell.Row, v = cell.Column;
  if (mode == TRovEditorMode::Delete || mode == TRovEditorMode::Move) {
    if (!mark_) return;
    const TPathPoint c = CellToPoint(u, v);
    const int32_t row = mode == TRovEditorMode::Delete ? kRovDeleteRow : kRovMoveRow;
    DrawSink().SheetKeyed(*mark_, c.X - 48 - viewX, c.Y - 16 - viewY, TRect{0, row, 96, row + kRovCursorRows});
    return;
  }
  if (!Catalogue || !KROV_CachePic || Catalogue->Current.Kind == 0) return;
  const TFurnishingKind& kind = Catalogue->Current;
  CursorPlaceable = FitsAt(u, v);
  const uint8_t tint = CursorPlaceable ? 0 : 1;
  for (int32_t p = 0; p < kind.PartCount && p < kMaxKindParts; ++p) {
    const TKindPart& part = kind.Parts[static_cast<size_t>(p)];
    KROV_CachePic->DrawPart(viewX, viewY, u + part.Du, v + part.Dv, 2, part.PictureId, tint, 0);
  }
}

TROV_KDraw::TLabel TROV_KDraw::LabelOfKind(int32_t kind) {
  // Kinds come in groups of four: the first two (or the listed pair) take
  // the first offsets, the other two the second.
  struct TRange {
    int32_t First, Last;
    const char* Text;
    int32_t DxA, DyA, DxB, DyB;
  };
  static constexpr TRange kGroups[] = {
      {1, 4, "大型置物柜", 80, 100, 0, 100},   {5, 8, "小型木柜", 60, 80, 10, 80},
      {9, 12, "大型书柜", 70, 110, -10, 110},  {13, 16, "书架", 50, 130, -30, 130},
      {17, 20, "收购摊", 20, 90, 10, 90},      {21, 24, "贩卖摊", 20, 110, 20, 110},
      {25, 28, "雕花木纹床", 60, 70, 0, 70},   {29, 32, "木板床", 30, 60, 0, 70},
      {33, 36, "桧木装饰柜", 70, 150, 0, 150}, {37, 40, "武器装饰柜", 60, 100, 20, 100},
      {41, 44, "锦缎屏风", 80, 120, -30, 120}, {45, 48, "木制屏风", 70, 120, -30, 120},
      {49, 52, "红桧木桌", 50, 70, 15, 65},    {53, 56, "杉松木桌", 50, 65, 15, 65},
      {57, 60, "红桧木椅", 30, 80, 30, 70},    {61, 64, "杉松木椅", 30, 70, 30, 70},
      {65, 68, "镜子", 0, 100, 30, 100},       {69, 72, "熊皮地毯", 0, 100, 0, 100},
      {73, 74, "格纹地毯", 0, 100, 0, 100},    {75, 75, "翠绿瓷器", 32, 100, 32, 100},
      {76, 76, "柳树春秋", 30, 110, 30, 110},  {77, 77, "围棋盘", 24, 58, 24, 58},
  };
  for (const TRange& g : kGroups) {
    if (kind < g.First || kind > g.Last) continue;
    const int32_t at = kind - g.First;
    // The first group: the 1st and 3rd kinds of four (1, 3 / 2, 4), except
    // the chairs 57..60 (57, 58 / 59, 60) and the mirrors 65..68 (65, 68 /
    // 66, 67).
    bool second = at % 2 == 1;
    if (g.First == 57) second = at >= 2;
    if (g.First == 65) second = at == 1 || at == 2;
    return second ? TLabel{g.Text, g.DxB, g.DyB} : TLabel{g.Text, g.DxA, g.DyA};
  }
  return {"", 0, 0};
}

void TROV_KDraw::DrawFurnitureLabel(int32_t index) {
  if (!ROV_KBuildingNPC || index < 0 || index >= static_cast<int32_t>(TROV_KBuildingNPC::kRecords)) return;
  const TFurnishingRecord& r =
      ROV_KBuildingNPC->Slot(ROV_KBuildingNPC->CurrentSlot)[static_cast<size_t>(index)];
  const TLabel label = LabelOfKind(r.Kind);
  // The cell centre with a zero view origin: CellToPoint does not read it.
  const TPathPoint c = CellToPoint(r.U, r.V);
  DrawSink().Text(c.X - label.Dx - ViewX, c.Y - label.Dy - ViewY, label.Text, 20, 300, 0, 0xFFE0, false);
}
