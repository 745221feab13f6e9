#include "world/TDru_ItemNpcManager.h"

#include <algorithm>

#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

TDru_ItemNpcManager* Dru_ItemNpcManager = nullptr;

TDru_ItemNpcManager::TObject* TDru_ItemNpcManager::ObjectAt(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Objects.size()) return nullptr;
  return &Objects[static_cast<size_t>(index)];
}

namespace item_npc_manager {

// Whether (x, y) lies in the rectangle centred at (cx, cy) reaching hw to
// each side and hh up and down; the left and top edges count, the right and
// bottom do not. 64 bits: the map points and corners come from the server.
bool InFootprint(int64_t x, int64_t y, int64_t cx, int64_t cy, int64_t hw, int64_t hh) {
  return x >= cx - hw && x < cx + hw && y >= cy - hh && y < cy + hh;
}

// Whether two rectangles (left, top, right, bottom) overlap with positive
// width and height: touching along an edge is no overlap.
bool Overlap(int64_t l1, int64_t t1, int64_t r1, int64_t b1, int64_t l2, int64_t t2, int64_t r2, int64_t b2) {
  return std::min(r1, r2) > std::max(l1, l2) && std::min(b1, b2) > std::max(t1, t2);
}

}  // namespace item_npc_manager

bool TDru_ItemNpcManager::SpotBlocked(int32_t x, int32_t y, int32_t /*kind*/) const {
  using item_npc_manager::InFootprint;
  constexpr int64_t kStallHalfWidth = 125, kStallHeight = 150;
  for (const TObject& o : Objects) {
    const int64_t left = o.Left, top = o.Top;
    if (o.Kind == kSandcastle && InFootprint(x, y, left + 65, top + 65, 100, 100)) return true;
    if (o.Kind == kResourceZone && o.State == kOreNode && InFootprint(x, y, left + 30, top + 40, 90, 40)) return true;
    if (o.Kind == kStall && item_npc_manager::Overlap(left + 15, top + 10, left + 265, top + 140,
                                                      int64_t{x} - kStallHalfWidth, y, int64_t{x} + kStallHalfWidth,
                                                      int64_t{y} + kStallHeight))
      return true;
  }
  return false;
}

bool TDru_ItemNpcManager::SetPermittedWorkers(int32_t zoneId, const std::vector<int32_t>& ids) {
  TObject* zone = ObjectAt(FindObject(zoneId, kResourceZone));
  if (!zone) return false;
  for (size_t i = 0; i < kWorkerSlots; ++i) zone->PermittedWorkers[i] = i < ids.size() ? ids[i] : 0;
  return true;
}

bool OwnWorldObject(int32_t kind) {
  const Tqo_Man* own = OwnMan();
  return Dru_ItemNpcManager && own && Dru_ItemNpcManager->FindObject(own->Id, kind) >= 0;
}
