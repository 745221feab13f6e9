// Arbitrary bytes through both code-point scans and the whole-text
// conversion: nothing may crash, the scans keep the length and leave ASCII
// and item links alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/GbBig5Order.h"
#include "text/TGBBIG5Convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string big5 = GbToBig5Text(text, true);
  std::string gb = Big5ToGbText(text);
  if (big5.size() != text.size() || gb.size() != text.size()) std::abort();
  if (GbToBig5Text(text, false) != text) std::abort();
  // A text that starts with an item link keeps its six bytes.
  if (size >= 6 && data[0] == 0 && (big5.compare(0, 6, text, 0, 6) != 0 || gb.compare(0, 6, text, 0, 6) != 0))
    std::abort();
  TGBBIG5Convert::GbToBig5(text);
  TGBBIG5Convert::Big5ToGb(text);
  HexToInt(text);
  return 0;
}
