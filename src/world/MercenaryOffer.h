#pragma once
// One mercenary the hiring NPC offers: its id, a name of at most 10
// characters, a 16-bit value and four 32-bit values.
#include <array>
#include <cstdint>
#include <string>

struct TMercenaryOffer {
  int32_t Id = 0;
  std::string Name;
  uint16_t Value = 0;
  std::array<int32_t, 4> Values{};
};
