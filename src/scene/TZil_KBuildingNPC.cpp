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

void TZil_KBuildingNPC::SetItemState(int32_t item, uint8_t state) {
  if (!Zil_KDraw || item < 0 || static_cast<size_t>(item) >= Zil_KDraw->ZoneItems.size()) return;
  Zil_KDraw->ZoneItems[static_cast<size_t>(item)].State = state;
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
