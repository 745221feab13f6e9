#include "world/TPlugIn_Common.h"

#include <cstring>

#include "core/FileLog.h"
#include "platform/Files.h"
#include "text/SystemLocale.h"
#include "world/RecordFields.h"

namespace {
constexpr size_t kTextField = 256;  // length byte and up to 255 bytes
constexpr const char* kMissingMessage = "PlugIn_MoveMap.dat Not Found";
}

int32_t TMoveMapRecord::Value() const { return GetI32(Bytes.data() + kValue); }

std::string TMoveMapRecord::Text() const { return GetShortString(Bytes.data() + kText, kTextField); }

int32_t TMoveMapRecord::ValueAt(int n) const {
  if (n < 0 || n > 2) return 0;
  return GetI32(Bytes.data() + kValues + 4 * static_cast<size_t>(n));
}

void TPlugIn_Common::SetValue(size_t i, int32_t value) {
  if (i < records_.size()) PutU32(records_[i].Bytes.data() + TMoveMapRecord::kValue, static_cast<uint32_t>(value));
}

bool TPlugIn_Common::Load(const std::string& fileName) {
  records_.clear();
  std::string data;
  if (!platform::FileExists(fileName) || !platform::ReadWholeFile(fileName, data)) {
    ShowLocalizedMessage(kMissingMessage);
    return true;
  }
  // The count is checked against the file before anything is sized: a
  // negative count, or one the file cannot hold, is a damaged file.
  const int64_t declared = data.size() < 4 ? -1 : GetI32(reinterpret_cast<const uint8_t*>(data.data()));
  const int64_t held = data.size() < 4 ? 0 : static_cast<int64_t>((data.size() - 4) / kMoveMapRecordSize);
  if (declared < 0 || declared > held) {
    WriteErrorLog(fileName + ": damaged move-map table (count " + std::to_string(declared) + ", room for " +
                  std::to_string(held) + " records)");
    ShowLocalizedMessage(kMissingMessage);
    return true;
  }
  const auto count = static_cast<size_t>(declared);
  records_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    TMoveMapRecord& r = records_[i];
    std::memcpy(r.Bytes.data(), data.data() + 4 + i * kMoveMapRecordSize, kMoveMapRecordSize);
    PutShortString(r.Bytes.data() + TMoveMapRecord::kText, kTextField, LocalizeText(r.Text()));
  }
  return true;
}
