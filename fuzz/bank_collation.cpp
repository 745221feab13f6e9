// Checks the bank keys' collation on arbitrary byte strings: the input is
// cut into three keys, and the comparison must be antisymmetric and
// transitive, and equal keys must sort as one.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/BankCollation.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t first = data[0] % (size - 1);
  const size_t second = data[1] % (size - 1);
  const std::string all(reinterpret_cast<const char*>(data + 2), size - 2);
  const size_t a = std::min(first, all.size()), b = std::min(second, all.size());
  const std::string x = all.substr(0, std::min(a, b));
  const std::string y = all.substr(std::min(a, b), std::max(a, b) - std::min(a, b));
  const std::string z = all.substr(std::max(a, b));
  const std::string keys[] = {x, y, z};
  for (const std::string& p : keys)
    for (const std::string& q : keys) {
      if (Sign(CompareBankKeys(p, q)) != -Sign(CompareBankKeys(q, p))) std::abort();
      for (const std::string& r : keys)
        if (CompareBankKeys(p, q) <= 0 && CompareBankKeys(q, r) <= 0 && CompareBankKeys(p, r) > 0) std::abort();
    }
  std::vector<std::string> sorted(std::begin(keys), std::end(keys));
  SortBankKeys(sorted);
  for (size_t i = 1; i < sorted.size(); ++i)
    if (CompareBankKeys(sorted[i - 1], sorted[i]) >= 0) std::abort();
  return 0;
}
