#pragma once
// The command panel.
#include <cstdint>

class Tqo_CommandForm {
 public:
  // The item whose use opened a prompt or list: number, second value and
  // quality byte.
  uint16_t UsedItemNumber = 0;
  uint16_t UsedItemValue = 0;
  uint8_t UsedItemQuality = 0;
  // Set by the server while the own organisation may not enter its
  // headquarters: the siege entry request is refused locally.
  bool HqEntryBlock = false;
};

extern Tqo_CommandForm* CommandForm;
