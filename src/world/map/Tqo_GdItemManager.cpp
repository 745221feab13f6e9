#include "world/map/Tqo_GdItemManager.h"

#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

Tqo_GdItemManager* GdItemManager = nullptr;
std::function<void(uint16_t, int16_t, uint16_t, uint16_t, uint8_t)> Tqo_GdItemManager::RemoveThrownIconHook;

bool CarriedByCursor(const Tqo_HoverObject* object) {
  return object && Cursor && Cursor->CarriedObject == object;
}

void DropFromCursor(Tqo_HoverObject* object, bool quiet) {
  if (!CarriedByCursor(object)) return;
  Cursor->SetDragging(false);
  Cursor->CarriedObject = nullptr;
  Cursor->Carrying = 0;
  if (NoteLog && !quiet) NoteLog->AddSystemMessage("物品已被别人捡走", 0);
}

// The map's presses and releases on the hovered ground item or corpse, and
// the cursor's reset while one is carried. A press goes to the object only
// when no window, pop-up or modal state is in the way (the hovered object
// is then a map object the draw found under the mouse) and not within
// 250 ms of a scene change.
class Tqo_GdItemManager::MouseRoutes : public TInputFilter {
 public:
  MouseRoutes() {
    if (MenuHandler) MenuHandler->AddInputFilter(this, kFilterHotKeys);
    if (Cursor) hook_ = Cursor->AddEndDragHook([] { ReleaseCarried(); });
  }
  ~MouseRoutes() override {
    if (MenuHandler) MenuHandler->RemoveInputFilter(this);
    if (Cursor && hook_ >= 0) Cursor->RemoveEndDragHook(hook_);
  }

  bool FilterMouseDown(uint8_t button, uint8_t, int32_t, int32_t) override {
    if (button != platform::mbLeft || !MenuHandler || MenuHandler->ModalOn || MenuHandler->PopupShown()) return false;
    if (!SceneCtrl) return false;
    // As every map press: none in the first moments after a scene change.
    if (static_cast<uint32_t>(GameTickMs()) - MenuHandler->SceneChangeTime <= Tqo_MenuHandler::kSceneEntryClickMs)
      return false;
    Tqo_HoverObject* hovered = MenuHandler->HoverObject;
    if (!hovered || hovered->IsWidget()) return false;
    if (auto* item = dynamic_cast<Tqo_GroundItem*>(hovered)) {
      item->BeginDrag();
      return true;
    }
    if (auto* body = dynamic_cast<Tqo_Body*>(hovered)) {
      body->MouseDown();
      return true;
    }
    return false;
  }

  bool FilterMouseUp(uint8_t button, uint8_t, int32_t, int32_t) override {
    if (button != platform::mbLeft || !Cursor || !Cursor->CarriedObject) return false;
    return ReleaseCarried();
  }

  // The carried ground item or corpse is released where the mouse is.
  static bool ReleaseCarried() {
    if (!Cursor) return false;
    Tqo_HoverObject* carried = Cursor->CarriedObject;
    if (auto* item = dynamic_cast<Tqo_GroundItem*>(carried)) {
      item->EndDrag(MenuHandler ? MenuHandler->MouseX : 0, MenuHandler ? MenuHandler->MouseY : 0);
      return true;
    }
    if (auto* body = dynamic_cast<Tqo_Body*>(carried)) {
      body->MouseUp();
      return true;
    }
    return false;
  }

 private:
  int32_t hook_ = -1;
};

Tqo_GdItemManager::Tqo_GdItemManager() : mouse_(std::make_unique<MouseRoutes>()) {
  // The own bags' drop lays the item here as the own pending drop.
  Tqo_Role::DropGroundHook = [this](uint16_t itemId, int16_t extra, uint8_t key, int16_t x, int16_t y) {
    AppendItem(itemId, extra, static_cast<uint16_t>(x), static_cast<uint16_t>(y), key, -1, 0);
  };
}

Tqo_GdItemManager::~Tqo_GdItemManager() {
  Tqo_Role::DropGroundHook = nullptr;
  mouse_.reset();
  for (auto& item : Items) item.reset();
}

Tqo_GroundItem* Tqo_GdItemManager::Place(std::unique_ptr<Tqo_GroundItem> item) {
  int32_t slot = Top;
  if (Top != Count) {
    for (slot = 0; slot < Top; ++slot)
      if (!Items[static_cast<size_t>(slot)]) break;
  }
  if (slot >= kSlots) {
    ++Refused;
    if (!fullLogged_) WriteErrorLog("ground items: all 10000 slots in use, a new item is ignored");
    fullLogged_ = true;
    return nullptr;
  }
  index_.emplace(IdentityOf(item->ItemId, item->Extra, item->X, item->Y), slot);
  Items[static_cast<size_t>(slot)] = std::move(item);
  if (slot == Top) ++Top;
  ++Count;
  return Items[static_cast<size_t>(slot)].get();
}

uint64_t Tqo_GdItemManager::IdentityOf(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y) {
  return static_cast<uint64_t>(itemId) | static_cast<uint64_t>(static_cast<uint16_t>(extra)) << 16 |
         static_cast<uint64_t>(x) << 32 | static_cast<uint64_t>(y) << 48;
}

void Tqo_GdItemManager::Free(int32_t index) {
  const Tqo_GroundItem* item = Items[static_cast<size_t>(index)].get();
  auto [first, last] = index_.equal_range(IdentityOf(item->ItemId, item->Extra, item->X, item->Y));
  for (auto it = first; it != last; ++it) {
    if (it->second == index) {
      index_.erase(it);
      break;
    }
  }
  Items[static_cast<size_t>(index)].reset();
  --Count;
}

void Tqo_GdItemManager::LowerTop() {
  while (Top > 0 && !Items[static_cast<size_t>(Top - 1)]) --Top;
}

void Tqo_GdItemManager::ClearForNewList() {
  // Stall goods stay while the world objects' stall group is loaded: the
  // stalls on the map still stand.
  const bool keepStalls = Dru_ItemNpcManager && Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kStallGroup);
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_GroundItem* item = Items[static_cast<size_t>(i)].get();
    if (!item) continue;
    if (keepStalls && item->State > Tqo_GroundItem::kStallGoods) continue;
    if (Role && item->State == Tqo_GroundItem::kPickUpPending)
      Role->ChangeBagItemKind3(item->ItemId, item->Extra, false, item->Key);
    if (Role && item->State == Tqo_GroundItem::kDropPending)
      Role->ChangeBagItemKind19(item->ItemId, item->Extra, false, item->Key);
    DropFromCursor(item, true);
    Free(i);
  }
  LowerTop();
}

void Tqo_GdItemManager::AddItem(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key) {
  AppendItem(itemId, extra, x, y, key, 0, Tqo_GroundItem::kLying);
}

void Tqo_GdItemManager::AppendItem(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key, int32_t owner,
                                   uint8_t state) {
  auto item = std::make_unique<Tqo_GroundItem>();
  item->ItemId = itemId;
  item->Extra = extra;
  item->X = x;
  item->Y = y;
  item->Key = key;
  if (owner == -1) {
    item->State = Tqo_GroundItem::kDropPending;
  } else {
    item->Owner = owner;
    item->State = state;
  }
  Place(std::move(item));
}

void Tqo_GdItemManager::AddDropped(int32_t dropperId, uint16_t itemId, int16_t extra, uint16_t x, uint16_t y,
                                   uint8_t key) {
  if (Role && dropperId == Role->RoleId) {
    const int32_t own = Find(itemId, extra, x, y, key, Tqo_GroundItem::kDropPending);
    if (own >= 0) {
      Items[static_cast<size_t>(own)]->State = Tqo_GroundItem::kLying;
      return;
    }
  }
  AddItem(itemId, extra, x, y, key);
}

void Tqo_GdItemManager::RemoveFromGround(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key) {
  const int32_t before = Count;
  RemoveTaken(itemId, extra, x, y, key);
  if (Count == before && RemoveThrownIconHook) RemoveThrownIconHook(itemId, extra, x, y, key);
}

void Tqo_GdItemManager::RemovePickedUp(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key) {
  const int32_t i = Find(itemId, extra, x, y, key, Tqo_GroundItem::kPickUpPending);
  if (i >= 0) RemoveAt(i);
}

void Tqo_GdItemManager::CancelPickUp(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key) {
  const int32_t i = Find(itemId, extra, x, y, key, Tqo_GroundItem::kPickUpPending);
  if (i >= 0) Items[static_cast<size_t>(i)]->State = Tqo_GroundItem::kLying;
}

void Tqo_GdItemManager::RemoveTaken(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key) {
  int32_t i = Find(itemId, extra, x, y, key, Tqo_GroundItem::kLying);
  if (i >= 0) {
    RemoveAt(i);
    return;
  }
  i = Find(itemId, extra, x, y, key, Tqo_GroundItem::kPickUpPending);
  if (i < 0) return;
  if (Role) Role->ChangeBagItemKind3(itemId, extra, false, key);
  RemoveAt(i);
}

void Tqo_GdItemManager::RemoveOwnDrop(uint16_t itemId, int16_t extra, uint8_t key) {
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_GroundItem* item = Items[static_cast<size_t>(i)].get();
    if (!item || item->State != Tqo_GroundItem::kDropPending) continue;
    if (item->ItemId != itemId || item->Extra != extra || item->Key != key) continue;
    // Top stays: the slot becomes a hole.
    DropFromCursor(item);
    Free(i);
    return;
  }
}

void Tqo_GdItemManager::RemoveItems(int32_t owner, int32_t slot) {
  if (slot != -1) {
    const int32_t i = FindByOwner(owner, slot);
    if (i >= 0) RemoveAt(i);
    return;
  }
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_GroundItem* item = Items[static_cast<size_t>(i)].get();
    if (!item || item->Owner != owner) continue;
    // A carried stall item must not stay on the cursor once freed.
    DropFromCursor(item);
    Free(i);
  }
  LowerTop();
}

void Tqo_GdItemManager::MarkPickUp(Tqo_GroundItem* item) {
  if (IndexOf(item) < 0 || item->State != Tqo_GroundItem::kLying) return;
  item->State = Tqo_GroundItem::kPickUpPending;
  if (Role) Role->AddPickedItem(item->ItemId, item->Extra, item->Key);
}

void Tqo_GdItemManager::QueryStallItem(int32_t owner, int32_t slot) {
  if (Role && owner == Role->RoleId) return;
  if (Role) {
    Role->StallQueryOwner = owner;
    Role->StallQuerySlot = static_cast<uint8_t>(slot);
  }
  if (!MsgSender) return;
  std::string payload;
  for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((static_cast<uint32_t>(owner) >> shift) & 0xFF);
  payload += static_cast<char>(slot & 0xFF);
  MsgSender->SendFamilyA0(47, payload);
}

void Tqo_GdItemManager::AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  int32_t margin = 0;
  if (mode == 0) margin = 14;
  else if (mode == 1 || mode == 6 || mode == 8) margin = 18;
  else return;
  const int32_t left = viewLeft - margin, top = viewTop - margin;
  const int32_t right = viewLeft + 800 + margin, bottom = viewTop + 540 + margin;
  for (int32_t i = Top - 1; i >= 0; --i) {
    Tqo_GroundItem* item = Items[static_cast<size_t>(i)].get();
    if (!item || item->State == Tqo_GroundItem::kPickUpPending) continue;
    if (item->X < left || item->X >= right || item->Y < top || item->Y >= bottom) continue;
    map.AddToDrawList(item, 0, item->X, item->Y);
  }
}

void Tqo_GdItemManager::RemoveAt(int32_t index) {
  Tqo_GroundItem* item = ItemAt(index);
  if (!item) return;
  DropFromCursor(item);
  Free(index);
  LowerTop();
}

void Tqo_GdItemManager::Clear() {
  for (int32_t i = 0; i < Top; ++i) {
    std::unique_ptr<Tqo_GroundItem>& item = Items[static_cast<size_t>(i)];
    if (!item) continue;
    DropFromCursor(item.get(), true);
    item.reset();
  }
  index_.clear();
  Count = 0;
  Top = 0;
  Refused = 0;
  fullLogged_ = false;
}

int32_t Tqo_GdItemManager::Find(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key,
                                uint8_t state) const {
  // Several items may share an identity: the lowest slot in the state wins.
  int32_t found = -1;
  auto [first, last] = index_.equal_range(IdentityOf(itemId, extra, x, y));
  for (auto it = first; it != last; ++it) {
    const Tqo_GroundItem* item = Items[static_cast<size_t>(it->second)].get();
    if (item->Key == key && item->State == state && (found < 0 || it->second < found)) found = it->second;
  }
  return found;
}

int32_t Tqo_GdItemManager::FindByOwner(int32_t owner, int32_t slot) const {
  for (int32_t i = 0; i < Top; ++i) {
    const Tqo_GroundItem* item = Items[static_cast<size_t>(i)].get();
    if (item && item->Owner == owner && item->State == slot + Tqo_GroundItem::kStallGoods) return i;
  }
  return -1;
}

int32_t Tqo_GdItemManager::IndexOf(const Tqo_GroundItem* item) const {
  if (!item) return -1;
  for (int32_t i = 0; i < Top; ++i)
    if (Items[static_cast<size_t>(i)].get() == item) return i;
  return -1;
}
