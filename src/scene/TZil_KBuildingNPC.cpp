#include "scene/TZil_KBuildingNPC.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/HeadquartersZoneHooks.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/StandardDialogHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TZil_KBuildingNPC* Zil_KBuildingNPC = nullptr;

namespace {

bool StoreIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool ZilValidList(int32_t list) { return StoreIn(list, 0, TZil_KBuildingNPC::kLists - 1); }

// The kinds with a click target: beds, cabinets and the beast seats.
bool ZilClickable(int32_t kind) {
  switch (kind) {
    case 3: case 33: case 34: case 35: case 72: case 73: case 74: case 80: return true;
    default: return IsBeastSeat(kind);
  }
}

bool ZilRecordFits(int32_t kind, int32_t u, int32_t v, int32_t layer, const char* what) {
  if (!StoreIn(kind, 1, 162)) {
    WriteErrorLog(std::string(what) + ": kind " + std::to_string(kind) + " has no material id; not added");
    return false;
  }
  if (!StoreIn(u, 0, 65535) || !StoreIn(v, 0, 65535) || !StoreIn(layer, 0, 255)) {
    WriteErrorLog(std::string(what) + ": cell (" + std::to_string(u) + ", " + std::to_string(v) + ") or layer " +
                  std::to_string(layer) + " does not fit; not added");
    return false;
  }
  return true;
}

TZil_Item MakeZilRecord(int32_t kind, int32_t u, int32_t v, int32_t layer, int32_t extentU, int32_t extentV) {
  TZil_Item r;
  r.MaterialId = static_cast<uint16_t>(MaterialIdOfKind(kind));
  r.Kind = static_cast<int16_t>(kind);
  r.U = static_cast<uint16_t>(u);
  r.V = static_cast<uint16_t>(v);
  r.Layer = static_cast<uint8_t>(layer);
  r.ExtentU = extentU;
  r.ExtentV = extentV;
  return r;
}

// A beast seat's own footprint (extent u x extent v), kept in the shown
// list only.
void SeatFootprint(TZil_Item& r) {
  switch (r.Kind) {
    case 93: case 95: case 97: case 161: case 162: r.ExtentU = 3, r.ExtentV = 2; break;
    case 94: r.ExtentU = 1, r.ExtentV = 1; break;
    case 96: case 160: r.ExtentU = 2, r.ExtentV = 2; break;
    default: break;
  }
}

void SelectZilKind(int32_t kind) {
  if (Zil_KDraw && Zil_KDraw->CurrentKind != kind) Zil_KDraw->SelectItemKind(kind);
}

}  // namespace

void TZil_NPCModule::DrawLabel() const {
  if (Zil_KDraw) Zil_KDraw->DrawHoverLabel(Kind);
}

TZil_KBuildingNPC::TZil_KBuildingNPC() : lists_(kLists) {
  for (int32_t k = 0; k < kKinds; ++k)
    if (ZilClickable(k)) targets_[static_cast<size_t>(k)] = std::make_unique<TZil_NPCModule>(static_cast<int16_t>(k));
}

TZil_KBuildingNPC::~TZil_KBuildingNPC() = default;

TZil_NPCModule* TZil_KBuildingNPC::ClickTarget(int32_t kind) const {
  return StoreIn(kind, 0, kKinds - 1) ? targets_[static_cast<size_t>(kind)].get() : nullptr;
}

const TZil_Item& TZil_KBuildingNPC::Record(int32_t list, int32_t index) const {
  static const TZil_Item kNone{};
  if (!ZilValidList(list) || !StoreIn(index, 0, kRecords - 1)) return kNone;
  return lists_[static_cast<size_t>(list)][static_cast<size_t>(index)];
}

TZil_Item& TZil_KBuildingNPC::RecordRef(int32_t list, int32_t index) {
  static TZil_Item scratch;
  if (!ZilValidList(list) || !StoreIn(index, 0, kRecords - 1)) {
    scratch = {};
    return scratch;
  }
  return lists_[static_cast<size_t>(list)][static_cast<size_t>(index)];
}

int16_t TZil_KBuildingNPC::KindAt(int32_t index) const {
  const int32_t slot = ShownZoneSlot();
  return slot < 0 ? int16_t{0} : Record(slot, index).Kind;
}

int32_t TZil_KBuildingNPC::AddItem(int32_t kind, int32_t u, int32_t v, int32_t layer, int32_t extentU,
                                   int32_t extentV) {
  Added = false;
  const int32_t s = ShownZoneSlot();
  if (s < 0) {
    WriteErrorLog("headquarters item: the shown zone has no slot; not added");
    return 0;
  }
  if (!ZilRecordFits(kind, u, v, layer, "headquarters item")) return 0;
  auto& slot = lists_[static_cast<size_t>(s)];
  int32_t i = 0;
  while (i < kRecords && slot[static_cast<size_t>(i)].Kind != 0) ++i;
  if (i == kRecords) return 0;  // a full slot ignores further items
  TZil_Item r = MakeZilRecord(kind, u, v, layer, extentU, extentV);
  r.HeightRows = HeightRowsOfKind(kind);
  if (s != kShown) {
    slot[static_cast<size_t>(i)] = r;
    ++Counts[static_cast<size_t>(s)];
  }
  // The shown list alone holds the seats' own footprints.
  SeatFootprint(r);
  lists_[kShown][static_cast<size_t>(i)] = r;
  ++Counts[kShown];
  Added = true;
  return i;
}

int32_t TZil_KBuildingNPC::AddEditorItem(int32_t kind, int32_t u, int32_t v, int32_t layer, int32_t extentU,
                                         int32_t extentV) {
  Added = false;
  if (!ZilRecordFits(kind, u, v, layer, "editor item")) return 0;
  auto& list = lists_[kEditor];
  int32_t i = 0;
  while (i < kEditorRecords && list[static_cast<size_t>(i)].Kind != 0) ++i;
  if (i == kEditorRecords) {
    Notice("布置物不能超过1400个物品");
    return 0;
  }
  list[static_cast<size_t>(i)] = MakeZilRecord(kind, u, v, layer, extentU, extentV);
  ++Counts[kEditor];
  Added = true;
  return i;
}

void TZil_KBuildingNPC::RemoveEditorItem(int32_t index) {
  if (!StoreIn(index, 0, kRecords - 1)) {
    WriteErrorLog("editor item " + std::to_string(index) + " lies outside the list; nothing removed");
    return;
  }
  TZil_Item& r = lists_[kEditor][static_cast<size_t>(index)];
  if (r.Kind == 0) return;
  const int16_t kind = r.Kind;
  r.Kind = 0;
  if (Counts[kEditor] > 0) --Counts[kEditor];
  if (Zil_KDraw) Zil_KDraw->GiveBackStock(Zil_KDraw->CategoryOf(kind));
}

void TZil_KBuildingNPC::ClearDisplayAndMask() {
  if (!Zil_KDraw) return;
  Zil_KDraw->ClearDisplay();
  Zil_KDraw->ClearBlocked();
}

void TZil_KBuildingNPC::PutListPieces(int32_t list) {
  if (!Zil_KDraw) return;
  const auto& records = lists_[static_cast<size_t>(list)];
  for (int32_t i = 0; i < kRecords; ++i) {
    const TZil_Item& r = records[static_cast<size_t>(i)];
    if (r.Kind == 0) continue;
    SelectZilKind(r.Kind);
    Zil_KDraw->PutKindPieces(r.U, r.V, i);
  }
}

void TZil_KBuildingNPC::ShowZoneSlot() {
  BattleSlot = -1;
  ClearDisplayAndMask();
  for (int32_t s = 0; s < kEditor; ++s) Counts[static_cast<size_t>(s)] = 0;
  const int32_t slot = ShownZoneSlot();
  if (slot >= 0) {
    const auto& records = lists_[static_cast<size_t>(slot)];
    // The shown list mirrors the slot on screen (a zone entered after
    // another would keep the other's records there).
    if (slot != kShown) {
      lists_[kShown] = records;
      for (TZil_Item& r : lists_[kShown]) SeatFootprint(r);
    }
    PutListPieces(slot);
    for (const TZil_Item& r : records)
      if (r.Kind != 0) {
        if (slot != kShown) ++Counts[static_cast<size_t>(slot)];
        ++Counts[kShown];
      }
    const int32_t last = Counts[static_cast<size_t>(slot)] - 1;
    if (last < 0 || !IsBeastSeat(records[static_cast<size_t>(std::min(last, kRecords - 1))].Kind))
      PlaceFixedItems();
  }
  if (Zil_KDraw) {
    for (int32_t layer = 0; layer < 3; ++layer) Zil_KDraw->SortLayer(layer);
    Zil_KDraw->RebuildWalkMask();
  }
}

void TZil_KBuildingNPC::ShowEditorList() {
  ClearDisplayAndMask();
  Counts[kEditor] = 0;
  PutListPieces(kEditor);
  for (const TZil_Item& r : lists_[kEditor])
    if (r.Kind != 0) ++Counts[kEditor];
  if (Zil_KDraw) {
    for (int32_t layer = 0; layer < 3; ++layer) Zil_KDraw->SortLayer(layer);
    Zil_KDraw->RebuildEditWalkMask();
  }
}

void TZil_KBuildingNPC::LoadZoneSlot(int32_t slot) {
  if (!StoreIn(slot, 0, 27)) {
    WriteErrorLog("headquarters zone slot " + std::to_string(slot) + " does not exist; the shown list is kept");
    return;
  }
  if (slot == kShown) return;
  lists_[kShown] = lists_[static_cast<size_t>(slot)];
}

void TZil_KBuildingNPC::SetItemState(int32_t index, uint8_t state) {
  if (!StoreIn(index, 0, kRecords - 1)) {
    WriteErrorLog("headquarters item " + std::to_string(index) + " lies outside the lists; no state set");
    return;
  }
  lists_[kShown][static_cast<size_t>(index)].State = state;
  const int32_t slot = ShownZoneSlot();
  if (slot >= 0) lists_[static_cast<size_t>(slot)][static_cast<size_t>(index)].State = state;
}

void TZil_KBuildingNPC::ClearAll() {
  BattleSlot = -1;
  ClearDisplayAndMask();
  for (int32_t s = 0; s < kEditor; ++s) Counts[static_cast<size_t>(s)] = 0;
  const int32_t slot = ShownZoneSlot();
  for (TZil_Item& r : lists_[kShown]) r.Kind = 0;
  if (slot >= 0)
    for (TZil_Item& r : lists_[static_cast<size_t>(slot)]) r.Kind = 0;
}

bool TZil_KBuildingNPC::PlaceItem(int32_t kind, int32_t u, int32_t v) {
  if (!Zil_KDraw) return false;
  SelectZilKind(kind);
  return Zil_KDraw->AddItemAt(u, v);
}

std::vector<TZil_KBuildingNPC::TFixedItem> TZil_KBuildingNPC::FixedItems(int32_t c, int32_t map, bool war) {
  std::vector<TFixedItem> out;
  auto banners = [&out](uint16_t u, int32_t from, int32_t to) {
    for (int32_t v = from; v <= to; v += 5) out.push_back({42, u, static_cast<uint16_t>(v)});
  };
  if (!war && c >= 0 && c % 2 == 0) {
    if (c <= 11) banners(90, 45, 84);
    else if (c == 12) banners(148, 87, 122);
    else if (c == 14) banners(152, 96, 120);
    else if (c == 16 || c == 24) banners(150, 92, 122);
    else if (c == 18 || c == 26) banners(151, 93, 116);
    else if (c == 20 || c == 22) banners(146, 96, 116);
  }
  static const std::vector<TFixedItem> k9609{{137, 143, 118}, {138, 130, 117}, {139, 111, 117},
                                             {140, 92, 117},  {141, 86, 107},  {142, 86, 97}};
  static const std::vector<TFixedItem> k9610{{144, 150, 118}, {145, 140, 118}, {147, 129, 117},
                                             {148, 99, 118},  {149, 92, 117},  {150, 76, 118},
                                             {151, 88, 100},  {152, 114, 119}, {154, 84, 108}};
  auto add = [&out](std::initializer_list<TFixedItem> items) { out.insert(out.end(), items); };
  switch (map) {
    case 9601: add({{93, 32, 64}}); break;
    case 9602: add({{94, 32, 64}}); break;
    case 9603: add({{95, 32, 64}}); break;
    case 9604: add({{97, 32, 64}}); break;
    case 9605: add({{96, 32, 64}}); break;
    case 9606:
      add({{126, 81, 100}, {93, 83, 102}, {122, 110, 123}, {123, 89, 120}, {124, 78, 106}, {125, 77, 98}});
      break;
    case 9607:
      add({{127, 82, 101}, {153, 83, 104}, {94, 83, 101}, {128, 146, 121}, {129, 128, 122}, {130, 107, 121},
           {131, 86, 121}});
      break;
    case 9608: add({{95, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 95, 128}, {136, 84, 123}}); break;
    case 9609:
      add({{97, 83, 101}});
      out.insert(out.end(), k9609.begin(), k9609.end());
      break;
    case 9610:
      add({{96, 83, 101}});
      out.insert(out.end(), k9610.begin(), k9610.end());
      break;
    case 9611:
      add({{160, 83, 101}});
      out.insert(out.end(), k9610.begin(), k9610.end());
      break;
    case 9612: add({{161, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 161, 128}, {136, 84, 123}}); break;
    case 9613:
      add({{162, 83, 101}});
      out.insert(out.end(), k9609.begin(), k9609.end());
      break;
    default: break;
  }
  return out;
}

bool TZil_KBuildingNPC::HoldsItem(int32_t slot, int32_t kind, int32_t u, int32_t v) const {
  for (const TZil_Item& r : lists_[static_cast<size_t>(slot)])
    if (r.Kind == kind && r.U == u && r.V == v) return true;
  return false;
}

void TZil_KBuildingNPC::PlaceFixedItems() {
  const int32_t c = ShownZoneSlot();
  if (c < 0) return;
  const bool war = HeadquartersWar();
  // The fixed items go by the own map (during a war the war map).
  const int32_t map = ShownZoneMap();
  for (const TFixedItem& item : FixedItems(c, map, war)) {
    // Re-showing a zone whose fixed items end with a building (9606..9613)
    // would add them all again.
    if (HoldsItem(c, item.Kind, item.U, item.V)) continue;
    PlaceItem(item.Kind, item.U, item.V);
  }
  Counts[static_cast<size_t>(c)] = Counts[kShown];
}

void TZil_KBuildingNPC::CopyZoneSlotToEditor() {
  Counts[kEditor] = 0;
  for (TZil_Item& r : lists_[kEditor]) r = {};
  const int32_t slot = ShownZoneSlot();
  if (slot >= 0) {
    const auto records = lists_[static_cast<size_t>(slot)];
    for (const TZil_Item& r : records) {
      if (r.Kind == 0) continue;
      if (r.Kind >= 256 || r.U >= 256 || r.V >= 256) {
        WriteErrorLog("editor copy: a record beyond one byte skipped");
        continue;
      }
      SelectZilKind(r.Kind);
      if (Zil_KDraw) Zil_KDraw->AddEditorItemAt(r.U, r.V);
    }
  }
  ShowEditorList();
}

void TZil_KBuildingNPC::BackupEditorList() {
  lists_[kBackup] = lists_[kEditor];
  Counts[kBackup] = Counts[kEditor];
}

void TZil_KBuildingNPC::SwapWithBackup() {
  std::swap(lists_[kEditor], lists_[kBackup]);
  std::swap(Counts[kEditor], Counts[kBackup]);
  ShowEditorList();
  if (Zil_KDraw && Zil_KDraw->ShowWalkMask) Zil_KDraw->RebuildEditWalkMask();
}

void TZil_KBuildingNPC::HitTest(int32_t list, int32_t u, int32_t v, bool editor) {
  if (!Zil_KDraw) return;
  TZil_KDraw& d = *Zil_KDraw;
  d.HitList.fill(-1);
  d.HitCount = 0;
  int32_t used = 0;
  for (int32_t i = 0; i < kRecords; ++i) {
    const TZil_Item& r = lists_[static_cast<size_t>(list)][static_cast<size_t>(i)];
    if (r.Kind == 0) continue;
    if (editor && (StoreIn(r.Kind, 72, 74) || r.Kind == 80 || IsBeastSeat(r.Kind))) continue;
    const int64_t lowU = int64_t{r.U} - r.ExtentU + 1, lowV = int64_t{r.V} - r.ExtentV + 1;
    if (u > r.U || v > r.V || u < lowU || v < lowV) continue;
    if (used < TZil_KDraw::kHitListSize) d.HitList[static_cast<size_t>(used++)] = i;
    ++d.HitCount;
  }
}

void TZil_KBuildingNPC::HitTestShown(int32_t u, int32_t v) { HitTest(kShown, u, v, false); }
void TZil_KBuildingNPC::HitTestEditor(int32_t u, int32_t v) { HitTest(kEditor, u, v, true); }

bool TZil_KBuildingNPC::IsSendable(int32_t index) const {
  const TZil_Item& r = Record(kEditor, index);
  if (r.Kind == 0 || IsBeastSeat(r.Kind) || (r.Kind == 42 && r.U == 90)) return false;
  const int32_t map = ShownZoneMap();
  if (StoreIn(map, 9606, 9613) && (r.Kind == 42 || StoreIn(r.Kind, 105, 154))) return false;
  return true;
}

void TZil_KBuildingNPC::OnTargetClicked(const TZil_NPCModule& target) {
  constexpr int32_t kRest = 6, kOpenBox = 9;
  switch (target.Kind) {
    case 3: case 33: case 34: case 35:
      StandardDialogHooks.AskYesNo(0, "是否要休息？", [](bool ok, int32_t) {
        if (ok && MsgSender) MsgSender->SendFamily94(kRest, 0, {}, 0);
      }, TDialogOwner{});
      return;
    case 72: case 80:
      if (MsgSender) MsgSender->SendItemOperation(kOpenBox, 0, {});
      if (Zil_KDraw) Zil_KDraw->BoxIsLocked = 1;
      return;
    case 73: case 74:
      if (MsgSender) MsgSender->SendItemOperation(kOpenBox, 1, {});
      if (Zil_KDraw) Zil_KDraw->BoxIsLocked = 0;
      return;
    default:
      if (IsBeastSeat(target.Kind)) HeadquartersZoneHooks.OpenBuildingMenu(target.Kind);
      return;
  }
}

// --- The battle's view ---------------------------------------------------------

namespace ZilBattleItems {

int32_t ItemCount() {
  if (!Zil_KBuildingNPC) return 0;
  for (int32_t i = TZil_KBuildingNPC::kRecords; i > 0; --i)
    if (Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, i - 1).Kind != 0) return i;
  return 0;
}

TItem Item(int32_t item) {
  if (!Zil_KBuildingNPC || !StoreIn(item, 0, TZil_KBuildingNPC::kRecords - 1)) return {};
  const TZil_Item& r = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, item);
  return {r.MaterialId, static_cast<uint16_t>(r.Kind), r.U, r.V, r.State, r.ExtentU, r.ExtentV};
}

void LoadZoneSlot(int32_t slot) {
  if (!Zil_KBuildingNPC) return;
  Zil_KBuildingNPC->LoadZoneSlot(slot);
  if (StoreIn(slot, 1, 27)) Zil_KBuildingNPC->BattleSlot = slot;
}

void SetItemState(int32_t item, uint8_t state) {
  if (!Zil_KBuildingNPC) return;
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  store.SetItemState(item, state);
  if (StoreIn(store.BattleSlot, 1, 27) && StoreIn(item, 0, TZil_KBuildingNPC::kRecords - 1))
    store.RecordRef(store.BattleSlot, item).State = state;
}

}  // namespace ZilBattleItems

void RequestZoneLayoutEdit() {
  constexpr int32_t kLayoutEdit = 4;
  const Tqo_Man* own = OwnMan();
  const int32_t map = own ? own->MapNo : SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (map / 100 != 96 && map / 100 != 97) {
    if (NoteLog) NoteLog->AddSystemMessage("在总坛内才能布置", 0);
    return;
  }
  if (MsgSender) MsgSender->SendItemOperation(kLayoutEdit, map, {});
}
