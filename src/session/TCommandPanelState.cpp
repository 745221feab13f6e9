#include "session/TCommandPanelState.h"

#include <algorithm>

#include "world/TDru_LetCharFire.h"

TCommandPanelState* CommandPanelState = nullptr;
TCommandPanelHooks CommandPanelHooks;

TCommandPanelState::TCommandPanelState() = default;
TCommandPanelState::~TCommandPanelState() = default;

void TCommandPanelState::EndCharFirework(int32_t slot) {
  if (slot < 1 || slot > kFireworkSlots) return;
  LetCharFires[static_cast<size_t>(slot - 1)].reset();
  FireworkSlotLengths[static_cast<size_t>(slot - 1)] = 0;
}

bool TCommandPanelState::CharFireworkRunning() const {
  return std::any_of(LetCharFires.begin(), LetCharFires.end(), [](const auto& fire) { return fire != nullptr; });
}
