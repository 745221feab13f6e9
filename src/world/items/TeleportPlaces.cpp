#include "world/items/TeleportPlaces.h"

#include <algorithm>
#include <cstddef>

#include "media/CharacterSet.h"
#include "text/GbBig5Order.h"

namespace teleport_places {

struct TCategory {
  const char* Caption;
  int Size;
};

constexpr TCategory kCategories[kPlaceCategoryCount] = {
    {"城镇", 22}, {"门派", 21}, {"总坛", 8}, {"练功山洞", 9}, {"著名地点", 15}, {"(不分类)", 75},
};

bool IsCategory(int category) { return category >= 0 && category < kPlaceCategoryCount; }

}  // namespace teleport_places

std::array<std::vector<std::string>, kPlaceCategoryCount>& TeleportPlaceCategories() {
  static std::array<std::vector<std::string>, kPlaceCategoryCount> lists;
  return lists;
}

std::vector<std::string>& TeleportPlaceNames() { return TeleportPlaceCategories()[kAllPlacesCategory]; }

const char* PlaceCategoryCaption(int category) {
  return teleport_places::IsCategory(category) ? teleport_places::kCategories[category].Caption : "";
}

int PlaceCategorySize(int category) {
  return teleport_places::IsCategory(category) ? teleport_places::kCategories[category].Size : 0;
}

std::vector<std::string> PlaceCategoryNames(int category) {
  if (!teleport_places::IsCategory(category)) return {};
  const std::vector<std::string>& names = TeleportPlaceCategories()[static_cast<size_t>(category)];
  const size_t size = static_cast<size_t>(PlaceCategorySize(category));
  return std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), size)));
}

int PlaceNameIndex(const std::string& name) {
  const std::vector<std::string>& names = TeleportPlaceNames();
  const size_t all = static_cast<size_t>(PlaceCategorySize(kAllPlacesCategory));
  const bool simplified = IsSimplifiedChinese(false);
  for (size_t i = 0; i < names.size() && i < all; ++i)
    if (names[i] == name || (simplified && GbToBig5Text(names[i], true) == name)) return static_cast<int>(i + 1);
  return 0;
}
