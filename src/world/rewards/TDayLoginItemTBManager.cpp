#include "world/rewards/TDayLoginItemTBManager.h"

#include "core/TextUtils.h"
#include "platform/Files.h"
#include "text/SystemLocale.h"
#include "world/RecordFields.h"

TDayLoginItemTBManager* DayLoginItemTBManager = nullptr;

bool TDayLoginItemTBManager::Load(const std::string& fileName) {
  records_.clear();
  MaxDay = 0;
  if (!platform::FileExists(fileName)) {
    ShowLocalizedMessage("DayLoginItem.Dat Not Found");
    return true;
  }
  std::string data;
  size_t count = ReadCountedRecords(fileName, kDayLoginItemRecordSize, data);
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  records_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes + i * kDayLoginItemRecordSize;
    TDayLoginItemRecord r{GetI32(p),      GetU16(p + 4),  GetU16(p + 6), GetU16(p + 8),
                          GetU16(p + 10), GetU16(p + 12), GetU16(p + 14)};
    records_.push_back(r);
    if (r.Day > MaxDay) MaxDay = r.Day;
  }
  return true;
}

const TDayLoginItemRecord* TDayLoginItemTBManager::FindByKey(int32_t day) const {
  if (day == 0) return nullptr;
  for (const TDayLoginItemRecord& r : records_)
    if (r.Day == day) return &r;
  return nullptr;
}
