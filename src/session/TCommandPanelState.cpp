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

int32_t TCommandPanelState::FreeCharFireworkSlot() const {
  for (size_t i = 0; i < LetCharFires.size(); ++i)
    if (!LetCharFires[i]) return static_cast<int32_t>(i);
  return -1;
}

void TCommandPanelState::StartCharFirework(int32_t slot, int32_t mode, int32_t x, int32_t y, const std::string& text, int32_t mark) {
  if (slot < 0 || slot >= kFireworkSlots) return;
  const auto i = static_cast<size_t>(slot);
  LetCharFires[i] = std::make_unique<TDru_LetCharFire>();
  TDru_LetCharFire& fire = *LetCharFires[i];
  fire.Slot = slot + 1;
  fire.Setup(mode, x, y);
  fire.SetText(text, mark);
  FireworkSlotLengths[i] = static_cast<int32_t>(text.size());
}

bool TCommandPanelState::CharFireworkRunning() const {
  return std::any_of(LetCharFires.begin(), LetCharFires.end(), [](const auto& fire) { return fire != nullptr; });
}
