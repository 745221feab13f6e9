// The display of the headquarters zone: the pieces of the three layers,
// the wall joining, the standing pieces by their items' states, the zone
// view (scene mode 6), the editor (scene mode 7) and the beasts' labels.
#include <algorithm>
#include <string>

#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TKROV_CachePic.h"
#include "scene/TKZil_CachePic.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "world/map/TMapDrawSink.h"

namespace {

bool PieceIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool ZilInGrid(int32_t u, int32_t v) { return PieceIn(u, 0, TKCellGrid::kCells - 1) && PieceIn(v, 0, TKCellGrid::kCells - 1); }
size_t ZilCellIndex(int32_t u, int32_t v, int32_t layer) {
  return (static_cast<size_t>(layer) * TKCellGrid::kCells + static_cast<size_t>(u)) * TKCellGrid::kCells +
         static_cast<size_t>(v);
}
bool ZilBattleMode() { return SceneCtrl && SceneCtrl->SceneMode == 2; }
bool ZilPieceBefore(const TZilPiece& a, const TZilPiece& b) {
  return a.Depth != b.Depth ? a.Depth < b.Depth : a.SortX < b.SortX;
}

constexpr uint16_t kZilRuins = 916;
constexpr int32_t kZilMarkDeleteRow = 66, kZilMarkMoveRow = 99, kZilMarkRows = 33;

// The guardian beasts' labels: name, record, offsets by level 1..5 and the
// last column (another level, or status 0).
struct TBeastLabel {
  int16_t Kind;
  const char* Name;
  int32_t Record;
  int16_t Offsets[6][2];
};
constexpr TBeastLabel kBeastLabels[] = {
    {93, "玄武", 0, {{-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}, {-47, -121}}},
    {94, "朱雀", 1, {{-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}, {-48, -241}}},
    {95, "白虎", 2, {{-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}, {-9, -177}}},
    {96, "青龙", 4, {{-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}, {-42, -244}}},
    {97, "麒麟", 3, {{-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}, {-37, -192}}},
    {160, "战狼", 5, {{-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}, {-42, -244}}},
    {161, "圣鼎", 6, {{-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}, {-9, -177}}},
    {162, "灵蛇", 7, {{-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}, {-37, -192}}},
};

}  // namespace

// --- Pieces ------------------------------------------------------------------

void TZil_KDraw::ClearDisplay() {
  for (auto& layer : layers_) layer.clear();
  std::fill(cellPictures_.begin(), cellPictures_.end(), uint16_t{0});
  std::fill(cellOwners_.begin(), cellOwners_.end(), 0);
}

void TZil_KDraw::AddPiece(uint16_t picture, int32_t u, int32_t v, bool sort, int32_t owner, int32_t layer) {
  if (!PieceIn(layer, 0, 2)) return;
  std::vector<TZilPiece>& list = layers_[static_cast<size_t>(layer)];
  if (static_cast<int32_t>(list.size()) >= kLayerSize) return;  // a full layer drops the piece
  int32_t half = 0;
  if (KZil_CachePic) {
    const int32_t w = KZil_CachePic->SlotImage(KZil_CachePic->Lookup(picture)).Width();
    half = w >= 97 ? w / 2 : 0;
  }
  static const TPartPicture kNone{};
  const TPartPicture& record = Catalogue ? Catalogue->PartPicture(picture) : kNone;
  const TPathPoint c = CellToPoint(u, v);
  TZilPiece p;
  p.Picture = picture;
  p.U = u;
  p.V = v;
  p.Owner = static_cast<int16_t>(owner);
  p.SortX = record.Alignment == 0 ? c.X - half : record.Alignment == 1 ? c.X - half + 48 : 0;
  p.Depth = c.Y - record.DepthOffset;
  if (sort) list.insert(std::upper_bound(list.begin(), list.end(), p, ZilPieceBefore), p);
  else list.push_back(p);
}

void TZil_KDraw::SortLayer(int32_t layer) {
  if (!PieceIn(layer, 0, 2)) return;
  std::vector<TZilPiece>& list = layers_[static_cast<size_t>(layer)];
  std::stable_sort(list.begin(), list.end(), ZilPieceBefore);
}

uint16_t TZil_KDraw::CellPicture(int32_t u, int32_t v, int32_t layer) const {
  return ZilInGrid(u, v) && PieceIn(layer, 0, 2) ? cellPictures_[ZilCellIndex(u, v, layer)] : uint16_t{0};
}

int32_t TZil_KDraw::CellOwner(int32_t u, int32_t v, int32_t layer) const {
  return ZilInGrid(u, v) && PieceIn(layer, 0, 2) ? cellOwners_[ZilCellIndex(u, v, layer)] : -1;
}

void TZil_KDraw::PutKindPieces(int32_t u, int32_t v, int32_t owner, bool sort) {
  if (CurrentKind == 0) return;
  const int32_t layer = LayerOfClass(KindClass);
  if (CurrentKind == 1 || CurrentKind == 2) {
    if (!ZilInGrid(u, v)) return;
    const uint16_t picture = static_cast<uint16_t>((CurrentKind == 1 ? 1 : 4) + ProgramRandom(3));
    cellPictures_[ZilCellIndex(u, v, layer)] = picture;
    cellOwners_[ZilCellIndex(u, v, layer)] = owner;
    AddPiece(picture, u, v, sort, owner, layer);
    return;
  }
  if (!Catalogue) return;
  const TFurnishingKind& kind = Catalogue->Current;
  for (int32_t i = 0; i < kind.PartCount && i < kMaxKindParts; ++i) {
    const TKindPart& part = kind.Parts[static_cast<size_t>(i)];
    const int64_t pu = int64_t{u} + part.Du, pv = int64_t{v} + part.Dv;
    if (pu < 0 || pv < 0 || pu >= kCells || pv >= kCells) continue;
    AddPiece(part.PictureId, static_cast<int32_t>(pu), static_cast<int32_t>(pv), sort, owner, layer);
  }
}

bool TZil_KDraw::AddItemAt(int32_t u, int32_t v) {
  if (!Zil_KBuildingNPC || CurrentKind == 0) return false;
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  const int32_t index = store.AddItem(CurrentKind, u, v, LayerOfClass(KindClass), ExtentU, ExtentV);
  if (!store.Added) return false;
  PutKindPieces(u, v, index, true);
  return true;
}

bool TZil_KDraw::AddEditorItemAt(int32_t u, int32_t v) {
  if (!Zil_KBuildingNPC || CurrentKind == 0) return false;
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  const int32_t index = store.AddEditorItem(CurrentKind, u, v, LayerOfClass(KindClass), ExtentU, ExtentV);
  if (!store.Added) return false;
  PutKindPieces(u, v, index, true);
  return true;
}

// --- Walls ---------------------------------------------------------------------

std::vector<TZil_KDraw::TWallPart> TZil_KDraw::JoinedWall(uint16_t picture, int32_t u, int32_t v,
                                                          int32_t layer) const {
  const bool stone = PieceIn(picture, 1, 3);
  const bool battle = ZilBattleMode();
  auto counts = [&](int32_t nu, int32_t nv) {
    if (!ZilInGrid(nu, nv)) return false;
    const uint16_t p = CellPicture(nu, nv, layer);
    if (stone ? !PieceIn(p, 1, 3) : !PieceIn(p, 4, 6)) return false;
    if (battle && Zil_KBuildingNPC &&
        Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, CellOwner(nu, nv, layer)).State == 2)
      return false;
    return true;
  };
  const uint16_t p = picture;
  if (stone) {
    const int32_t bits = (counts(u + 1, v) ? 2 : 0) | (counts(u, v + 1) ? 1 : 0);
    switch (bits) {
      case 0: return {{7, 0}};
      case 1: return {{static_cast<uint16_t>(p + 3), 0}, {static_cast<uint16_t>(p + 7), 160}};
      case 2: return {{p, 0}, {static_cast<uint16_t>(p + 7), 160}};
      default: return {{static_cast<uint16_t>(p + 7), 160}};
    }
  }
  const int32_t bits = (counts(u + 1, v) ? 4 : 0) | (counts(u, v + 1) ? 2 : 0) | (counts(u - 1, v) ? 1 : 0) |
                       (counts(u, v - 1) ? 8 : 0);
  if (bits == 5) return {{static_cast<uint16_t>(p + 7), 0}};
  if (bits == 10) return {{static_cast<uint16_t>(p + 10), 0}};
  return {{17, 0}};
}

void TZil_KDraw::DrawPiece(int32_t viewX, int32_t viewY, int32_t first, int32_t second, const TZilPiece& piece,
                           int32_t layer) {
  if (!KZil_CachePic) return;
  if (!PieceIn(piece.Picture, 1, 6)) {
    const int32_t hovered =
        KZil_CachePic->Draw(viewX, viewY, first, second, piece.Picture, layer, piece.Owner, piece.U, piece.V);
    if (hovered >= 0) LastSeeThroughOwner = hovered;
    return;
  }
  for (const TWallPart& part : JoinedWall(piece.Picture, piece.U, piece.V, layer)) {
    const int32_t hovered = KZil_CachePic->Draw(viewX, viewY + part.Raise, first, second, part.Picture, layer,
                                                piece.Owner, piece.U, piece.V);
    if (hovered >= 0) LastSeeThroughOwner = hovered;
  }
}

// --- Standing pieces by state ---------------------------------------------------

bool TZil_KDraw::ItemVisible(int32_t viewX, int32_t viewY, int32_t u, int32_t v, int32_t heightRows,
                             int32_t m) const {
  const TPathPoint c = CellToPoint(u, v);
  const int64_t x = int64_t{c.X} - viewX, y = int64_t{c.Y} - viewY;
  return x >= -248 && x < 1048 && y >= -16 && y < int64_t{600} * m + int64_t{32} * heightRows + 16;
}

TZil_KDraw::TStatePicture TZil_KDraw::StatePicture(int32_t materialId, uint16_t picture, uint8_t state) {
  if (state != 3 && state != 4) return {};
  const bool three = state == 3;
  const int32_t p = picture;
  auto step = [&](int32_t a3, int32_t a4) -> TStatePicture {
    const int32_t add = three ? a3 : a4;
    if (add < 0) return {};
    return {static_cast<uint16_t>(p + add), 0, 0};
  };
  switch (materialId) {
    case 45023:
      if (PieceIn(p, 356, 358)) return step(3, 6);
      if (PieceIn(p, 359, 361)) return step(-1, 3);
      return {};
    case 45024:
      if (PieceIn(p, 365, 367)) return step(3, 6);
      if (PieceIn(p, 368, 370)) return step(-1, 3);
      return {};
    case 45025:
      if (PieceIn(p, 305, 308) || p == 311) return step(7, 14);
      if (p == 309) return three ? TStatePicture{316, 48, 0} : TStatePicture{323, 48, 16};
      if (p == 310) return three ? TStatePicture{317, 0, 0} : TStatePicture{324, 48, 0};
      if (PieceIn(p, 312, 315) || p == 317 || p == 318) return step(-1, 7);
      if (p == 316) return three ? TStatePicture{} : TStatePicture{323, 48, 0};
      return {};
    case 45026:
      if (PieceIn(p, 326, 330)) return step(5, 10);
      if (PieceIn(p, 331, 335)) return step(-1, 5);
      return {};
    case 45027:
      if (PieceIn(p, 341, 345)) return step(5, 10);
      if (PieceIn(p, 346, 350)) return step(-1, 5);
      return {};
    case 45028:
      if (PieceIn(p, 18, 20) || PieceIn(p, 33, 35)) return step(3, 6);
      if (PieceIn(p, 21, 23) || PieceIn(p, 36, 38)) return step(-1, 3);
      return {};
    case 45029:
      if (PieceIn(p, 27, 29) || PieceIn(p, 42, 44)) return step(3, -1);
      return {};
    default:
      return {};
  }
}

void TZil_KDraw::DrawStatePiece(int32_t viewX, int32_t viewY, int32_t highlight, const TZilPiece& piece,
                                uint8_t state, int32_t heightRows, int32_t m) {
  if (!ItemVisible(viewX, viewY, piece.U, piece.V, heightRows, m)) return;
  const int32_t first = highlight / 10, second = highlight % 10;
  if (state == 3 || state == 4) {
    const int32_t material = Zil_KBuildingNPC ? MaterialIdOfKind(Zil_KBuildingNPC->KindAt(piece.Owner)) : 0;
    const TStatePicture s = StatePicture(material, piece.Picture, state);
    if (s.Picture == 0 || !KZil_CachePic) return;
    KZil_CachePic->Draw(viewX - s.Dx, viewY - s.Dy, first, second, s.Picture, 1, piece.Owner, piece.U, piece.V);
    return;
  }
  if (state == 1 || state == 2) {
    if (KZil_CachePic) KZil_CachePic->Draw(viewX, viewY, 0, 0, kZilRuins, 1, piece.Owner, piece.U, piece.V);
    return;
  }
  if (state == 0) DrawPiece(viewX, viewY, first, second, piece, 1);
}

void TZil_KDraw::DrawItem(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t piece) {
  if (!PieceIn(piece, 0, LayerCount(1) - 1)) return;
  const TZilPiece& e = layers_[1][static_cast<size_t>(piece)];
  if (HeadquartersWar()) {
    const int32_t slot = HeadquartersWarMap() % 100 * 2;
    const uint8_t state = Zil_KBuildingNPC ? Zil_KBuildingNPC->Record(slot, e.Owner).State : uint8_t{0};
    if (state == 0) DrawPiece(viewX, viewY, first, second, e, 1);
    else if ((state == 1 || state == 2) && KZil_CachePic)
      KZil_CachePic->Draw(viewX, viewY, 0, 0, kZilRuins, 1, e.Owner, e.U, e.V);
    return;
  }
  const int32_t slot = ShownZoneSlot();
  const TZil_Item none{};
  const TZil_Item& r = Zil_KBuildingNPC && slot >= 0 ? Zil_KBuildingNPC->Record(slot, e.Owner) : none;
  const int32_t m = PieceIn(MapNumber, 9606, 9613) ? 2 : 1;
  DrawStatePiece(viewX, viewY, first * 10 + second, e, r.State, r.HeightRows, m);
}

void TZil_KDraw::DrawTopItem(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t piece) {
  if (!PieceIn(piece, 0, LayerCount(2) - 1)) return;
  const TZilPiece& e = layers_[2][static_cast<size_t>(piece)];
  const int32_t slot = ShownZoneSlot();
  const TZil_Item none{};
  const TZil_Item& r = Zil_KBuildingNPC && slot >= 0 ? Zil_KBuildingNPC->Record(slot, e.Owner) : none;
  if (r.State != 0 || !ItemVisible(viewX, viewY, e.U, e.V, r.HeightRows, 1)) return;
  DrawPiece(viewX, viewY, first, second, e, 1);
}

void TZil_KDraw::DrawOwnerTop(int32_t viewX, int32_t viewY, int32_t first, int32_t second, int32_t owner, int32_t u,
                              int32_t v) {
  const std::vector<TZilPiece>& top = layers_[2];
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    if (it->Owner != owner) continue;
    TZilPiece at = *it;
    at.U = u;
    at.V = v;
    DrawPiece(viewX, viewY, first, second, at, 1);
    return;
  }
}

// --- Frames --------------------------------------------------------------------

void TZil_KDraw::StartFrame(int32_t viewX, int32_t viewY) {
  if (Animation) Animation->StartFrame();
  ViewX = viewX;
  ViewY = viewY;
  ViewCorner = ViewCornerCell(viewX, viewY);
  LastSeeThroughOwner = -1;
  // The hover run is the frame's: an item left alone on screen does not
  // stay see-through after the own character walked away.
  if (KZil_CachePic) {
    KZil_CachePic->HoverActive = 0;
    KZil_CachePic->FigureU = KZil_CachePic->FigureV = 0;
  }
}

const std::vector<int32_t>& TZil_KDraw::DrawGround(int32_t viewX, int32_t viewY) {
  StartFrame(viewX, viewY);
  if (SceneHandle) SceneHandle->DrawLowerLayers(viewX, viewY);
  for (const TZilPiece& p : layers_[0]) DrawPiece(viewX, viewY, 0, 0, p, 0);
  standing_.clear();
  const int64_t x0 = int64_t{viewX} - 400, x1 = int64_t{viewX} + 1200;
  const int64_t y0 = int64_t{viewY} - 600, y1 = int64_t{viewY} + 1200;
  for (int32_t i = 0; i < LayerCount(1); ++i) {
    const TZilPiece& p = layers_[1][static_cast<size_t>(i)];
    const TPathPoint c = CellToPoint(p.U, p.V);
    if (c.X >= x0 && c.X <= x1 && c.Y >= y0 && c.Y <= y1) standing_.push_back(i);
  }
  return standing_;
}

void TZil_KDraw::DrawEditor(int32_t viewX, int32_t viewY) {
  StartFrame(viewX, viewY);
  // The edge scrolling moves the origin the next frame is given.
  ScrollAtEdges();
  if (SceneHandle) SceneHandle->DrawLowerLayers(viewX, viewY);
  for (int32_t layer = 0; layer < 3; ++layer)
    for (const TZilPiece& p : layers_[static_cast<size_t>(layer)]) DrawPiece(viewX, viewY, 0, 0, p, layer);
  if (Editing) DrawCursor(viewX, viewY);
  if (ShowWalkMask) {
    struct TMarkDraw : TWalkMarkSink {
      const Tqo_Mem8bit* Picture = nullptr;
      void Mark(int32_t x, int32_t y) override {
        if (Picture) DrawSink().SheetKeyed(*Picture, x, y, TRect{0, kMarkFirstRow, 96, kMarkFirstRow + kZilMarkRows});
      }
    } marks;
    marks.Picture = mark_.get();
    DrawWalkMask(viewX, viewY, marks);
  }
}

void TZil_KDraw::DrawCursor(int32_t viewX, int32_t viewY) {
  const TDiamondCell cell = ScreenToCell(MouseX, MouseY);
  const int32_t u = cell.Row, v = cell.Column;
  if (EditorTool == 1 || EditorTool == 2) {
    if (!mark_) return;
    const TPathPoint c = CellToPoint(u, v);
    const int32_t row = EditorTool == 1 ? kZilMarkDeleteRow : kZilMarkMoveRow;
    DrawSink().SheetKeyed(*mark_, c.X - 48 - viewX, c.Y - 16 - viewY, TRect{0, row, 96, row + kZilMarkRows});
    return;
  }
  if (CurrentKind == 0 || !Catalogue || !KZil_CachePic) return;
  LastCanPlace = CanPlace(u, v) ? 1 : 0;
  const TFurnishingKind& kind = Catalogue->Current;
  for (int32_t i = 0; i < kind.PartCount && i < kMaxKindParts; ++i) {
    const TKindPart& part = kind.Parts[static_cast<size_t>(i)];
    KZil_CachePic->Draw(viewX, viewY, 0, LastCanPlace ? 0 : 1, part.PictureId, 2, -1, u + part.Du, v + part.Dv);
  }
}

void TZil_KDraw::DrawHoverLabel(int32_t kind) const {
  const TBeastLabel* label = nullptr;
  for (const TBeastLabel& l : kBeastLabels)
    if (l.Kind == kind) label = &l;
  if (!label || !Zil_KBuildingNPC || !Session) return;
  const TGameSession::THeadquartersRecord& r = Session->HeadquartersRecords[static_cast<size_t>(label->Record + 1)];
  const uint8_t status = r.GuardianStatus;
  if (status > 3) return;
  const int32_t column = status != 0 && PieceIn(r.Level, 1, 5) ? r.Level - 1 : 5;
  const int32_t x = Zil_KBuildingNPC->FigureX + label->Offsets[column][0];
  const int32_t y = Zil_KBuildingNPC->FigureY + label->Offsets[column][1];
  TMapDrawSink& sink = DrawSink();
  static constexpr uint16_t kColours[4] = {0xFFE0, 0xF800, 0xFFFF, 0x001F};
  if (status == 0) sink.Text(x, y, label->Name, 16, 200, 0, kColours[0], false);
  else sink.TextLarge(x, y, label->Name, 24, 200, 0, kColours[status]);
}
