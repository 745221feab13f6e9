#include "world/Tqo_Role.h"

#include "core/GameTickMs.h"

Tqo_Role* Role = nullptr;

bool Tqo_Role::AllowAction() {
  constexpr uint32_t kWindowMs = 1000;
  constexpr int32_t kActionsPerWindow = 5;
  const uint32_t now = GameClockMs();
  if (now - ActionTime > kWindowMs) {
    ActionTime = now;
    ActionCount = 1;
    return true;
  }
  if (ActionCount >= kActionsPerWindow) return false;
  ++ActionCount;
  return true;
}
