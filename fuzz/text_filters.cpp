// The text filters on arbitrary bytes (typed text, chat from the server,
// names from files): never a read past the text, and the documented shapes
// of their results.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/TextFilters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string mapped = MapUnsupportedChars(text);
  if (!mapped.empty() && mapped.size() != text.size()) __builtin_trap();
  if (FilterForbiddenChars(text).size() > text.size()) __builtin_trap();
  IsValidText(text);
  IsValidText(mapped);
  return 0;
}
