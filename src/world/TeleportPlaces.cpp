#include "world/TeleportPlaces.h"

#include <cstddef>

namespace {
constexpr size_t kPlaceNames = 75;
}

std::vector<std::string>& TeleportPlaceNames() {
  static std::vector<std::string> names;
  return names;
}

int PlaceNameIndex(const std::string& name) {
  const std::vector<std::string>& names = TeleportPlaceNames();
  for (size_t i = 0; i < names.size() && i < kPlaceNames; ++i)
    if (names[i] == name) return static_cast<int>(i + 1);
  return 0;
}
