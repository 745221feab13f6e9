// The self-made art's name check on arbitrary bytes (typed names): never a
// read past the text, a lead byte without its trail at the end is refused,
// and a name that passes is refused once a blank, a zero byte, a forbidden
// pair or a lone lead byte follows it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "windows/arts/TDru_MainWugon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool invalid = TDru_MainWugon::IsInvalidName(text);
  if (invalid) return 0;
  // Without a forbidden-word list only the walk decides: a name that passes
  // ends on a character boundary.
  for (const std::string tail : {std::string(" "), std::string(1, '\0'), std::string("\xA1\x40"), std::string("\x80")})
    if (!TDru_MainWugon::IsInvalidName(text + tail)) __builtin_trap();
  if (!TDru_MainWugon::IsInvalidName(text + "\xB0")) __builtin_trap();
  return 0;
}
