#include "scene/TZil_KBuildingNPC.h"

#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

void TZil_KBuildingNPC::ClearAll() {
  if (!Zil_KDraw) return;
  Zil_KDraw->ZoneItems.clear();
  Zil_KDraw->ClearBlocked();
}

int32_t TZil_KBuildingNPC::ItemCount() { return Zil_KDraw ? static_cast<int32_t>(Zil_KDraw->ZoneItems.size()) : 0; }

TZil_KBuildingNPC::TItem TZil_KBuildingNPC::Item(int32_t item) {
  if (!Zil_KDraw || item < 0 || static_cast<size_t>(item) >= Zil_KDraw->ZoneItems.size()) return {};
  const TZil_KDraw::TZoneItem& z = Zil_KDraw->ZoneItems[static_cast<size_t>(item)];
  return {z.NpcKind, z.SecondValue, z.Row, z.Column, z.State, z.FootRows, z.FootColumns};
}

void TZil_KBuildingNPC::LoadZoneSlot(int32_t slot) {
  if (!Zil_KDraw) return;
  const auto found = Zil_KDraw->ZoneSlots.find(slot);
  if (found == Zil_KDraw->ZoneSlots.end()) return;
  Zil_KDraw->ZoneItems = found->second;
  Zil_KDraw->LoadedZoneSlot = slot;
}

void TZil_KBuildingNPC::SetItemState(int32_t item, uint8_t state) {
  if (!Zil_KDraw || item < 0 || static_cast<size_t>(item) >= Zil_KDraw->ZoneItems.size()) return;
  Zil_KDraw->ZoneItems[static_cast<size_t>(item)].State = state;
  const auto slot = Zil_KDraw->ZoneSlots.find(Zil_KDraw->LoadedZoneSlot);
  if (slot != Zil_KDraw->ZoneSlots.end() && static_cast<size_t>(item) < slot->second.size())
    slot->second[static_cast<size_t>(item)].State = state;
}

void TZil_KBuildingNPC::PlaceItem(uint8_t kind, uint8_t x, uint8_t y) {
  if (!Zil_KDraw) return;
  if (Zil_KDraw->CurrentItemKind != kind) Zil_KDraw->SelectItemKind(kind);
  Zil_KDraw->PlaceZoneItem(kind, x, y);
}

void TZil_KBuildingNPC::PlaceFixedItems() {
  if (Zil_KDraw) Zil_KDraw->PlaceFixedItems();
}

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
