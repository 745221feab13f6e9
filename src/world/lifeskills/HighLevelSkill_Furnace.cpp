// The alchemy furnace's rules that the furnace window and the furnace's
// results share: the level each of the six rows needs, the money a hired
// servant needs, the product of a row and the end of the loop.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace high_level_skill_furnace {

constexpr std::array<int32_t, Tmek_HighLevelSkill::kFurnaceRows> kRowLevels = {1, 6, 26, 51, 76, 100};
constexpr int32_t kServantRows = Tmek_HighLevelSkill::kServantFurnaceRows;
constexpr std::array<uint32_t, kServantRows> kToolServantMoney = {220, 220, 320, 320};
constexpr std::array<uint32_t, kServantRows> kPillServantMoney = {340, 370, 420, 470};
constexpr uint16_t kFirstToolProduct = 61537, kFirstPillProduct = 61531;

bool ValidRow(int32_t row) { return row >= 1 && row <= Tmek_HighLevelSkill::kFurnaceRows; }

}  // namespace high_level_skill_furnace

int32_t Tmek_HighLevelSkill::FurnaceRowLevel(int32_t row) {
  namespace f = high_level_skill_furnace;
  return f::ValidRow(row) ? f::kRowLevels[static_cast<size_t>(row - 1)] : 0;
}

uint32_t Tmek_HighLevelSkill::FurnaceServantMoney(int32_t row, int32_t kind) {
  namespace f = high_level_skill_furnace;
  if (row < 1 || row > f::kServantRows) return 0;
  const auto at = static_cast<size_t>(row - 1);
  if (kind == kToolAlchemy) return f::kToolServantMoney[at];
  if (kind == kPillAlchemy) return f::kPillServantMoney[at];
  return 0;
}

bool Tmek_HighLevelSkill::FurnaceServantCanPay(int32_t row) {
  if (!Role) return false;
  const uint32_t needed = FurnaceServantMoney(row, Role->AlchemyKind);
  return needed != 0 && Role->Money >= needed;
}

uint16_t Tmek_HighLevelSkill::FurnaceProductOf(int32_t row, int32_t kind) {
  namespace f = high_level_skill_furnace;
  if (!f::ValidRow(row)) return 0;
  if (kind == kToolAlchemy) return static_cast<uint16_t>(f::kFirstToolProduct + row);
  if (kind == kPillAlchemy) return static_cast<uint16_t>(f::kFirstPillProduct + row);
  return 0;
}

void Tmek_HighLevelSkill::StopFurnace() {
  FurnaceCount = 0;
  if (!Cursor) return;
  Cursor->SetKind(0);
  Cursor->SetActionMode(false);
}
