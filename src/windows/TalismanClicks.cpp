#include "windows/TalismanClicks.h"

#include "ui/Tqo_MenuHandler.h"
#include "world/Tqo_Man.h"

namespace {
int32_t lastTarget = 0;
bool lastIce = false;
}  // namespace

void TalismanRemovalClick(bool ice) {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man) return;
  lastTarget = man->Id;
  lastIce = ice;
}

int32_t LastTalismanTarget() { return lastTarget; }
bool LastTalismanIce() { return lastIce; }
