// The requests of the zone store's materials window, the socketing window
// and the ancient-weapon upgrade.
#include <array>

#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendZoneStoreMaterials(int32_t stone, int32_t charcoal, int32_t steel, int32_t wood) {
  struct TMaterialField {
    int Tag;
    int32_t Amount;
  };
  const std::array<TMaterialField, 4> fields = {{{0x02, stone}, {0x04, charcoal}, {0x03, steel}, {0x01, wood}}};
  TRequestWriter w{0x93, 0x0F};
  for (const TMaterialField& f : fields)
    if (f.Amount != 0) w.UInt8(f.Tag).UInt32(f.Amount);
  w.Send();
}

void Tqo_MsgSender::SendInlay(int32_t kind, const TItemInstance& equipment, const TItemInstance& material) {
  constexpr std::array<int, 4> kSubCodes = {0x34, 0x35, 0x37, 0x38};
  if (kind < 1 || kind > 4) return;
  TRequestWriter w{0x9F, kSubCodes[static_cast<size_t>(kind - 1)]};
  w.UInt16(equipment.Item).UInt16(equipment.Extra).UInt8(equipment.Key).UInt16(material.Item);
  if (kind >= 3) w.UInt16(material.Extra).UInt8(material.Key);
  w.Send();
}

void Tqo_MsgSender::SendAncientWeaponUpgrade(int32_t weaponExtra, int32_t crystal) {
  TRequestWriter{0x31, 0x72}.UInt16(weaponExtra).UInt16(crystal).Send();
}
