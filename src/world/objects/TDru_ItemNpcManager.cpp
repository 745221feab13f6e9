// The world-object table: slots, placement, removal and the questions other
// parts ask (placing, walking, roasting). The pictures are in
// WorldObjectPictures.cpp, the feature messages' operations in
// WorldObjectMessages.cpp and StallObjects.cpp.
#include "world/objects/TDru_ItemNpcManager.h"

#include <algorithm>
#include <cstdint>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_Mem8bit.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_ItemNpcManager* Dru_ItemNpcManager = nullptr;

const std::array<std::array<int16_t, 4>, 6> TDru_ItemNpcManager::kNodeOffsetRows = {{
    {{-40, -25, 50, -30}},
    {{-40, -25, 40, 30}},
    {{-40, 25, 40, 30}},
    {{-40, 25, 50, -30}},
    {{-50, 0, 50, 0}},
    {{0, -40, 0, 40}},
}};

namespace item_npc_manager {

// No map reaches this far; a server's point beyond it is held at it, so no
// placement sum can overflow.
constexpr int32_t kFarthestMapPoint = 1 << 24;
int32_t HeldMapPoint(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kFarthestMapPoint, kFarthestMapPoint)); }

TDru_ItemNpc::TCell CellOf(int32_t x, int32_t y) {
  return {static_cast<int16_t>(x / 16), static_cast<int16_t>(y / 16)};
}

// A node's three anchors: its point's cell and the cells of its second and
// third picture.
void SetNodeAnchors(TDru_ItemNpc& o, int32_t x, int32_t y, size_t row) {
  const std::array<int16_t, 4>& d = TDru_ItemNpcManager::kNodeOffsetRows[row];
  o.anchorCells[0] = CellOf(x, y);
  o.anchorCells[1] = CellOf(x + d[0], y + d[1]);
  o.anchorCells[2] = CellOf(x + d[2], y + d[3]);
}

// A stall's sign, relative to its corner, by look.
bool StallSignOffset(uint8_t look, int32_t& dx, int32_t& dy) {
  switch (look) {
    case 1: dx = 140, dy = -42; return true;
    case 2: dx = 162, dy = -26; return true;
    case 4: case 5: dx = 174, dy = -50; return true;
    case 6: dx = 172, dy = -47; return true;
    case 9: dx = 150, dy = -30; return true;
    case 10: dx = 168, dy = -57; return true;
    case 3: case 7: case 8: dx = 151, dy = -46; return true;
    default: return false;
  }
}

// The organisation name of a character: empty when the player directory or
// the organisations do not know it.
std::string OrgNameOf(int32_t characterId) {
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(characterId) : nullptr;
  const Tqo_Organization* org = player && OrgManager ? OrgManager->OrgOfId(player->OrgId) : nullptr;
  return org ? org->Name : std::string();
}

void Place(TDru_ItemNpc& o, int32_t x, int32_t y) {
  switch (o.kind) {
    case TDru_ItemNpc::kCampFire:
      o.left = x - 52, o.top = y - 76;
      o.baseX = x, o.baseY = y;
      o.stage = o.state == 0 ? 2 : o.state == 1 ? 3 : o.state == 2 ? 1 : 2;
      break;
    case TDru_ItemNpc::kWishTree:
      o.left = x, o.top = y;
      o.baseX = x + 110, o.baseY = y + 320;
      o.shownNumber = static_cast<int16_t>(o.variety + o.state);
      break;
    case TDru_ItemNpc::kSandcastle:
      o.left = x - 40, o.top = y - 146;
      o.baseX = o.left + 52, o.baseY = o.top + 76;
      o.SetSandcastleStage(o.state);
      o.name = OrgNameOf(o.id);
      break;
    case TDru_ItemNpc::kResourceNode:
      if (o.state == TDru_ItemNpc::kWood) {
        o.left = x - 96, o.top = y - 220;
        o.baseX = o.left, o.baseY = o.top + 235;
        o.offsetRow = 0;
        o.anchorCells[0] = CellOf(o.left + 80, o.top + 208);
      } else if (o.state == TDru_ItemNpc::kOre || o.state == TDru_ItemNpc::kFarm) {
        o.left = x - 25, o.top = y - 32;
        o.baseX = o.left, o.baseY = o.top + 32;
        o.offsetRow = o.state == TDru_ItemNpc::kOre ? 2 : 0;
        SetNodeAnchors(o, x, y, o.offsetRow);
      } else {
        o.left = x - 32, o.top = y - 25;
        o.baseX = o.left + 32, o.baseY = o.top;
        o.offsetRow = 2;
        o.frameInterval = 250;
      }
      break;
    case TDru_ItemNpc::kStall: {
      o.left = x - 140, o.top = y - 70;
      o.baseX = o.left, o.baseY = o.top;
      o.anchorCells[0] = CellOf(o.left, o.top);
      int32_t dx = 0, dy = 0;
      if (StallSignOffset(o.variety, dx, dy)) o.signX = o.left + dx, o.signY = o.top + dy;
      break;
    }
    default: o.left = x, o.top = y, o.baseX = x, o.baseY = y; break;
  }
}

// Whether (x, y) lies in the rectangle centred at (cx, cy) reaching hw to
// each side and hh up and down; the left and top edges count, the right and
// bottom do not.
bool InFootprint(int64_t x, int64_t y, int64_t cx, int64_t cy, int64_t hw, int64_t hh) {
  return x >= cx - hw && x < cx + hw && y >= cy - hh && y < cy + hh;
}

// Whether two rectangles (left, top, right, bottom) overlap with positive
// width and height: touching along an edge is no overlap.
bool Overlap(int64_t l1, int64_t t1, int64_t r1, int64_t b1, int64_t l2, int64_t t2, int64_t r2, int64_t b2) {
  return std::min(r1, r2) > std::max(l1, l2) && std::min(b1, b2) > std::max(t1, t2);
}

}  // namespace item_npc_manager

TDru_ItemNpcManager::TDru_ItemNpcManager() = default;
TDru_ItemNpcManager::~TDru_ItemNpcManager() = default;

void TDru_ItemNpcManager::Clear() {
  for (std::unique_ptr<TDru_ItemNpc>& o : objects) o.reset();
  nodeSitesStale_ = true;
  for (uint8_t group : {kCampFireGroup, kWishTreeGroup, kSandcastleGroup, kResourceNodeGroup, kStallGroup})
    if (GroupLoaded(group)) FreeGroup(group);
}

TDru_ItemNpc* TDru_ItemNpcManager::ObjectAt(int32_t index) const {
  if (index < 0 || index >= kSlots) return nullptr;
  return objects[static_cast<size_t>(index)].get();
}

int32_t TDru_ItemNpcManager::FreeSlot() const {
  for (int32_t i = 0; i < kSlots; ++i)
    if (!objects[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t TDru_ItemNpcManager::FindObject(int32_t id, uint8_t kind) const {
  const int32_t end = std::clamp(highWater, 0, kSlots);
  for (int32_t i = 0; i < end; ++i) {
    const TDru_ItemNpc* o = objects[static_cast<size_t>(i)].get();
    if (o && o->id == id && o->kind == kind) return i;
  }
  return -1;
}

int32_t TDru_ItemNpcManager::AddObject(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t variety,
                                       uint8_t state) {
  const int32_t slot = FreeSlot();
  if (slot < 0) return -1;
  // After a Clear highWater may stand above the slot taken: it stays an
  // upper bound either way.
  if (slot >= highWater) highWater = slot + 1;
  auto o = std::make_unique<TDru_ItemNpc>(kind);
  o->id = id;
  o->variety = variety;
  o->state = state;
  item_npc_manager::Place(*o, item_npc_manager::HeldMapPoint(x), item_npc_manager::HeldMapPoint(y));
  objects[static_cast<size_t>(slot)] = std::move(o);
  nodeSitesStale_ = true;
  return slot;
}

void TDru_ItemNpcManager::RemoveObject(int32_t id, uint8_t kind) {
  const int32_t slot = FindObject(id, kind);
  if (slot < 0) return;
  std::unique_ptr<TDru_ItemNpc>& o = objects[static_cast<size_t>(slot)];
  if (o->kind == TDru_ItemNpc::kSandcastle && o->finishing) return;
  o.reset();
  nodeSitesStale_ = true;
  RecomputeHighWater();
}

void TDru_ItemNpcManager::RecomputeHighWater() {
  int32_t i = kSlots;
  while (i > 0 && !objects[static_cast<size_t>(i - 1)]) --i;
  highWater = i;
}

void TDru_ItemNpcManager::SetCampFireGrill(int32_t id, uint8_t grill) {
  if (TDru_ItemNpc* fire = ObjectAt(FindObject(id, TDru_ItemNpc::kCampFire)))
    fire->variety = grill == 0 ? TDru_ItemNpc::kNoGrill : grill;
}

void TDru_ItemNpcManager::SetCampFireLevel(int32_t id, uint8_t fire) {
  if (TDru_ItemNpc* o = ObjectAt(FindObject(id, TDru_ItemNpc::kCampFire))) {
    o->state = fire;
    o->stage = fire == 1 ? 3 : 1;
  }
}

bool TDru_ItemNpcManager::SetPermittedWorkers(int32_t nodeId, const std::vector<int32_t>& ids) {
  TDru_ItemNpc* node = ObjectAt(FindObject(nodeId, TDru_ItemNpc::kResourceNode));
  if (!node) return false;
  for (size_t i = 0; i < TDru_ItemNpc::kWorkerSlots; ++i) node->permittedWorkers[i] = i < ids.size() ? ids[i] : 0;
  return true;
}

bool TDru_ItemNpcManager::SpotBlocked(int32_t x, int32_t y, uint8_t /*kind*/) const {
  using item_npc_manager::InFootprint;
  constexpr int64_t kStallHalfWidth = 125, kStallHeight = 150;
  const int32_t end = std::clamp(highWater, 0, kSlots);
  for (int32_t i = 0; i < end; ++i) {
    const TDru_ItemNpc* o = objects[static_cast<size_t>(i)].get();
    if (!o) continue;
    const int64_t left = o->left, top = o->top;
    if (o->kind == TDru_ItemNpc::kSandcastle && InFootprint(x, y, left + 65, top + 65, 100, 100)) return true;
    if (o->kind == TDru_ItemNpc::kResourceNode && o->state == TDru_ItemNpc::kOre &&
        InFootprint(x, y, left + 30, top + 40, 90, 40))
      return true;
    if (o->kind == TDru_ItemNpc::kStall &&
        item_npc_manager::Overlap(left + 15, top + 10, left + 265, top + 140, int64_t{x} - kStallHalfWidth, y,
                                  int64_t{x} + kStallHalfWidth, int64_t{y} + kStallHeight))
      return true;
  }
  return false;
}

void TDru_ItemNpcManager::IndexNodeSites() const {
  nodeSiteRows_.clear();
  const int32_t end = std::clamp(highWater, 0, kSlots);
  for (int32_t i = 0; i < end; ++i) {
    const TDru_ItemNpc* o = objects[static_cast<size_t>(i)].get();
    if (!o || o->kind != TDru_ItemNpc::kResourceNode) continue;
    for (const TDru_ItemNpc::TCell& a : o->anchorCells) {
      nodeSiteRows_.emplace_back(a.y, a.x);
      nodeSiteRows_.emplace_back(a.y + 1, a.x);
    }
  }
  std::sort(nodeSiteRows_.begin(), nodeSiteRows_.end());
  nodeSitesStale_ = false;
}

// A cell lies on a site when some anchor (ax, ay) has ax <= cellX < ax + 5
// and ay <= cellY < ay + 2: a site row of the cell's row whose first column
// lies in cellX - 4 .. cellX.
bool TDru_ItemNpcManager::CellInNodeSite(int32_t cellX, int32_t cellY) const {
  if (nodeSitesStale_) IndexNodeSites();
  // Anchors are 16-bit cells: a column below that range finds nothing anyway.
  const int32_t from = cellX < INT16_MIN ? INT16_MIN : cellX - 4;
  const auto it = std::lower_bound(nodeSiteRows_.begin(), nodeSiteRows_.end(), std::make_pair(cellY, from));
  return it != nodeSiteRows_.end() && it->first == cellY && it->second <= cellX;
}

bool TDru_ItemNpcManager::NodeSitesActive() const {
  return GroupLoaded(kResourceNodeGroup) || GroupLoaded(kStallGroup);
}

bool TDru_ItemNpcManager::IsRoastable(uint16_t item) {
  return (item >= 44051 && item <= 44067) || (item >= 44252 && item <= 44269) || item == 44212 || item == 44270 ||
         item == 44354 || item == 44355;
}

void TDru_ItemNpcManager::SendRoastRequest(int32_t fireId, uint16_t item, uint8_t itemKey, uint16_t extra) {
  constexpr int32_t kRoastRequest = 20;
  if (!IsRoastable(item)) return Notice("此物品不能烤");
  const std::string payload = Int32ToBytes(static_cast<uint32_t>(fireId)) + Int16ToBytes(item) + Int16ToBytes(extra) +
                              std::string(1, static_cast<char>(itemKey));
  if (MsgSender) MsgSender->SendFamily98(kRoastRequest, payload);
}

TDru_ItemNpcManager& EnsureItemNpcManager() {
  if (!Dru_ItemNpcManager) CreateGlobal(StageLifetime(), Dru_ItemNpcManager, "Dru_ItemNpcManager");
  return *Dru_ItemNpcManager;
}

bool OwnWorldObject(int32_t kind) {
  const Tqo_Man* own = OwnMan();
  return Dru_ItemNpcManager && own && kind >= 0 && kind <= 255 &&
         Dru_ItemNpcManager->FindObject(own->Id, static_cast<uint8_t>(kind)) >= 0;
}
