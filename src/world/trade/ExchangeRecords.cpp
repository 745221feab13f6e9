#include "world/trade/ExchangeRecords.h"

#include <cstdio>

#include "core/FileLog.h"
#include "platform/Files.h"
#include "session/TGameSession.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

namespace exchange_records {

constexpr uint8_t kOnlineHours = 1, kCombatExp = 2, kFame = 3, kWorldliness = 4, kQuest = 5;
constexpr int64_t kCounterPerHour = 48;

ExchangeRecord ReadRecord(const uint8_t* p) {
  ExchangeRecord r;
  r.Id = GetU16(p);
  r.Tab = p[2];
  for (size_t i = 0; i < ExchangeRecord::kConditions; ++i) {
    const uint8_t* c = p + 3 + 5 * i;
    r.Conditions[i] = {c[0], GetU32(c + 1)};
  }
  r.Product = GetU16(p + 28);
  r.ProductCount = p[30];
  for (size_t j = 0; j < ExchangeRecord::kNeeds; ++j) {
    const uint8_t* n = p + 31 + 3 * j;
    r.Needs[j] = {GetU16(n), n[2]};
  }
  r.Points = GetU32(p + 43);
  return r;
}

}  // namespace exchange_records

std::vector<ExchangeRecord> ParseExchangeRecords(const uint8_t* data, size_t size) {
  std::vector<ExchangeRecord> records;
  if (!data || size < kExchangeHeaderSize) return records;
  const size_t count = GetU16(data + 2);
  const size_t present = (size - kExchangeHeaderSize) / kExchangeRecordSize;
  if (present < count)
    WriteErrorLog("Exchange.dat: " + std::to_string(count) + " records named, " + std::to_string(present) +
                  " present; the present ones kept");
  const size_t kept = present < count ? present : count;
  records.reserve(kept);
  for (size_t i = 0; i < kept; ++i)
    records.push_back(exchange_records::ReadRecord(data + kExchangeHeaderSize + i * kExchangeRecordSize));
  return records;
}

std::vector<ExchangeRecord> LoadExchangeRecords(const std::string& fileName) {
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) return {};
  return ParseExchangeRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool ExchangeConditionMet(const ExchangeCondition& condition) {
  using namespace exchange_records;
  if (!Role) return false;
  const int64_t value = condition.Value;
  switch (condition.Type) {
    case kOnlineHours: {
      const int64_t counter = Session ? Session->OnlineCounter : 0;
      return counter >= value * kCounterPerHour;
    }
    case kCombatExp:
      return Role->TotalCombatExp() >= value;
    case kFame:
      return static_cast<int64_t>(Role->Fame) >= value;
    case kWorldliness:
      return static_cast<int64_t>(Role->Worldliness) >= value;
    case kQuest:
      // An item id beyond 16 bits names no item: the condition is not met.
      return value == 0 || (value <= 0xFFFF && Role->Bag5ItemKey(static_cast<uint16_t>(value)) > 0);
    default:
      return true;
  }
}

std::string ExchangeConditionLabel(const ExchangeCondition& condition) {
  using namespace exchange_records;
  const char* format = nullptr;
  switch (condition.Type) {
    case kOnlineHours: format = "上线时数%u"; break;
    case kCombatExp: format = "实战经验%u"; break;
    case kFame: format = "名声%u"; break;
    case kWorldliness: format = "江湖历练%u"; break;
    case kQuest: return "完成某特定任务";
    default: return {};
  }
  char text[48];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(condition.Value));
  return text;
}
