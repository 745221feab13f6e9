#include "scene/UniformItems.h"

#include <algorithm>
#include <iterator>

#include "world/Tqo_Role.h"

namespace {

constexpr uint16_t kUniformPieces[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                       22094, 23051, 24044, 25083, 26097, 27174};

bool IsUniformPiece(uint16_t item) {
  return std::find(std::begin(kUniformPieces), std::end(kUniformPieces), item) != std::end(kUniformPieces);
}

}  // namespace

bool IsUniformItem(uint16_t item) {
  if (item != 0) return IsUniformPiece(item);
  if (!Role) return false;
  for (size_t place = 1; place <= 9; ++place)
    if (IsUniformPiece(Role->Equipment[place].ItemId)) return true;
  return false;
}
