// Filters arbitrary exchange data text by the four tabs: the first byte
// picks which items the item table holds; every listed line names a held
// item of the tab's kinds, each record is listed under one tab at most and
// a trailing partial record is never read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "windows/lists/ExchangeLists.h"
#include "world/items/ItemTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t held = data[0];
  static TItemRecord record;
  const TExchangeItemLookup lookup = [held](uint16_t item) -> const TItemRecord* {
    if ((item ^ held) % 3 == 0) return nullptr;
    std::memset(record.Bytes, 0, sizeof record.Bytes);
    record.Bytes[TItemRecord::kKind] = static_cast<uint8_t>(item % 64);
    record.Bytes[TItemRecord::kName] = static_cast<uint8_t>(item % 100);
    std::memset(record.Bytes + 1, 'a' + item % 26, item % 100);
    return &record;
  };
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t listed = 0;
  for (int32_t tab = 0; tab <= 5; ++tab) {
    const auto lines = ExchangeLines(text, tab, lookup);
    if ((tab == 0 || tab == 5) && !lines.empty()) std::abort();
    for (const TExchangeLine& line : lines) {
      if (!lookup(line.Item) || !KindInExchangeTab(static_cast<uint8_t>(line.Item % 64), tab)) std::abort();
      if (line.Text.empty() || line.Name.size() > 100) std::abort();
    }
    listed += lines.size();
  }
  if (listed > text.size() / 7) std::abort();
  return 0;
}
