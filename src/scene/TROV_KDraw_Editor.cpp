// The furnishing rules of the home view: the 22 categories and their stock,
// the placement test, placing, deleting, moving and undoing in the layout
// editor, the layout sent to the server and the editor's input.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "net/RequestChecks.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"

namespace {

constexpr const char* kRovCategoryNames[TROV_KDraw::kCategoryCount] = {
    "大型置物柜", "小型木柜", "大型书柜", "书架",     "收购摊",   "贩卖摊",   "雕花木纹床", "木板床",
    "桧木装饰柜", "武器装饰柜", "锦缎屏风", "木制屏风", "红桧木桌", "杉松木桌", "红桧木椅",   "杉松木椅",
    "镜子",       "熊皮地毯",   "格纹地毯", "翠绿瓷器", "柳树春秋", "围棋盘"};

constexpr uint8_t kRovHomeViewMode = 8, kRovHomeEditorMode = 9;

bool RovHomeMap(int32_t map) { return map / 1000 == 23 || map / 1000 == 24; }
int32_t RovOwnMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
bool RovBuyingStall(int32_t kind) { return kind >= 17 && kind <= 20; }
bool RovSellingStall(int32_t kind) { return kind >= 21 && kind <= 24; }

// The footprint of a furnishing: u - eu + 1 .. u by v - ev + 1 .. v.
struct TRovBox : TRovBoxArea {
  TRovBox(int32_t u0, int32_t v0, int32_t u1, int32_t v1) : TRovBoxArea{u0, v0, u1, v1} {}
  TRovBox() : TRovBoxArea{0, 0, 0, 0} {}
  bool Meets(const TRovBox& o) const { return U0 <= o.U1 && o.U0 <= U1 && V0 <= o.V1 && o.V0 <= V1; }
  bool Holds(int32_t u, int32_t v) const { return u >= U0 && u <= U1 && v >= V0 && v <= V1; }
};
TRovBox RovBoxOf(int32_t u, int32_t v, int32_t eu, int32_t ev) { return {u - eu + 1, v - ev + 1, u, v}; }
TRovBox RovBoxOf(const TFurnishingRecord& r) { return RovBoxOf(r.U, r.V, r.ExtentU, r.ExtentV); }

// The stair area of a house style on a ground floor (false: none).
bool RovStairArea(uint8_t style, TRovBox& box) {
  if (style == 1 || style == 2) box = {17, 24, 18, 25};
  else if (style == 7 || style == 8) box = {22, 18, 23, 19};
  else if (style == 12 || style == 13) box = {18, 26, 20, 29};
  else if (style == 17 || style == 18) box = {24, 19, 27, 21};
  else return false;
  return true;
}

}  // namespace

bool TRovDecoration::IsFreeOfItems(int32_t kind, int32_t u, int32_t v) const {
  for (const TRovHeldFurnishing& h : Holding)
    if (h.Kind == kind && h.U == u && h.V == v) return false;
  return true;
}

void TRovDecoration::AddHoldingItems(int32_t kind, int32_t u, int32_t v) {
  if (Holding.size() >= kMaxHolding) return;
  Holding.push_back({static_cast<uint16_t>(kind), static_cast<uint16_t>(u), static_cast<uint16_t>(v)});
}

const char* TROV_KDraw::CategoryName(int32_t row) {
  return row >= 0 && row < kCategoryCount ? kRovCategoryNames[row] : "";
}

void TROV_KDraw::ResetCategories() {
  for (int32_t row = 0; row < kCategoryCount; ++row) {
    TRovCategory& c = Categories[static_cast<size_t>(row)];
    c.Stock = 0;
    if (row < 18) c.FirstKind = static_cast<uint16_t>(4 * row + 1), c.Variants = 4;
    else if (row == 18) c.FirstKind = 73, c.Variants = 2;
    else c.FirstKind = static_cast<uint16_t>(75 + row - 19), c.Variants = 1;
  }
}

int32_t TROV_KDraw::CategoryRowOfKind(int32_t kind) const {
  for (int32_t row = 0; row < kCategoryCount; ++row) {
    const TRovCategory& c = Categories[static_cast<size_t>(row)];
    if (kind >= c.FirstKind && kind < c.FirstKind + c.Variants) return row;
  }
  return -1;
}

int32_t TROV_KDraw::CurrentKind() const { return selectedKind_; }

void TROV_KDraw::SelectFurniture(int32_t kind) {
  selectedKind_ = kind;
  const int32_t row = CategoryRowOfKind(kind);
  CurrentCategory = row < 0 ? 0 : Categories[static_cast<size_t>(row)].FirstKind;
  if (Catalogue) Catalogue->SelectKind(static_cast<uint16_t>(std::clamp(kind, 0, 0xFFFF)));
}

void TROV_KDraw::NextVariant() {
  const int32_t row = CategoryRowOfKind(CurrentCategory);
  const int32_t n = row < 0 ? 0 : Categories[static_cast<size_t>(row)].Variants;
  if (n == 0) return;
  Variant = (Variant + 1) % n;
  SelectFurniture(CurrentCategory + Variant);
}

bool TROV_KDraw::CanPlaceAt(int32_t u, int32_t v) {
  if (!Catalogue) return false;
  // The footprint of the kind as it is before a class 2/3 switch.
  const TRovBox box = RovBoxOf(u, v, Catalogue->Current.ExtentU, Catalogue->Current.ExtentV);
  const uint8_t cls = Catalogue->Current.Class;
  if (cls == 2 || cls == 3) {
    NextVariant();
    if (Catalogue->Current.Class == 2 || Catalogue->Current.Class == 3) return false;
  }
  return BoxFits(box, cls);
}

bool TROV_KDraw::FitsAt(int32_t u, int32_t v) const {
  if (!Catalogue) return false;
  return BoxFits(RovBoxOf(u, v, Catalogue->Current.ExtentU, Catalogue->Current.ExtentV), Catalogue->Current.Class);
}

bool TROV_KDraw::BoxFits(const TRovBoxArea& area, uint8_t cls) const {
  const TRovBox box{area.U0, area.V0, area.U1, area.V1};
  if (box.U0 < EditArea.FirstU || box.U1 > EditArea.LastU || box.V0 < EditArea.FirstV || box.V1 > EditArea.LastV)
    return false;
  if (ROV_KBuildingNPC) {
    const uint8_t blockingLayer = cls == 7 ? 0 : 1;
    for (const TFurnishingRecord& r : ROV_KBuildingNPC->List)
      if (r.Kind != 0 && r.Layer == blockingLayer && box.Meets(RovBoxOf(r))) return false;
  }
  if (MapNumber % 2 == 0) return true;
  TRovBox stairs{};
  return !(mek_homeHandle && RovStairArea(mek_homeHandle->CurrentStyle, stairs) && box.Meets(stairs));
}

bool TROV_KDraw::TakeFromCategory(int32_t kind) {
  const int32_t row = CategoryRowOfKind(kind);
  if (row < 0 || Categories[static_cast<size_t>(row)].Stock == 0) return false;
  --Categories[static_cast<size_t>(row)].Stock;
  HousingWindowHooks.DecorationListChanged();
  return true;
}

void TROV_KDraw::ReturnToCategory(int32_t firstKind) {
  const int32_t row = CategoryRowOfKind(firstKind);
  if (row < 0) return;
  TRovCategory& c = Categories[static_cast<size_t>(row)];
  if (c.Stock < 0xFFFF) ++c.Stock;
  HousingWindowHooks.DecorationListChanged();
}

void TROV_KDraw::AddToCategory(int32_t rowPlusOne, int32_t count) {
  if (rowPlusOne < 1 || rowPlusOne > kCategoryCount) return;
  TRovCategory& c = Categories[static_cast<size_t>(rowPlusOne - 1)];
  c.Stock = static_cast<uint16_t>(std::min<int32_t>(0xFFFF, c.Stock + std::max(count, 0)));
  HousingWindowHooks.DecorationListChanged();
}

void TROV_KDraw::PlaceInEditor(int32_t u, int32_t v) {
  if (!ROV_KBuildingNPC || u < 0 || v < 0 || u >= kCells || v >= kCells || !CanPlaceAt(u, v)) return;
  TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
  if (store.ListCount >= static_cast<int32_t>(TROV_KBuildingNPC::kRecords)) {
    Notice("布置物不能超过120件物品");
    return;
  }
  const int32_t kind = CurrentKind();
  const bool odd = MapNumber % 2 != 0;
  // A stall counter counts only the stalls actually placed: the refusals
  // below leave it as it was.
  if (RovBuyingStall(kind)) {
    if (!odd) return Notice("二楼不能布置收购摊");
    if (BuyingStalls >= 1) return Notice("一楼收购摊只能布置一个");
  } else if (RovSellingStall(kind)) {
    if (!odd) return Notice("二楼不能布置贩卖摊");
    if (SellingStalls >= 1) return Notice("一楼贩卖摊只能布置一个");
  }
  if (!TakeFromCategory(kind)) {
    SelectFurniture(0);
    return;
  }
  for (size_t i = 0; i < store.List.size(); ++i) {
    TFurnishingRecord& r = store.List[i];
    if (r.Kind != 0) continue;
    const uint8_t layer = TROV_KBuildingNPC::LayerOfKind(kind);
    r = {static_cast<uint16_t>(kind), static_cast<uint16_t>(u), static_cast<uint16_t>(v), layer, 0,
         Catalogue->Current.ExtentU, Catalogue->Current.ExtentV};
    ++store.ListCount;
    if (RovBuyingStall(kind)) ++BuyingStalls;
    if (RovSellingStall(kind)) ++SellingStalls;
    AddFurnishingParts(u, v, layer, static_cast<int32_t>(i));
    break;
  }
  if (WalkMaskShown) RebuildEditWalkMask();
}

void TROV_KDraw::HitTest(int32_t u, int32_t v) {
  Hits.clear();
  if (!ROV_KBuildingNPC) return;
  const TROV_KBuildingNPC::TSlot& list = ROV_KBuildingNPC->List;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Kind != 0 && RovBoxOf(list[i]).Holds(u, v)) Hits.push_back(static_cast<int32_t>(i));
}

void TROV_KDraw::RemoveListed(int32_t index) {
  if (!ROV_KBuildingNPC || index < 0 || index >= static_cast<int32_t>(TROV_KBuildingNPC::kRecords)) return;
  TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
  TFurnishingRecord& r = store.List[static_cast<size_t>(index)];
  if (r.Kind == 0) return;
  if (RovBuyingStall(r.Kind) && BuyingStalls > 0) --BuyingStalls;
  if (RovSellingStall(r.Kind) && SellingStalls > 0) --SellingStalls;
  const int32_t row = CategoryRowOfKind(r.Kind);
  if (row >= 0) ReturnToCategory(Categories[static_cast<size_t>(row)].FirstKind);
  r.Kind = 0;
  if (store.ListCount > 0) --store.ListCount;
}

int32_t TROV_KDraw::TakeFirstFreeHit(const char* notice) {
  if (!ROV_KBuildingNPC) return -1;
  for (int32_t i : Hits) {
    const TFurnishingRecord& r = ROV_KBuildingNPC->List[static_cast<size_t>(i)];
    if (!Work.IsFreeOfItems(r.Kind, r.U, r.V)) {
      Notice(notice);
      continue;
    }
    const int32_t kind = r.Kind;
    RemoveListed(i);
    RebuildFromCurrentList();
    if (WalkMaskShown) RebuildEditWalkMask();
    return kind;
  }
  return -1;
}

void TROV_KDraw::DeleteAt(int32_t u, int32_t v) {
  HitTest(u, v);
  TakeFirstFreeHit("此家俱内尚有物品,不能删除");
}

void TROV_KDraw::PickUpAt(int32_t u, int32_t v) {
  HitTest(u, v);
  const int32_t kind = TakeFirstFreeHit("此家俱内尚有物品,不能编辑");
  if (kind < 0) return;
  SelectFurniture(kind);
  Work.Mode = TRovEditorMode::Carry;
}

void TROV_KDraw::UndoLayout() {
  if (!ROV_KBuildingNPC) return;
  ROV_KBuildingNPC->SwapUndo();
  RebuildFromCurrentList();
  if (WalkMaskShown) RebuildEditWalkMask();
}

void TROV_KDraw::SendLayout() {
  RebuildEditWalkMask();
  std::string bytes;
  if (ROV_KBuildingNPC) {
    TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
    for (size_t i = 0; i < store.List.size(); ++i) {
      const TFurnishingRecord& r = store.List[i];
      if (r.Kind == 0) continue;
      bytes += static_cast<char>(r.Kind & 0xFF);
      bytes += static_cast<char>(r.U & 0xFF);
      bytes += static_cast<char>(r.V & 0xFF);
      if (MapNumber % 2 == 0) {
        TFurnishingRecord& undo = store.Undo[i];
        undo.Kind = r.Kind;
        undo.U = r.U;
        undo.V = r.V;
      }
    }
  }
  if (BuyingStalls >= 1) --BuyingStalls;
  if (SellingStalls >= 1) --SellingStalls;
  if (MsgSender) MsgSender->SendHomeLayout(2, bytes);
}

void TROV_KDraw::RequestDecoration(int32_t value) {
  if (!RovHomeMap(RovOwnMap())) {
    Notice("需在家中才能布置");
    return;
  }
  // The value is not on the wire: any furniture number below 23 asks.
  if (value < 23 && MsgSender) MsgSender->SendHomeArrange(1);
}

void TROV_KDraw::RebuildFromCurrentList() {
  ClearDrawLists();
  if (ROV_KBuildingNPC) {
    TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
    store.ListCount = 0;
    for (size_t i = 0; i < store.List.size(); ++i) {
      const TFurnishingRecord& r = store.List[i];
      if (r.Kind == 0) continue;
      SelectFurniture(r.Kind);
      AddFurnishingParts(r.U, r.V, r.Layer, static_cast<int32_t>(i));
      ++store.ListCount;
    }
  }
  RebuildEditWalkMask();
}

void TROV_KDraw::RebuildFromSlot() {
  ClearDrawLists();
  if (ROV_KBuildingNPC && TROV_KBuildingNPC::HasSlot(MapNumber)) {
    TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
    store.SlotCounts[0] = 0;
    const TROV_KBuildingNPC::TSlot& records = store.Slot(TROV_KBuildingNPC::SlotOfMap(MapNumber));
    for (size_t i = 0; i < records.size(); ++i) {
      const TFurnishingRecord& r = records[i];
      if (r.Kind == 0) continue;
      SelectFurniture(r.Kind);
      AddFurnishingParts(r.U, r.V, r.Layer, static_cast<int32_t>(i));
      ++store.SlotCounts[0];
    }
  }
  RebuildWalkMask();
}

void TROV_KDraw::EditedLayout(std::vector<TCellFootprint>& out) const {
  out.clear();
  if (!ROV_KBuildingNPC) return;
  for (const TFurnishingRecord& r : ROV_KBuildingNPC->List)
    out.push_back({r.Kind, r.U, r.V, r.Layer, r.ExtentU, r.ExtentV});
}

void TROV_KDraw::StartEditing(const std::vector<std::pair<int32_t, int32_t>>& stock,
                              const std::vector<std::array<uint8_t, 3>>& holding) {
  if (!ROV_KBuildingNPC) return;
  TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
  // 1. The decoration window: its model state, then the window itself.
  if (!Work.Active) {
    Work.Active = true;
    Work.Page = 0;
    Work.Mode = TRovEditorMode::Place;
  }
  BuyingStalls = SellingStalls = 0;
  HousingWindowHooks.StartDecoration();
  // 2-3. Stock: one per stored furnishing, then the server's counts.
  store.ResetCategoryCounts();
  for (const auto& [rowPlusOne, count] : stock) AddToCategory(rowPlusOne, count);
  // 4. The furnishings holding items, by their record number in the slot.
  Work.Holding.clear();
  const TROV_KBuildingNPC::TSlot& slot = store.Current();
  for (const auto& t : holding) {
    if (t[0] < 1 || t[0] > TROV_KBuildingNPC::kRecords) continue;
    Work.AddHoldingItems(slot[t[0] - 1u].Kind, t[1], t[2]);
  }
  // 5. The list from the slot, each stored furnishing taking its stock back.
  store.ReloadCurrentFromSlot();
  // 6-7.
  if (SceneCtrl && SceneCtrl->SceneMode == kRovHomeViewMode) SceneCtrl->SceneMode = kRovHomeEditorMode;
  SelectFurniture(0);
  store.SaveUndo();
  Notice("警告!重新布置或搬移,家俱授权使用名单需重新设定");
}

void TROV_KDraw::ChooseRow(int32_t row) {
  if (!RovHomeMap(RovOwnMap()) || row < 0 || row >= kCategoryCount) return;
  // Rows are chosen only in place and delete mode.
  if (Work.Mode != TRovEditorMode::Place && Work.Mode != TRovEditorMode::Delete) return;
  const TRovCategory& c = Categories[static_cast<size_t>(row)];
  if (c.FirstKind == CurrentCategory) return;
  if (c.Stock == 0) {
    SelectFurniture(0);
    return;
  }
  CursorShown = true;
  CurrentCategory = c.FirstKind;
  SelectFurniture(c.FirstKind);
  Variant = 0;
}

void TROV_KDraw::CloseWithOK() {
  Work.Active = false;
  RebuildEditWalkMask();
  CursorShown = false;
  if (SceneCtrl) SceneCtrl->SceneMode = kRovHomeViewMode;
  SendLayout();
}

void TROV_KDraw::CancelEditing() {
  BuyingStalls = SellingStalls = 0;
  Work.Active = false;
  CursorShown = false;
  if (SceneCtrl) SceneCtrl->SceneMode = kRovHomeViewMode;
  if (MsgSender) MsgSender->SendHomeArrangeEnd(3);
  RebuildFromSlot();
}

void TROV_KDraw::EditorPress(bool left) {
  if (!CursorShown) return;
  if (!left) {
    NextVariant();
    return;
  }
  if (ROV_KBuildingNPC) ROV_KBuildingNPC->SaveUndo();
  MouseHeld = true;
}

void TROV_KDraw::EditorRelease() {
  MouseHeld = false;
  ClickArmed = true;
}

void TROV_KDraw::EditorTick() {
  if (!MouseHeld || !SceneCtrl || SceneCtrl->SceneMode != kRovHomeEditorMode) return;
  const TDiamondCell cell = ScreenToCell(MouseX, MouseY);
  const int32_t u = cell.Row, v = cell.Column;
  switch (Work.Mode) {
    case TRovEditorMode::Place: PlaceInEditor(u, v); break;
    case TRovEditorMode::Delete: DeleteAt(u, v); break;
    case TRovEditorMode::Move:
      PickUpAt(u, v);
      // The press that picked a furnishing up does not also put it down:
      // the carried one goes down on the next press.
      if (Work.Mode == TRovEditorMode::Carry) ClickArmed = false;
      break;
    case TRovEditorMode::Carry:
      if (!ClickArmed) break;
      ClickArmed = false;
      PlaceInEditor(u, v);
      SelectFurniture(0);
      break;
  }
}
