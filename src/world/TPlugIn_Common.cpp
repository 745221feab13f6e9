#include "world/TPlugIn_Common.h"

#include <cstring>

#include "platform/Files.h"
#include "text/SystemLocale.h"
#include "world/RecordFields.h"

namespace {
constexpr size_t kTextField = 256;  // length byte and up to 255 bytes
}

int32_t TMoveMapRecord::Value() const { return GetI32(Bytes.data() + kValue); }

std::string TMoveMapRecord::Text() const { return GetShortString(Bytes.data() + kText, kTextField); }

int32_t TMoveMapRecord::ValueAt(int n) const {
  if (n < 0 || n > 2) return 0;
  return GetI32(Bytes.data() + kValues + 4 * static_cast<size_t>(n));
}

bool TPlugIn_Common::Load(const std::string& fileName) {
  records_.clear();
  if (!platform::FileExists(fileName)) {
    ShowLocalizedMessage("PlugIn_MoveMap.dat Not Found");
    return true;
  }
  std::string data;
  size_t count = ReadCountedRecords(fileName, kMoveMapRecordSize, data);
  records_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    TMoveMapRecord& r = records_[i];
    std::memcpy(r.Bytes.data(), data.data() + i * kMoveMapRecordSize, kMoveMapRecordSize);
    PutShortString(r.Bytes.data() + TMoveMapRecord::kText, kTextField, LocalizeText(r.Text()));
  }
  return true;
}
