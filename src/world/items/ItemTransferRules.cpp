#include "world/items/ItemTransferRules.h"

#include <algorithm>
#include <array>

#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace item_transfer_rules {

constexpr int32_t kNotActivated = 1000;
constexpr std::array<uint16_t, 9> kKeyedItems = {11178, 12179, 13103, 14093, 15117, 18118, 23053, 24045, 24086};

uint8_t TransferClassOf(uint16_t itemNumber) {
  const TItemRecord* record = FindItemRecord(itemNumber);
  return record ? record->TransferClass() : 0;
}

}  // namespace item_transfer_rules

bool IsItemTransferable(uint16_t itemNumber, int32_t mode) {
  if (mode != 0 && mode != 1) return true;
  switch (item_transfer_rules::TransferClassOf(itemNumber)) {
    case 4:
    case 5:
    case 8:
    case 12: return false;
    case 9: return mode != 0;
    default: return true;
  }
}

int32_t ItemActivationValue(uint16_t itemNumber, uint16_t extra, uint8_t key) {
  const auto& keyed = item_transfer_rules::kKeyedItems;
  if (std::find(keyed.begin(), keyed.end(), itemNumber) != keyed.end()) return (extra & 3) * 256 + key;
  if (itemNumber == 26098 || itemNumber == 26099) return extra;
  return -1;
}

bool IsItemActivated(uint16_t itemNumber, uint16_t extra, uint8_t key) {
  const int32_t value = ItemActivationValue(itemNumber, extra, key);
  if (value < 0 || value == item_transfer_rules::kNotActivated) return false;
  if (NoteLog) NoteLog->AddSystemMessage("该物品已启用，无法执行此动作", 0);
  return true;
}

bool IsFixedUnstorableItem(uint16_t itemNumber) {
  static constexpr std::array<uint16_t, 10> kSingles = {28019, 28032, 28041, 28062, 35053,
                                                        40322, 40781, 40840, 40916, 43086};
  if (std::find(kSingles.begin(), kSingles.end(), itemNumber) != kSingles.end()) return true;
  return (itemNumber >= 38101 && itemNumber <= 38105) || (itemNumber >= 45018 && itemNumber <= 45027) ||
         (itemNumber >= 48005 && itemNumber <= 48009);
}

bool IsItemUsableInSlot(uint8_t flag, uint16_t itemNumber) {
  constexpr uint16_t kBeltBag = 40943;
  if (IsFixedUnstorableItem(itemNumber)) return true;
  if (itemNumber == kBeltBag && Role && Role->HasBoxItem()) {
    if (NoteLog) NoteLog->AddSystemMessage("请先卸下霹雳腰包上的东西", 0);
    return true;
  }
  if (flag != 1) return false;
  const uint8_t c = item_transfer_rules::TransferClassOf(itemNumber);
  return c == 4 || c == 5 || (c >= 8 && c <= 12);
}
