// The headquarters layout editor's model (scene mode 7): the stock of the
// category rows, the placement test, the tools and the layout request.
// The editor window only shows and sets these.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "requests/Tqo_MsgSender.h"
#include "scene/HeadquartersZoneHooks.h"
#include "scene/MapRules.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"

namespace {

constexpr int32_t kLayoutRequest = 5, kCancelRequest = 7;

bool EditIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void AnnounceStock() {
  if (HeadquartersZoneHooks.StockChanged.IsSet()) HeadquartersZoneHooks.StockChanged();
}

// The placement bands of the grounds below 9606; both are empty during a
// war and on every 96xx map, so no cell lies in them there.
bool BandsEmpty() { return HeadquartersWar() || ShownZoneMap() / 100 == 96; }
bool InBand1(int32_t u, int32_t v) {
  return !BandsEmpty() && v >= 47 && v <= 55 && u >= v + 3 && u <= v + 17;
}
bool InBand2(int32_t u, int32_t v) {
  return !BandsEmpty() && u >= 48 && u <= 56 && v >= u + 1 && v <= u + 17;
}

// The anchor's u limit (exclusive) on 9606..9613.
int32_t AnchorLimit(int32_t map) {
  switch (map) {
    case 9606: return 149;
    case 9607: return 153;
    case 9608: case 9612: return 151;
    case 9609: case 9613: return 152;
    case 9610: case 9611: return 147;
    default: return 300;
  }
}

struct TLimit {
  int16_t Category;
  int16_t Kind, OtherKind;  // the kinds counted (OtherKind 0: none)
  int32_t Limit;
  const char* Name;
};
constexpr TLimit kLimits[] = {
    {1, 1, 0, 50, "石柱"},      {77, 77, 0, 50, "石门"},    {78, 78, 0, 50, "石门"},
    {100, 100, 0, 30, "箭塔"},  {101, 101, 0, 20, "火箭塔"}, {102, 102, 0, 20, "冰箭塔"},
    {103, 103, 0, 15, "毒气柱"}, {104, 104, 0, 15, "喷火柱"}, {99, 99, 156, 80, "木柱"},
    {98, 98, 155, 50, "石墙"},
};

bool Overlaps(const TZil_Item& r, int32_t lowU, int32_t highU, int32_t lowV, int32_t highV) {
  const int32_t rLowU = static_cast<int32_t>(r.U) - r.ExtentU + 1, rLowV = static_cast<int32_t>(r.V) - r.ExtentV + 1;
  return lowU <= r.U && rLowU <= highU && lowV <= r.V && rLowV <= highV;
}

}  // namespace

std::vector<TZilCategory*> TZil_KDraw::ZoneRows() {
  std::vector<TZilCategory*> rows;
  std::vector<TZilCategory>* table = ShownCategories();
  if (!table) return rows;
  size_t n = table->size();
  if (table == &HallCategories && n > static_cast<size_t>(kHallListedRows)) n = kHallListedRows;
  for (size_t i = 0; i < n; ++i) rows.push_back(&(*table)[i]);
  return rows;
}

void TZil_KDraw::SetStock(int32_t kind, int32_t count) {
  if (kind == 75 || kind == 77) ++kind;  // both halves count as the second
  for (std::vector<TZilCategory>* table : {&GroundCategories, &HallCategories, &NamedZoneCategories})
    for (TZilCategory& row : *table)
      if (row.FirstKind != 0 && row.FirstKind == kind) row.Stock = static_cast<int16_t>(count);
  AnnounceStock();
}

bool TZil_KDraw::TakeStock(int32_t category) {
  for (TZilCategory* row : ZoneRows()) {
    if (row->FirstKind == 0 || row->FirstKind != category) continue;
    if (row->Stock <= 0) return false;
    --row->Stock;
    AnnounceStock();
    return true;
  }
  return false;
}

void TZil_KDraw::GiveBackStock(int32_t category) {
  for (TZilCategory* row : ZoneRows())
    if (row->FirstKind != 0 && row->FirstKind == category) {
      ++row->Stock;
      break;
    }
  AnnounceStock();
}

void TZil_KDraw::SelectCategoryRow(int32_t row) {
  const std::vector<TZilCategory*> rows = ZoneRows();
  if (row < 0 || static_cast<size_t>(row) >= rows.size()) return;
  const TZilCategory& r = *rows[static_cast<size_t>(row)];
  if (r.FirstKind == 0 || r.FirstKind == CurrentCategory) return;
  if (r.Stock <= 0) {
    SelectItemKind(0);
    return;
  }
  Editing = 1;
  SelectItemKind(r.FirstKind);
  CurrentCategory = r.FirstKind;
  Variant = 0;
}

void TZil_KDraw::CycleVariant() {
  int32_t n = 0;
  for (TZilCategory* row : ZoneRows())
    if (row->FirstKind != 0 && row->FirstKind == CurrentCategory) n = row->Variants;
  if (n <= 0) return;
  switch (CurrentKind) {
    case 3: Variant = 32; break;
    case 35: case 80: Variant = 0; break;
    case 72: Variant = 8; break;
    case 98: case 99: Variant = 57; break;
    default: Variant = static_cast<uint8_t>((Variant + 1) % n); break;
  }
  const int16_t category = CurrentCategory;
  SelectItemKind(category + Variant);
  // The pairs' second kinds lie outside the row: the category stays.
  CurrentCategory = category;
}

bool TZil_KDraw::CanPlace(int32_t u, int32_t v) {
  // The layout request carries the low bytes of u and v only.
  if (!EditIn(u, 0, 255) || !EditIn(v, 0, 255) || CurrentKind == 0 || !Zil_KBuildingNPC) return false;
  if (InBand1(u, v) && KindClass == 3) CycleVariant();
  else if (InBand2(u, v) && KindClass == 2) CycleVariant();
  const int32_t eu = ExtentU, ev = ExtentV, t = KindClass;
  const int32_t lowU = u - eu + 1, lowV = v - ev + 1;
  const int32_t map = ShownZoneMap();
  if (map < 9606) {
    for (int32_t cu = lowU; cu <= u; ++cu)
      for (int32_t cv = lowV; cv <= v; ++cv) {
        if (t == 2 && !InBand1(cu, cv)) return false;
        if (t == 3 && !InBand2(cu, cv)) return false;
        if (t != 2 && t != 3 &&
            (cu < EditRect.FirstU || cu > EditRect.LastU || cv < EditRect.FirstV || cv > EditRect.LastV))
          return false;
      }
  } else {
    if (u >= AnchorLimit(map)) return false;
    for (int32_t cu = lowU; cu <= u; ++cu)
      for (int32_t cv = lowV; cv <= v; ++cv)
        if (IsCellBlocked(cu, cv)) return false;
  }
  const TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  bool seatListed = false;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    const TZil_Item& r = store.Record(TZil_KBuildingNPC::kEditor, i);
    if (r.Kind == 0) continue;
    if (r.Kind == 95 || r.Kind == 97 || r.Kind == 161 || r.Kind == 162) seatListed = true;
    const bool compared = t == 7 ? r.Layer == 0 : r.Layer != 0;
    if (compared && Overlaps(r, lowU, u, lowV, v)) return false;
  }
  if (t != 7 && seatListed && lowU <= 33 && u >= 30 && lowV <= 65 && v >= 62) return false;
  return true;
}

void TZil_KDraw::PlaceCurrentKind(int32_t u, int32_t v) {
  if (!EditIn(u, 0, 299) || !EditIn(v, 0, 299) || !Zil_KBuildingNPC || !CanPlace(u, v)) return;
  for (const TLimit& limit : kLimits) {
    if (limit.Category != CurrentCategory) continue;
    int32_t count = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
      const int16_t kind = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i).Kind;
      if (kind != 0 && (kind == limit.Kind || kind == limit.OtherKind)) ++count;
    }
    if (count >= limit.Limit) {
      Notice(std::string(limit.Name) + "布置数量已达上限");
      return;
    }
  }
  if (!TakeStock(CurrentCategory)) {
    SelectItemKind(0);
    return;
  }
  // A full editor list takes nothing (its notice is the store's): the unit
  // goes back to the stock.
  if (!AddEditorItemAt(u, v)) {
    GiveBackStock(CurrentCategory);
    return;
  }
  if (ShowWalkMask) RebuildEditWalkMask();
}

void TZil_KDraw::DeleteAt(int32_t u, int32_t v) {
  if (!Zil_KBuildingNPC) return;
  Zil_KBuildingNPC->HitTestEditor(u, v);
  if (HitCount > 0 && HitList[0] >= 0) {
    Zil_KBuildingNPC->RemoveEditorItem(HitList[0]);
    Zil_KBuildingNPC->ShowEditorList();
  }
  if (ShowWalkMask) RebuildEditWalkMask();
}

void TZil_KDraw::PickUpAt(int32_t u, int32_t v) {
  if (!Zil_KBuildingNPC) return;
  Zil_KBuildingNPC->HitTestEditor(u, v);
  if (HitCount > 0 && HitList[0] >= 0) {
    EditorTool = 3;
    const int16_t kind = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, HitList[0]).Kind;
    Zil_KBuildingNPC->RemoveEditorItem(HitList[0]);
    Zil_KBuildingNPC->ShowEditorList();
    SelectItemKind(kind);
  }
  if (ShowWalkMask) RebuildEditWalkMask();
}

void TZil_KDraw::SendLayout() {
  RebuildEditWalkMask();
  if (!Zil_KBuildingNPC) return;
  std::string entries;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    if (!Zil_KBuildingNPC->IsSendable(i)) continue;
    const TZil_Item& r = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i);
    entries.push_back(static_cast<char>(r.Kind & 0xFF));
    entries.push_back(static_cast<char>(r.U & 0xFF));
    entries.push_back(static_cast<char>(r.V & 0xFF));
  }
  if (MsgSender) MsgSender->SendItemOperation(kLayoutRequest, ShownZoneMap(), entries);
}

void TZil_KDraw::FinishEditing() {
  RebuildEditWalkMask();
  Editing = 0;
  ButtonHeld = ButtonReleased = 0;
  if (SceneCtrl) SceneCtrl->SceneMode = kHeadquartersViewMode;
  SendLayout();
}

void TZil_KDraw::CancelEditing() {
  Editing = 0;
  ButtonHeld = ButtonReleased = 0;
  if (SceneCtrl) SceneCtrl->SceneMode = kHeadquartersViewMode;
  if (MsgSender) MsgSender->SendItemOperation(kCancelRequest, ShownZoneMap(), {});
  if (Zil_KBuildingNPC) Zil_KBuildingNPC->ShowZoneSlot();
}

void TZil_KDraw::EditorPress(bool left) {
  if (!Editing) return;
  if (!left) {
    CycleVariant();
    return;
  }
  if (Zil_KBuildingNPC) Zil_KBuildingNPC->BackupEditorList();
  ButtonHeld = 1;
}

void TZil_KDraw::EditorRelease() {
  ButtonHeld = 0;
  ButtonReleased = 1;
}

void TZil_KDraw::EditorTick() {
  if (!ButtonHeld) return;
  const TDiamondCell cell = ScreenToCell(MouseX, MouseY);
  const int32_t u = cell.Row, v = cell.Column;
  switch (EditorTool) {
    case 0: PlaceCurrentKind(u, v); break;
    case 1: DeleteAt(u, v); break;
    case 2: PickUpAt(u, v); break;
    case 3:
      if (ButtonReleased) {
        PlaceCurrentKind(u, v);
        SelectItemKind(0);
      }
      break;
    default: break;
  }
  ButtonReleased = 0;
}
