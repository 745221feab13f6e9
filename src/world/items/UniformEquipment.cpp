#include "world/items/UniformEquipment.h"

#include <algorithm>
#include <iterator>

#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"

namespace uniform_equipment {

constexpr int32_t kUniformPieces[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                      22094, 23051, 24044, 25083, 26097, 27174};
constexpr int32_t kFirstSpecialSlot = 1, kLastSpecialSlot = 9;

bool IsUniformPiece(int32_t item) {
  return std::find(std::begin(kUniformPieces), std::end(kUniformPieces), item) != std::end(kUniformPieces);
}

}  // namespace uniform_equipment

bool IsUniformEquipment(int32_t item) {
  namespace u = uniform_equipment;
  if (item != 0) return u::IsUniformPiece(item);
  if (!Role) return false;
  for (int32_t place = u::kFirstSpecialSlot; place <= u::kLastSpecialSlot; ++place)
    if (u::IsUniformPiece(Role->Equipment[static_cast<size_t>(place)].ItemId)) return true;
  return false;
}

bool UniformEquipRefused(uint16_t item) {
  namespace u = uniform_equipment;
  // Only the cross-server maps dress in uniforms; the tournament server
  // keeps its own equipment rules.
  if (!Commute || Commute->WcgMode == 0 || Commute->ContestMode != 0 || !Role || item == 0) return false;
  if (IsUniformEquipment(item)) {
    for (int32_t place = u::kFirstSpecialSlot; place <= u::kLastSpecialSlot; ++place) {
      const uint16_t worn = Role->Equipment[static_cast<size_t>(place)].ItemId;
      if (worn != 0 && !IsUniformEquipment(worn)) Role->Unequip(place);
    }
    return false;
  }
  if (!IsUniformEquipment(0)) return false;
  if (NoteLog) NoteLog->AddSystemMessage("请先卸下统一装备", 0);
  return true;
}
