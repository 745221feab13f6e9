#pragma once
// The battle's small AI object: the battle model makes it with itself and
// frees it with itself. The companion-order command's choice 9 sets the
// flag and the side-B slot of the local player's companion; nothing reads
// them back.
#include <cstdint>

class TNpcCtrl {
 public:
  uint8_t flag = 0;
  uint8_t sideBSlot = 0;
};
