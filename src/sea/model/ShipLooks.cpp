#include "sea/model/ShipLooks.h"

TShipLook ShipLookFor(uint8_t kind, int16_t durability, uint16_t maximum, uint32_t look) {
  if (look == kLargeWreckLook || look == kSmallWreckLook || maximum == 0) return {TShipCondition::Unchanged, look};
  if (durability == -1) {
    if (kind == 5 || kind == 6) return {TShipCondition::Sunk, kLargeWreckLook};
    if ((kind >= 1 && kind <= 4) || kind == 8) return {TShipCondition::Sunk, kSmallWreckLook};
    return {TShipCondition::Sunk, look};
  }
  const auto quotient =
      static_cast<float>(static_cast<double>(static_cast<uint16_t>(durability)) / static_cast<double>(maximum));
  if (quotient > 0.3) {
    if (kind == 1 || kind == 8) return {TShipCondition::Healthy, 20601};
    if (kind >= 2 && kind <= 6) return {TShipCondition::Healthy, 20600u + kind};
    return {TShipCondition::Healthy, look};
  }
  if (kind == 1 || kind == 2 || kind == 8) return {TShipCondition::Damaged, 20609};
  if (kind == 3 || kind == 4) return {TShipCondition::Damaged, 20608};
  if (kind == 5 || kind == 6) return {TShipCondition::Damaged, 20607};
  return {TShipCondition::Damaged, look};
}
