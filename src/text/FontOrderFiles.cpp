#include "text/FontOrderFiles.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/FileLog.h"
#include "core/Scramble.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "platform/Files.h"
#include "text/GbBig5Order.h"

namespace {

constexpr const char* kGbOrderFile = "dat\\FontAr.dat";
constexpr const char* kBig5OrderFile = "dat\\FontAr_BIG5.dat";

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, args...);
  return buf;
}

std::vector<std::string_view> SplitAtCommas(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

using Setter = bool (*)(int index, int32_t value);

void ApplyFile(const std::string& content, const char* fileName, Setter set, const char* refusedFormat) {
  int lineNumber = 0;
  for (const std::string& raw : SplitTextLines(content)) {
    ++lineNumber;
    std::string line = DescrambleLine(raw);
    std::vector<std::string_view> fields = SplitAtCommas(line);
    if (fields.size() < 2) {
      WriteErrorLog(Format("VH_Read(%s) SpitCount > 2", fileName));
      continue;
    }
    int32_t index = 0;
    if (!TryStrToInt(std::string(fields[0]), index)) {
      WriteErrorLog(Format("VH_Read(%s) Index is Error!(fileindex=%d)", fileName, lineNumber));
      continue;
    }
    int32_t code = HexToInt(UpperCaseAscii(std::string(fields[1])));
    if (!set(index, code)) WriteErrorLog(Format(refusedFormat, fileName, lineNumber, index, code));
  }
}

}  // namespace

bool LoadFontOrderTables(const std::string& dataFolder) {
  std::string gbPath = platform::ResolvePath(platform::JoinPath(dataFolder, kGbOrderFile));
  std::string big5Path = platform::ResolvePath(platform::JoinPath(dataFolder, kBig5OrderFile));
  std::string gbContent, big5Content;
  if (!platform::ReadWholeFile(gbPath, gbContent) || !platform::ReadWholeFile(big5Path, big5Content)) {
    WriteErrorLog(Format("VH_Read(%s) -> Do Not Find File!", kGbOrderFile));
    return false;
  }
  ApplyFile(gbContent, kGbOrderFile, SetGbOrderEntry,
            "VH_Read(%s) AddGBOrder is Error!(fileindex=%d, GBOrder[%d]=%d)");
  ApplyFile(big5Content, kBig5OrderFile, SetBig5OrderEntry,
            "VH_Read(%s) AddBID5Order is Error!(fileindex=%d, GBOrder[%d]=%d)");
  return true;
}
