#include "scene/TROV_KBuildingNPC.h"

#include <string>
#include <utility>

#include "net/RequestChecks.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageStorage.h"
#include "world/StandardDialogHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TROV_KBuildingNPC* ROV_KBuildingNPC = nullptr;

namespace {

int32_t RovStoreOwnMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

}  // namespace

TROV_KBuildingNPC::TROV_KBuildingNPC() { Create(); }

int32_t TROV_KBuildingNPC::SlotOfMap(int32_t map) {
  if (!HasSlot(map)) return 0;
  return (map % 100) * 2 + (map / 1000 == 24 ? 1 : 0);
}

bool TROV_KBuildingNPC::HasSlot(int32_t map) {
  const int32_t block = map / 1000;
  return map >= 0 && (block == 23 || block == 24) && map % 100 <= 59;
}

void TROV_KBuildingNPC::Create() {
  for (TSlot& s : slots_) s.fill({});
  List.fill({});
  Undo.fill({});
  Restore.fill({});
  SlotCounts.fill(0);
  ListCount = UndoCount = RestoreCount = 0;
  CurrentSlot = 0;
  for (size_t i = 0; i < Modules.size(); ++i) {
    Modules[i].Index = static_cast<int16_t>(i);
    Modules[i].Enabled = false;
  }
}

void TROV_KBuildingNPC::ClearAll() {
  if (ROV_KDraw) {
    ROV_KDraw->ClearDrawLists();
    ROV_KDraw->OpenAll();
  }
  const int32_t map = RovStoreOwnMap();
  if (HasSlot(map)) {
    const int32_t slot = SlotOfMap(map);
    for (TFurnishingRecord& r : Slot(slot)) r.Kind = 0;
    SlotCounts[static_cast<size_t>(slot)] = 0;
  }
  for (TFurnishingRecord& r : List) r.Kind = 0;
  ListCount = 0;
  SlotCounts[0] = 0;
}

void TROV_KBuildingNPC::PlaceHomeFurniture(int32_t kind, int32_t u, int32_t v) {
  // A kind 0 from the server is an empty record: stored, it would be
  // counted but never drawn, used or sent back.
  if (kind <= 0) return;
  TROV_KDraw* view = ROV_KDraw;
  if (view && view->CurrentKind() != kind) view->SelectFurniture(kind);
  const int32_t map = RovStoreOwnMap();
  if (!HasSlot(map)) return;
  const int32_t slot = SlotOfMap(map);
  TSlot& records = Slot(slot);
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].Kind != 0) continue;
    TFurnishingRecord r;
    r.Kind = static_cast<uint16_t>(kind);
    r.U = static_cast<uint16_t>(u);
    r.V = static_cast<uint16_t>(v);
    r.Layer = LayerOfKind(kind);
    r.State = 0;
    if (view && view->Catalogue) {
      r.ExtentU = view->Catalogue->Current.ExtentU;
      r.ExtentV = view->Catalogue->Current.ExtentV;
    }
    records[i] = r;
    List[i] = r;
    ++SlotCounts[static_cast<size_t>(slot)];
    if (slot != 0) ++SlotCounts[0];
    ++ListCount;
    if (view) view->AddFurnishingParts(u, v, r.Layer, static_cast<int32_t>(i));
    return;
  }
}

void TROV_KBuildingNPC::RefreshModules() {
  const TSlot& records = Current();
  for (size_t i = 0; i < records.size(); ++i) {
    const int32_t kind = records[i].Kind;
    Modules[i].Enabled = kind != 0 && (kind < 69 || kind > 74);
    if (ROV_KDraw) ROV_KDraw->FurnishingKinds[i] = static_cast<uint8_t>(kind);
  }
}

void TROV_KBuildingNPC::StoreCurrentLayout() {
  if (CurrentSlot != 0) SlotCounts[static_cast<size_t>(CurrentSlot)] = SlotCounts[0];
}

void TROV_KBuildingNPC::SaveSlotForRestore() {
  const TSlot& records = Current();
  RestoreCount = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    Restore[i] = {};
    Restore[i].Kind = records[i].Kind;
    Restore[i].U = records[i].U;
    Restore[i].V = records[i].V;
    if (records[i].Kind != 0) ++RestoreCount;
  }
}

void TROV_KBuildingNPC::PlaceRestoreList() {
  for (const TFurnishingRecord& r : Restore)
    if (r.Kind != 0) PlaceHomeFurniture(r.Kind, r.U, r.V);
}

void TROV_KBuildingNPC::SaveUndo() {
  Undo = List;
  UndoCount = ListCount;
}

void TROV_KBuildingNPC::SwapUndo() {
  std::swap(List, Undo);
  std::swap(ListCount, UndoCount);
}

void TROV_KBuildingNPC::AcceptLayout() {
  TSlot& records = Current();
  int32_t copied = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    records[i] = {};
    records[i].Kind = 0;
    const TFurnishingRecord& r = List[i];
    if (r.Kind == 0) continue;
    // The whole record: the walk mask and the hit test read its layer and
    // extents as well as its kind and anchor.
    records[i] = r;
    ++copied;
  }
  SlotCounts[static_cast<size_t>(CurrentSlot)] = copied;
}

void TROV_KBuildingNPC::ReloadCurrentFromSlot() {
  for (TFurnishingRecord& r : List) r.Kind = 0;
  ListCount = 0;
  TROV_KDraw* view = ROV_KDraw;
  if (!view) return;
  const TSlot records = Current();
  for (const TFurnishingRecord& r : records) {
    if (r.Kind == 0) continue;
    if (view->CurrentKind() != r.Kind) view->SelectFurniture(r.Kind);
    view->PlaceInEditor(r.U, r.V);
  }
  view->RebuildFromCurrentList();
}

void TROV_KBuildingNPC::ResetCategoryCounts() {
  TROV_KDraw* view = ROV_KDraw;
  if (!view) return;
  for (TRovCategory& c : view->Categories) c.Stock = 0;
  for (const TFurnishingRecord& r : Current()) {
    if (r.Kind < 1 || r.Kind > 77) continue;
    const int32_t row = view->CategoryRowOfKind(r.Kind);
    if (row >= 0) ++view->Categories[static_cast<size_t>(row)].Stock;
  }
}

void TROV_KBuildingNPC::EnterHome(int32_t map) {
  CurrentSlot = SlotOfMap(map);
  SaveSlotForRestore();
  ClearAll();
  PlaceRestoreList();
  RefreshModules();
  FinishLoad(map, mek_homeHandle ? mek_homeHandle->CurrentStyle : 0);
}

void TROV_KBuildingNPC::ApplyLayout(uint8_t style, const std::vector<std::array<uint8_t, 3>>& triples) {
  const int32_t map = RovStoreOwnMap();
  CurrentSlot = SlotOfMap(map);
  ClearAll();
  for (const auto& t : triples) PlaceHomeFurniture(t[0], t[1], t[2]);
  RefreshModules();
  // The house of the home is the current house of the housing controller.
  if (mek_homeHandle) mek_homeHandle->LoadCurrentHouse();
  StageStorage.HomeBaseMap = HomeBaseMap(style, map, StageStorage.HomeBaseMap);
  if (Zil_objArray) Zil_objArray->LoadMapObjects(static_cast<uint16_t>(StageStorage.HomeBaseMap));
  FinishLoad(map, style);
}

int32_t TROV_KBuildingNPC::HomeBaseMap(int32_t sizeKind, int32_t map, int32_t current) {
  // By size-kind group: the base of a first-floor (odd) map for the styles
  // 1 and 4 (the two smaller groups) or 5 and 7 (the larger ones), and the
  // base of a second-floor (even) map.
  struct TGroup {
    int32_t From, To, FirstStyle, FirstMap, SecondStyle, SecondMap, EvenMap;
  };
  static constexpr TGroup kGroups[] = {{1, 6, 1, 23001, 4, 23004, 23002},
                                       {7, 11, 1, 23037, 4, 23006, 23038},
                                       {12, 16, 5, 24001, 7, 24003, 24002},
                                       {17, 20, 5, 24025, 7, 24007, 24026}};
  const int32_t style = sizeKind >= 1 && sizeKind <= 20 ? TROV_KDraw::SizeClassOfStyle(static_cast<uint8_t>(sizeKind), 0) : 0;
  for (const TGroup& g : kGroups) {
    if (sizeKind < g.From || sizeKind > g.To) continue;
    if (map % 2 == 0) return g.EvenMap;
    if (style == g.FirstStyle) return g.FirstMap;
    if (style == g.SecondStyle) return g.SecondMap;
    return current;
  }
  return current;
}

void TROV_KBuildingNPC::FinishLoad(int32_t map, uint8_t style) {
  TROV_KDraw* view = ROV_KDraw;
  if (view) view->LoadHome(map);
  StoreCurrentLayout();
  if (!view) return;
  view->SizeClass = style == 0 || style > 20 ? 0 : TROV_KDraw::SizeClassOfStyle(style, view->SizeClass);
  view->RebuildWalkMask();
}

int32_t TROV_KBuildingNPC::CountListed() const {
  int32_t n = 0;
  for (const TFurnishingRecord& r : List) n += r.Kind != 0 ? 1 : 0;
  return n;
}

bool TROV_KBuildingNPC::IsResident() {
  const Tqo_Man* own = OwnMan();
  if (!own || !mek_homeHandle) return false;
  const Tmek_homeHandle& homes = *mek_homeHandle;
  return homes.CurrentTenantId != 0 ? own->Id == homes.CurrentTenantId : own->Id == homes.CurrentOwnerId;
}

void TROV_KBuildingNPC::UseHomeFurniture(int32_t target) {
  const Tqo_Man* own = OwnMan();
  // The staff's characters do not use furnishings (the command panel's band).
  if (own && IsReservedGmPlayerId(own->Id)) return;
  if (target < 0 || target >= static_cast<int32_t>(kRecords)) return;
  const int32_t index = Modules[static_cast<size_t>(target)].Index;
  if (index < 0 || index >= static_cast<int32_t>(kRecords)) return;
  const int32_t kind = Current()[static_cast<size_t>(index)].Kind;
  const bool resident = IsResident();
  if (!MsgSender) return;
  Tqo_MsgSender& send = *MsgSender;
  if (kind >= 1 && kind <= 16) {
    send.SendFamily9D(5, index + 1);
  } else if (kind >= 17 && kind <= 20) {
    send.SendFurnishing10();
  } else if (kind >= 21 && kind <= 24) {
    send.SendFurnishing14();
    if (resident && mek_homeHandle) mek_homeHandle->InputPurpose = 5;
  } else if (kind >= 25 && kind <= 32) {
    if (!resident) {
      send.SendFurnishing22();
      return;
    }
    StandardDialogHooks.AskYesNo(
        0, "是否要休息？", [](bool ok, int32_t) { if (ok) ConfirmPaidRest(); }, TDialogOwner{});
  } else if (kind == 77) {
    if (!resident) {
      send.SendFurnishing21();
      return;
    }
    ServiceWindowHooks.ShowGameBoard();
    if (mek_homeHandle) mek_homeHandle->GameBoardInUse = 1;
  }
}

void TROV_KBuildingNPC::OpenFurnitureMenu(int32_t target) {
  if (target < 0 || target >= static_cast<int32_t>(kRecords) || !IsResident() || !mek_homeHandle) return;
  mek_homeHandle->ClickBuilding(static_cast<uint8_t>(Modules[static_cast<size_t>(target)].Index));
}

void TROV_KBuildingNPC::ConfirmPaidRest() {
  if (MsgSender) MsgSender->SendRestFeeAccepted();
}

TROV_NPCModule* TROV_KBuildingNPC::Target(int32_t owner) {
  if (owner < 0 || owner >= static_cast<int32_t>(kRecords)) return nullptr;
  TROV_NPCModule& m = Modules[static_cast<size_t>(owner)];
  return m.Enabled ? &m : nullptr;
}
