#include "world/objects/TDru_ItemNpc.h"

namespace item_npc {

struct TKindDefaults {
  uint8_t kind;
  uint16_t frameInterval;
  uint8_t frameCountA;
  uint8_t frameCountB;
  uint8_t stage;
};

// The animation a record starts with, by kind; a stall animates nothing.
constexpr TKindDefaults kItemNpcDefaults[] = {
    {TDru_ItemNpc::kCampFire, 120, 4, 6, 2},
    {TDru_ItemNpc::kWishTree, 150, 2, 0, 0},
    {TDru_ItemNpc::kSandcastle, 80, 13, 13, 0},
    {TDru_ItemNpc::kResourceNode, 160, 5, 0, 0},
};

}  // namespace item_npc

TDru_ItemNpc::TDru_ItemNpc(uint8_t kind) : kind(kind) {
  for (const item_npc::TKindDefaults& d : item_npc::kItemNpcDefaults) {
    if (d.kind != kind) continue;
    frameInterval = d.frameInterval;
    frameCountA = d.frameCountA;
    frameCountB = d.frameCountB;
    stage = d.stage;
  }
  if (kind == kStall) nameColour = kDefaultNameColour;
}

void TDru_ItemNpc::SetSandcastleStage(int32_t value) {
  if (value < 0 || value > 120) return;
  if (value <= 20) stage = 1;
  else if (value <= 40) stage = 2;
  else if (value <= 60) stage = 3;
  else if (value <= 80) stage = 4;
  else if (value <= 99) stage = 5;
  else stage = 6;
}
