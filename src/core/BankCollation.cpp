#include "core/BankCollation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The byte's place in the order: class in the high byte, folded value low.
constexpr std::array<uint16_t, 256> MakeWeights() {
  std::array<uint16_t, 256> w{};
  for (int b = 0; b < 256; ++b) {
    int folded = b;
    if (b >= 'A' && b <= 'Z') folded = b - 'A' + 'a';
    int cls = 0;
    if (b >= 0x80) cls = 3;
    else if (folded >= '0' && folded <= '9') cls = 1;
    else if (folded >= 'a' && folded <= 'z') cls = 2;
    w[static_cast<size_t>(b)] = static_cast<uint16_t>(cls << 8 | folded);
  }
  return w;
}

constexpr std::array<uint16_t, 256> kWeights = MakeWeights();

}  // namespace

int CompareBankKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const uint16_t x = kWeights[static_cast<uint8_t>(a[i])];
    const uint16_t y = kWeights[static_cast<uint8_t>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void SortBankKeys(std::vector<std::string>& keys) {
  std::sort(keys.begin(), keys.end(),
            [](const std::string& a, const std::string& b) { return CompareBankKeys(a, b) < 0; });
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const std::string& a, const std::string& b) { return CompareBankKeys(a, b) == 0; }),
             keys.end());
}
