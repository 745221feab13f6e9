#include "world/rewards/ShuffledNumberText.h"

#include <cstdio>

#include "core/ProgramRandom.h"

std::string ShuffledNumberText(uint8_t n, uint8_t mode) {
  std::vector<int32_t> remaining;
  remaining.reserve(n);
  for (int32_t i = 1; i <= n; ++i) remaining.push_back(i);
  std::string text;
  while (!remaining.empty()) {
    int32_t index = ProgramRandom(static_cast<int32_t>(remaining.size()));
    // A drawn index outside the remaining ones (a test's hook) takes the last.
    if (index < 0 || index >= static_cast<int32_t>(remaining.size())) index = static_cast<int32_t>(remaining.size()) - 1;
    const int32_t number = remaining[static_cast<size_t>(index)];
    remaining.erase(remaining.begin() + index);
    char field[16];
    std::snprintf(field, sizeof field, mode == 1 ? "%2d" : "%d", number);
    text += field;
  }
  return text;
}

std::vector<int32_t> ShuffledNumbers(const std::string& twoColumnText) {
  std::vector<int32_t> numbers;
  for (size_t at = 0; at + 2 <= twoColumnText.size(); at += 2) {
    int32_t value = 0;
    for (size_t k = at; k < at + 2; ++k) {
      const char c = twoColumnText[k];
      if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    numbers.push_back(value);
  }
  return numbers;
}
