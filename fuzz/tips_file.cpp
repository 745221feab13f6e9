// Reads arbitrary tips files: only whole records are read, never more than
// the count says, and no field is longer than its room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "windows/commands/Tqo_CommandForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 4, kRecord = 559;
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const auto tips = Tqo_CommandForm::ReadTips(file);
  if (size < kHeader) {
    if (!tips.empty()) std::abort();
    return 0;
  }
  const size_t count = data[2] | static_cast<size_t>(data[3]) << 8;
  if (tips.size() > count || tips.size() > (size - kHeader) / kRecord) std::abort();
  for (const Tqo_CommandForm::TTip& tip : tips)
    if (tip.Number.size() > 5 || tip.Title.size() > 40 || tip.Text.size() > 255) std::abort();
  return 0;
}
