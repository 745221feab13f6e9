#include "sea/model/Tmek_SeaZoneEqu.h"

#include <memory>

namespace sea_zone_equipment {
struct TEquipmentKind {
  uint8_t Kind;
  const char* Name;
  uint32_t Look;
  bool HitNumber;
};
constexpr TEquipmentKind kEquipmentKinds[] = {
    {10, "总坛标志", 0, false}, {20, "水闸门", 41195, true}, {30, "炮台碉堡", 41201, true},
    {40, "炮台", 41200, true},   {50, "大水雷", 41193, false}, {60, "小水雷", 41194, false},
};
}  // namespace sea_zone_equipment

void Tmek_SeaZoneEqu::SetKind(uint8_t kind) {
  for (const sea_zone_equipment::TEquipmentKind& k : sea_zone_equipment::kEquipmentKinds) {
    if (k.Kind != kind) continue;
    Kind = kind;
    Name = k.Name;
    Look = k.Look;
    ShowsHitNumber = k.HitNumber;
    if (ShowsHitNumber && !HitNumber) HitNumber = std::make_unique<TGYT_HitNumJump>();
    return;
  }
}
