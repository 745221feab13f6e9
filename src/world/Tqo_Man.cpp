#include "world/Tqo_Man.h"

#include <algorithm>

namespace {

constexpr size_t kTextField = 16;

uint16_t Word(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

std::string FieldText(const std::string& b, size_t lengthAt) {
  size_t n = std::min<size_t>(static_cast<uint8_t>(b[lengthAt]), kTextField);
  return b.substr(lengthAt + 1, n);
}

}  // namespace

void Tqo_Man::ReadIdentityBlock(const std::string& block) {
  if (block.size() < kIdentityBlockSize) return;
  Name = FieldText(block, 4);
  Nickname = FieldText(block, 21);
  MapNo = Word(block, 38);
  Look1 = Word(block, 42);
  Look2 = Word(block, 46);
}
