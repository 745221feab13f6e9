#include "world/TDayLoginItemTBManager.h"

#include "platform/Files.h"
#include "shell/FileLog.h"
#include "shell/TextUtils.h"
#include "world/RecordFields.h"

TDayLoginItemTBManager* DayLoginItemTBManager = nullptr;

bool TDayLoginItemTBManager::Load(const std::string& fileName) {
  records_.clear();
  MaxDay = 0;
  std::string data;
  if (!platform::FileExists(fileName)) {
    ShowLocalizedMessage("DayLoginItem.Dat Not Found");
    return true;
  }
  if (!platform::ReadWholeFile(fileName, data) || data.size() < 4) {
    WriteErrorLog(fileName + ": the daily-login table cannot be read");
    return true;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  int32_t declared = GetI32(bytes);
  size_t held = (data.size() - 4) / kDayLoginItemRecordSize;
  size_t count = declared < 0 ? 0 : static_cast<size_t>(declared);
  if (count > held) {
    WriteErrorLog(fileName + ": the count says " + std::to_string(declared) + " daily-login records, the file holds " +
                  std::to_string(held));
    count = held;
  }
  records_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = bytes + 4 + i * kDayLoginItemRecordSize;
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
