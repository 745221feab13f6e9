#include "world/map/Tqo_BodyManager.h"

#include "core/FileLog.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

Tqo_BodyManager* BodyManager = nullptr;

Tqo_BodyManager::~Tqo_BodyManager() { Clear(); }

void Tqo_BodyManager::Clear() {
  for (int32_t i = 0; i < Top; ++i) {
    if (!Bodies[static_cast<size_t>(i)]) continue;
    DropFromCursor(Bodies[static_cast<size_t>(i)].get(), true);
    Bodies[static_cast<size_t>(i)].reset();
  }
  Count = 0;
  Top = 0;
}

void Tqo_BodyManager::AddBody(int32_t owner, int16_t itemId, int16_t extra, uint16_t x, uint16_t y) {
  int32_t slot = Top;
  if (Top != Count) {
    for (slot = 0; slot < Top; ++slot)
      if (!Bodies[static_cast<size_t>(slot)]) break;
  }
  if (slot >= kSlots) {
    ++Refused;
    if (!fullLogged_) WriteErrorLog("corpses: all 2800 slots in use, a new corpse is ignored");
    fullLogged_ = true;
    return;
  }
  auto body = std::make_unique<Tqo_Body>();
  body->Setup(owner, itemId, y, x, extra);
  Bodies[static_cast<size_t>(slot)] = std::move(body);
  if (slot == Top) ++Top;
  ++Count;
}

void Tqo_BodyManager::RemoveFromGround(int16_t itemId, int16_t extra, uint16_t x, uint16_t y) {
  int32_t i = Find(itemId, extra, x, y, Tqo_Body::kLying);
  if (i < 0) i = Find(itemId, extra, x, y, Tqo_Body::kPickUpPending);
  if (i >= 0) RemoveAt(i);
}

void Tqo_BodyManager::RemoveTaken(int16_t itemId, int16_t extra, uint16_t x, uint16_t y) {
  RemoveFromGround(itemId, extra, x, y);
}

void Tqo_BodyManager::PickUpRefused(int16_t itemId, int16_t extra) {
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Body* body = Bodies[static_cast<size_t>(i)].get();
    if (!body || body->ItemId != itemId || body->Extra != extra) continue;
    if (body->State == Tqo_Body::kPickUpPending) body->State = Tqo_Body::kLying;
    const bool own = Role && body->Owner == Role->RoleId;
    if (NoteLog) NoteLog->AddSystemMessage(own ? "负重不足无法捡取" : "你无权捡取此尸体", 0);
    return;
  }
}

void Tqo_BodyManager::MarkPickUp(Tqo_Body* body) {
  if (IndexOf(body) >= 0 && body->State == Tqo_Body::kLying) body->State = Tqo_Body::kPickUpPending;
}

void Tqo_BodyManager::AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (mode == 0) {
    left = viewLeft - 39, top = viewTop - 15, right = viewLeft + 839, bottom = viewTop + 555;
  } else if (mode == 1 || mode == 6 || mode == 8) {
    left = viewLeft - 53, top = viewTop - 20, right = viewLeft + 853, bottom = viewTop + 560;
  } else {
    return;
  }
  for (int32_t i = Top - 1; i >= 0; --i) {
    Tqo_Body* body = Bodies[static_cast<size_t>(i)].get();
    if (!body || body->State == Tqo_Body::kPickUpPending) continue;
    if (body->X < left || body->X >= right || body->Y < top || body->Y >= bottom) continue;
    map.AddToDrawList(body, 0, body->X, body->Y);
  }
}

void Tqo_BodyManager::RemoveAt(int32_t index) {
  Tqo_Body* body = BodyAt(index);
  if (!body) return;
  DropFromCursor(body);
  Bodies[static_cast<size_t>(index)].reset();
  --Count;
  // Unlike the items, only freeing the last slot lowers Top (by one).
  if (index == Top - 1) --Top;
}

int32_t Tqo_BodyManager::Find(int16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t state) const {
  for (int32_t i = 0; i < Top; ++i) {
    const Tqo_Body* b = Bodies[static_cast<size_t>(i)].get();
    if (b && b->ItemId == itemId && b->Extra == extra && b->X == x && b->Y == y && b->State == state) return i;
  }
  return -1;
}

int32_t Tqo_BodyManager::IndexOf(const Tqo_Body* body) const {
  if (!body) return -1;
  for (int32_t i = 0; i < Top; ++i)
    if (Bodies[static_cast<size_t>(i)].get() == body) return i;
  return -1;
}
