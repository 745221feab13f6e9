#include "world/RecordFields.h"

#include <cstdlib>
#include <new>

#include "core/FileLog.h"
#include "platform/Files.h"

size_t ReadCountedRecords(const std::string& fileName, size_t recordSize, std::string& records) {
  records.clear();
  std::string data;
  if (!platform::ReadWholeFile(fileName, data) || data.size() < 4) {
    WriteErrorLog(fileName + ": the file cannot be read or has no record count");
    return 0;
  }
  int32_t declared = GetI32(reinterpret_cast<const uint8_t*>(data.data()));
  size_t held = (data.size() - 4) / recordSize;
  size_t count = declared < 0 ? 0 : static_cast<size_t>(declared);
  if (declared < 0 || count > held) {
    WriteErrorLog(fileName + ": the count says " + std::to_string(declared) + " records, the file holds " +
                  std::to_string(held));
    if (count > held) count = held;
  }
  records = data.substr(4, count * recordSize);
  return count;
}

void* ZeroedRecords(size_t count, size_t size) {
  void* p = std::calloc(count, size);
  if (!p) throw std::bad_alloc();
  return p;
}
