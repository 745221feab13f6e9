#include "world/Tqo_Man.h"

#include <algorithm>

#include "world/RecordFields.h"

namespace {

constexpr size_t kTextField = 16;

std::string FieldText(const std::string& b, size_t lengthAt) {
  size_t n = std::min<size_t>(static_cast<uint8_t>(b[lengthAt]), kTextField);
  return b.substr(lengthAt + 1, n);
}

}  // namespace

void Tqo_Man::ReadIdentityBlock(const std::string& block) {
  if (block.size() < kIdentityBlockSize) return;
  Name = FieldText(block, 4);
  Nickname = FieldText(block, 21);
  const auto* bytes = reinterpret_cast<const uint8_t*>(block.data());
  MapNo = GetU16(bytes + 38);
  Look1 = GetU16(bytes + 42);
  Look2 = GetU16(bytes + 46);
}
