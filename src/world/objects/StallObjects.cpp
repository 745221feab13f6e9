// The world-object table's stalls: the stall records of kind 22, their
// goods lying as the owner's ground items, and the owner's stall mark.
#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "core/TextUtils.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace stall_objects {

constexpr size_t kGoodsBytes = 3;
constexpr size_t kShownGoods = 10;
constexpr uint8_t kStallPosture = 4;
constexpr uint8_t kGoodsState = 20;  // a goods item's state is 20 + its display byte
constexpr uint8_t kGoodsKey = 200;

using TLayoutRow = std::array<std::pair<int32_t, int32_t>, kShownGoods>;
// Where the goods lie on the carpet, relative to (x - 115, y + 25), by
// layout row.
constexpr std::array<TLayoutRow, 6> kLayoutRows = {{
    {{{47, 13}, {28, 47}, {87, 21}, {135, 4}, {73, 63}, {127, 44}, {182, 22}, {128, 83}, {176, 63}, {221, 45}}},
    {{{40, 31}, {87, 14}, {122, 0}, {95, 40}, {134, 19}, {134, 53}, {171, 39}, {140, 75}, {192, 62}, {219, 35}}},
    {{{21, 34}, {67, 9}, {109, 3}, {151, 3}, {191, 16}, {230, 36}, {188, 57}, {145, 72}, {102, 66}, {61, 54}}},
    {{{35, 53}, {76, 34}, {118, 24}, {160, 6}, {203, 0}, {106, 74}, {146, 63}, {183, 47}, {222, 37}, {208, 88}}},
    {{{37, 35}, {81, 19}, {121, 8}, {74, 56}, {118, 46}, {162, 28}, {123, 85}, {164, 67}, {203, 34}, {207, 72}}},
    {{{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74}, {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}}},
}};

// The layout row (1..6) of a stall look, 0 for a look that places no goods.
int32_t LayoutRowOfLook(uint8_t look) {
  switch (look) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 4;
    case 9: return 5;
    case 10: return 6;
    case 3: case 4: case 6: case 7: case 8: return 3;
    default: return 0;
  }
}

// A ground item's coordinate is 16-bit: a point off the map's range is
// held at its edge instead of wrapping around.
uint16_t MapCoordinate(int64_t v) { return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535)); }

void PlaceGoods(int32_t owner, int32_t x, const std::string& goods, uint8_t look, int32_t y) {
  const int32_t row = LayoutRowOfLook(look);
  if (row == 0 || !GdItemManager) return;
  const TLayoutRow& places = kLayoutRows[static_cast<size_t>(row - 1)];
  for (size_t n = 0; n < kShownGoods && (n + 1) * kGoodsBytes <= goods.size(); ++n) {
    const auto* g = reinterpret_cast<const uint8_t*>(goods.data() + n * kGoodsBytes);
    const uint16_t item = static_cast<uint16_t>(g[1] | g[2] << 8);
    GdItemManager->AppendItem(item, 0, MapCoordinate(int64_t{x} - 115 + places[n].first),
                              MapCoordinate(int64_t{y} + 25 + places[n].second), kGoodsKey, owner,
                              static_cast<uint8_t>(kGoodsState + g[0]));
  }
}

// A stall's map point comes as 32 bits; its record is placed 60 below it.
int32_t StallPlacePoint(int32_t y) { return static_cast<int32_t>(std::min<int64_t>(int64_t{y} + 60, INT32_MAX)); }

// Sets the owner's stall mark (and, for a laid-out stall, the stall
// posture) while the mark is clear.
void MarkOwner(int32_t owner, bool posture) {
  Tqo_Man* man = ManOfId(owner);
  if (!man || (man->EffectMarks & Tqo_Man::kStallSign)) return;
  man->EffectMarks |= Tqo_Man::kStallSign;
  if (posture) man->PostureCode = kStallPosture;
}

}  // namespace stall_objects

void TDru_ItemNpcManager::AddStall(int32_t ownerId, int32_t x, const std::string& goods, uint8_t state, uint8_t look,
                                   int32_t y) {
  stall_objects::PlaceGoods(ownerId, x, goods, look, y);
  AddObject(ownerId, TDru_ItemNpc::kStall, x, stall_objects::StallPlacePoint(y), look, state);
  stall_objects::MarkOwner(ownerId, true);
}

void TDru_ItemNpcManager::AddAdvertisedStall(int32_t ownerId, int32_t x, const std::string& goods, uint8_t state,
                                             uint8_t look, int32_t y) {
  stall_objects::PlaceGoods(ownerId, x, goods, look, y);
  AddStallObject(ownerId, TDru_ItemNpc::kStall, state, look, stall_objects::StallPlacePoint(y), x);
  stall_objects::MarkOwner(ownerId, false);
}

int32_t TDru_ItemNpcManager::AddStallObject(int32_t id, uint8_t kind, uint8_t state, uint8_t look, int32_t y,
                                            int32_t x) {
  const int32_t slot = AddObject(id, kind, x, y, look, state);
  TDru_ItemNpc* o = ObjectAt(slot);
  if (!o) return slot;
  for (size_t i = 0; i < TDru_ItemNpc::kAdvertLines; ++i) o->adverts[i] = CutTextAt(pendingAdverts[i], TDru_ItemNpc::kAdvertBytes);
  o->advertCount = std::min<uint8_t>(pendingAdvertCount, TDru_ItemNpc::kAdvertLines);
  o->advertIndex = 0;
  o->advertSwitchTime = 0;
  o->nameColour = pendingColour;
  o->stallTitle = pendingTitle;
  return slot;
}

void TDru_ItemNpcManager::RemoveStall(int32_t ownerId) {
  RemoveObject(ownerId, TDru_ItemNpc::kStall);
  if (GdItemManager) GdItemManager->RemoveItems(ownerId, -1);
  if (Tqo_Man* man = ManOfId(ownerId)) man->EffectMarks &= static_cast<uint8_t>(~Tqo_Man::kStallSign);
}
