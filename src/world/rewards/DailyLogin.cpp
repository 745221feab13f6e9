#include "world/rewards/DailyLogin.h"

#include <cmath>

#include "core/Timers.h"
#include "world/items/ItemTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/Tqo_Role.h"

namespace daily_login {

constexpr int64_t kMaxItems = 300;

}  // namespace daily_login

TDailyLoginDay DailyLoginShownDay(uint16_t word, int32_t lastDay, int32_t today, int32_t count) {
  const int32_t key = word & 0xFF;
  const bool claimed = (word >> 8) != 0;
  const int64_t d = static_cast<int64_t>(today) - lastDay;
  if (d == 0) return {key, claimed};
  if (d == 1 && claimed) {
    const int32_t next = key + 1;
    return {next > count ? 1 : next, false};
  }
  return {1, false};
}

int32_t DailyLoginToday() { return static_cast<int32_t>(std::floor(NowDateTime())); }

TDailyClaim CheckDailyClaim(int32_t today) {
  if (!Role || !DayLoginItemTBManager) return TDailyClaim::Refused;
  const int32_t key = Role->DailyGiftWord & 0xFF;
  const bool claimed = (Role->DailyGiftWord >> 8) != 0;
  if (today == Role->DailyGiftClaimDay && claimed) return TDailyClaim::AlreadyClaimed;
  const TDayLoginItemRecord* record = DayLoginItemTBManager->FindByKey(key);
  if (!record) return TDailyClaim::Refused;
  const uint16_t items[3] = {record->Item1, record->Item2, record->Item3};
  const uint16_t counts[3] = {record->Count1, record->Count2, record->Count3};
  int64_t weight = 0, units = 0;
  for (int i = 0; i < 3; ++i) {
    weight += static_cast<int64_t>(counts[i]) * ItemRecord(items[i]).Weight();
    units += counts[i];
  }
  const bool loadFits = static_cast<int64_t>(Role->MaxLoad()) > static_cast<int64_t>(Role->CurrentLoad()) + weight;
  const bool itemsFit = static_cast<int64_t>(Role->ItemCount(false)) + units < daily_login::kMaxItems;
  return loadFits && itemsFit ? TDailyClaim::Send : TDailyClaim::Refused;
}
