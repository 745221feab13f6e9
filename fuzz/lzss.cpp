// LZSS decoding of arbitrary streams into an output of an arbitrary size:
// never a write past the output, never a read past the stream.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "media/Lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t capacity = data[0] | data[1] << 8;
  std::unique_ptr<uint8_t[]> out(new uint8_t[static_cast<size_t>(capacity) + 1]);
  const int32_t n = LzssDecode(static_cast<int32_t>(size - 2), data + 2, out.get(), capacity);
  if (n < 0 || n > capacity) __builtin_trap();
  // The same bytes as a whole entry, header included.
  std::string decoded;
  LzssDecodeEntry(std::string(reinterpret_cast<const char*>(data), size), decoded);
  return 0;
}
