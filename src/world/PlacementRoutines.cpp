#include "world/PlacementRoutines.h"

#include <cmath>

#include "core/MapGeometry.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/items/ItemTable.h"

std::function<bool(int32_t x, int32_t y)> DiamondSpotTest;
std::function<bool(const std::string& link)> ListedItemLinkTest;

namespace {

constexpr int32_t kSpotRows[8][8] = {
    {3, 5, 2, 6, 1, 7, 4, 0}, {5, 4, 6, 3, 7, 2, 0, 1}, {6, 5, 7, 4, 0, 3, 1, 2}, {7, 6, 0, 5, 1, 4, 2, 3},
    {7, 1, 6, 2, 5, 3, 0, 4}, {1, 0, 2, 7, 3, 6, 4, 5}, {2, 1, 3, 0, 4, 7, 5, 6}, {2, 1, 3, 0, 4, 7, 5, 7},
};

// The whole number nearest to v (ties to the even one).
int64_t PlacementRoutinesNearest(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

bool SpotOpen(int32_t x, int32_t y) {
  switch (SceneCtrl ? SceneCtrl->SceneMode : 0) {
    case 0: {
      const int32_t col = x / TZil_Draw::kWalkCell, row = y / TZil_Draw::kWalkCell;
      return col >= 1 && col <= 12800 && row >= 1 && row <= 9600 && !TileCellBlockedAt(x, y);
    }
    case 1:
      return !SceneCellBlockedAt(x, y);
    case 6:
    case 8:
      return DiamondSpotTest && DiamondSpotTest(x, y);
    default:
      return false;
  }
}

int32_t ToView(int64_t v) {
  if (v < INT32_MIN) return INT32_MIN;
  if (v > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(v);
}

}  // namespace

int32_t BagOfKind(uint8_t kind) {
  if (IsBag1Kind(kind)) return 1;
  if (IsBag2Kind(kind)) return 2;
  if (IsBag3Kind(kind)) return 3;
  if (IsBag4Kind(kind)) return 4;
  if (IsBag5Kind(kind)) return 5;
  return 0;
}

int32_t PetStorePageOfKind(uint8_t kind) {
  const int32_t bag = BagOfKind(kind);
  if (bag >= 1 && bag <= 3) return bag - 1;
  return IsItemKind42(kind) ? 4 : 3;
}

const int32_t* FreeSpotRow(int32_t row) { return row >= 0 && row < 8 ? kSpotRows[row] : nullptr; }

bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, int32_t row, int32_t& spotX, int32_t& spotY) {
  const int32_t* order = FreeSpotRow(row);
  if (!order) return false;
  const TPoint3f g = Unproject2D(static_cast<float>(x), static_cast<float>(y));
  const int64_t gx = static_cast<int64_t>(g.X), gy = static_cast<int64_t>(g.Y), d = distance;
  const double h = std::sqrt(static_cast<double>(d) * static_cast<double>(d) / 2);
  const int64_t nx = PlacementRoutinesNearest(static_cast<double>(gx) + h), ny = PlacementRoutinesNearest(static_cast<double>(gy) + h);
  const int64_t ground[8][2] = {
      {gx, gy - d},          {2 * gx - nx, 2 * gy - ny}, {gx - d, gy}, {2 * gx - nx, ny},
      {gx, gy + d},          {nx, ny},                   {gx + d, gy}, {nx, 2 * gy - ny},
  };
  for (int i = 0; i < 8; ++i) {
    const int32_t c = order[i];
    const TPoint3f v = Project3D({static_cast<float>(ground[c][0]), static_cast<float>(ground[c][1]), 0});
    const int32_t cx = ToView(static_cast<int64_t>(v.X)), cy = ToView(static_cast<int64_t>(v.Y));
    if (!SpotOpen(cx, cy)) continue;
    spotX = cx;
    spotY = cy;
    return true;
  }
  return false;
}

int32_t RegionOfMap(int32_t map) {
  const int32_t h = map / 100;
  if (h == 13 || h == 28 || h == 33 || h == 81 || h == 107) return h;
  if (map % 1000 == 0) return map / 1000;
  if (map == 9852) return 98;
  if (map == 9804) return 7;
  return -1;
}

int32_t RegionOfCurrentMap() { return RegionOfMap(SceneCtrl ? SceneCtrl->MapNumber : 0); }

std::string ExpandItemLinks(const std::string& text, bool listedOnly) {
  constexpr size_t kLinkData = 5;
  std::string out;
  size_t from = 0;
  while (from < text.size()) {
    const size_t zero = text.find('\0', from);
    if (zero == std::string::npos || text.size() - zero - 1 < kLinkData) {
      // No link left, or one cut short: the rest stays as it is.
      out.append(text, from, std::string::npos);
      break;
    }
    out.append(text, from, zero - from);
    const std::string link = text.substr(zero + 1, kLinkData);
    if (!listedOnly || (ListedItemLinkTest && ListedItemLinkTest(link))) {
      const auto item = static_cast<uint16_t>(static_cast<uint8_t>(link[0]) | static_cast<uint8_t>(link[1]) << 8);
      out += "【" + ItemRecord(item).Name() + "】";
    }
    from = zero + 1 + kLinkData;
  }
  return out;
}
