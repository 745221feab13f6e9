// One ground item's and one corpse's own routines: carrying it with the
// cursor, dropping it on the own character (which asks the server for the
// pick-up), drawing it in the map's draw list with its hover test, and its
// name.
//
// The pick-up request [0F] is built by the message sender from five values
// in order: an item writes its item id, extra, key, X and Y; a corpse writes
// its item id, extra, a key of 0, then Y and X (docs/formats.md).
#include <string>

#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_DXSurItemDB.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/InventoryWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TInventoryWindowHooks InventoryWindowHooks;

namespace {

constexpr uint8_t kGroundItemRoutinesTileMode = 0;

uint8_t GroundItemRoutinesSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kGroundItemRoutinesTileMode; }
bool SceneLike(uint8_t mode) { return mode == 1 || mode == 6 || mode == 8; }
int32_t MouseX() { return MenuHandler ? MenuHandler->MouseX : -1; }
int32_t MouseY() { return MenuHandler ? MenuHandler->MouseY : -1; }

void Hover(Tqo_HoverObject* object) {
  if (MenuHandler) MenuHandler->HoverObject = object;
}

bool IsOwnCharacter(const Tqo_HoverObject* target) {
  return target && qo_Mans && qo_Mans->MyRole && target == static_cast<const Tqo_HoverObject*>(qo_Mans->MyRole);
}

void Carry(Tqo_HoverObject* object, uint16_t iconItem, int32_t extra) {
  if (Cursor) {
    Cursor->SetDragging(true);
    Cursor->CarriedObject = object;
    Cursor->Carrying = 1;
  }
  if (ItemPictureDB) ItemPictureDB->SetDragIcon(iconItem, extra);
}

void StopCarrying() {
  if (!Cursor) return;
  Cursor->SetDragging(false);
  Cursor->CarriedObject = nullptr;
  Cursor->Carrying = 0;
}

}  // namespace

// --- Ground items ------------------------------------------------------------------------------

bool Tqo_GroundItem::Disguised() {
  return qo_Mans && qo_Mans->MyRole && qo_Mans->MyRole->MapNo == kDisguiseMap && SceneLike(GroundItemRoutinesSceneMode());
}

void Tqo_GroundItem::BeginDrag() {
  if (State > kStallGoods) {
    if (GdItemManager) GdItemManager->QueryStallItem(Owner, State - kStallGoods);
    return;
  }
  if (State != kLying) return;
  Dragging = 1;
  Carry(this, Disguised() ? kDisguiseItem : ItemId, Extra);
}

void Tqo_GroundItem::EndDrag(int32_t, int32_t) {
  Dragging = 0;
  StopCarrying();
  DropOnto(MenuHandler ? MenuHandler->HoverObject : nullptr);
}

void Tqo_GroundItem::DropOnto(Tqo_HoverObject* target) {
  if (!IsOwnCharacter(target) || !Role) return;
  if (ItemId == kBeltBagItem) InventoryWindowHooks.ApplyBeltBagLayout();
  const uint32_t load = Role->CurrentLoad();
  Role->Load = static_cast<uint16_t>(load > 0xFFFF ? 0xFFFF : load);
  if (static_cast<uint64_t>(Role->MaxLoad()) < static_cast<uint64_t>(load) + ItemRecord(ItemId).Weight()) {
    if (NoteLog) NoteLog->AddSystemMessage("负重不足", 0);
    return;
  }
  if (MsgSender) MsgSender->SendPickUpItem(ItemId, static_cast<uint16_t>(Extra), Key, X, Y);
  if (GdItemManager) GdItemManager->MarkPickUp(this);
}

void Tqo_GroundItem::Draw(int32_t viewLeft, int32_t viewTop) {
  const uint8_t mode = GroundItemRoutinesSceneMode();
  if (mode != kGroundItemRoutinesTileMode && !SceneLike(mode)) return;
  const bool disguised = Disguised();
  const uint16_t picture = disguised ? kDisguiseItem : ItemId;
  const bool tiles = mode != kGroundItemRoutinesTileMode;
  if (Dragging) {
    if (mode == kGroundItemRoutinesTileMode && MapCtrl) MapCtrl->HoverGroundItem = this;
    DrawSink().GroundPictureAtMouse(MouseX(), MouseY(), Extra, picture);
  } else if (DrawSink().GroundPicture(tiles, X - viewLeft - 18, Y - viewTop - 18, Extra, picture, MouseX(),
                                      MouseY())) {
    Hover(this);
  }
  if (disguised || !ControlBarState || !ControlBarState->ItemNameSwitch) return;
  const std::string name = ItemRecord(ItemId).Name();
  const int32_t x = X - viewLeft - 12, y = Y - viewTop - 8;
  DrawSink().Text(x, y, name, 15, 468, 0xFFFF, 0xF800, false);
  const int32_t mx = MouseX(), my = MouseY();
  if (mx >= x && mx < x + 8 * static_cast<int32_t>(name.size()) && my >= y && my < y + 15) Hover(this);
}

void Tqo_GroundItem::DrawName() {
  if ((ControlBarState && ControlBarState->ItemNameSwitch) || !MapCtrl) return;
  const std::string name = ItemRecord(ItemId).Name();
  const int32_t x = X - MapCtrl->ViewLeft - 4 * static_cast<int32_t>(name.size());
  const int32_t y = Y - 8 - MapCtrl->ViewTop;
  DrawSink().Text(x, y, name, 18, 180, 0, State < 21 ? 2016 : 0xF800, false);
}

// --- Corpses -----------------------------------------------------------------------------------

void Tqo_Body::Setup(int32_t ownerId, int16_t itemId, uint16_t y, uint16_t x, int16_t extra) {
  Owner = ownerId;
  ItemId = itemId;
  Y = y;
  X = x;
  Extra = extra;
  const Tqo_Player* player = PlayerManager && ownerId != 0 ? PlayerManager->PlayerOfId(ownerId) : nullptr;
  if (player) Name = PlayerName(*player) + "的骸骨";
  else Name = ownerId != 0 ? "某人的骸骨" : "无名骸骨";
}

void Tqo_Body::DrawBones(int32_t viewLeft, int32_t viewTop) {
  // The bones pictures are read when the first corpse is drawn.
  static bool loadTried = false;
  if (!BonePicture && !loadTried) {
    loadTried = true;
    LoadBonePictures();
  }
  // The id is taken unsigned, so no frame is negative.
  const int32_t frame = static_cast<int32_t>(static_cast<uint16_t>(ItemId) % 4);
  const uint8_t mode = GroundItemRoutinesSceneMode();
  if (mode == kGroundItemRoutinesTileMode) {
    if (BonePicture) DrawSink().SheetKeyed(*BonePicture, X - viewLeft - 60, Y - viewTop - 28, TRect{frame * 120, 0, frame * 120 + 120, 54});
  } else if (SceneLike(mode)) {
    if (BoneSheet) DrawSink().SheetKeyed(*BoneSheet, X - viewLeft - 80, Y - viewTop - 36, TRect{frame * 160, 0, frame * 160 + 160, 72});
  }
}

void Tqo_Body::DrawIcon(int32_t viewLeft, int32_t viewTop) {
  if (Dragging || State == kPickUpPending) return;
  const uint8_t mode = GroundItemRoutinesSceneMode();
  if (mode != kGroundItemRoutinesTileMode && !SceneLike(mode)) return;
  if (DrawSink().GroundPicture(mode == kGroundItemRoutinesTileMode, X - 18 - viewLeft, Y - 18 - viewTop, 0, kIconItem, MouseX(),
                               MouseY()))
    Hover(this);
}

void Tqo_Body::DrawName() {
  if (!MapCtrl) return;
  DrawSink().Text(X - MapCtrl->ViewLeft - 4 * static_cast<int32_t>(Name.size()), Y - MapCtrl->ViewTop - 8, Name, 18,
                  180, 0, 2016, false);
}

void Tqo_Body::MouseDown() {
  if (State != kLying) return;
  Dragging = 1;
  Carry(this, kIconItem, 0);
}

void Tqo_Body::MouseUp() {
  Dragging = 0;
  StopCarrying();
  DropOn(MenuHandler ? MenuHandler->HoverObject : nullptr);
}

void Tqo_Body::DropOn(Tqo_HoverObject* target) {
  if (!IsOwnCharacter(target)) return;
  if (MsgSender) MsgSender->SendPickUpItem(static_cast<uint16_t>(ItemId), static_cast<uint16_t>(Extra), 0, Y, X);
  if (BodyManager) BodyManager->MarkPickUp(this);
}
