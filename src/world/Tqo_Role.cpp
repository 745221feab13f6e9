#include "world/Tqo_Role.h"

#include <utility>

#include "core/GameTickMs.h"
#include "ui/Tqo_Cursor.h"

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

void Tqo_Role::ClearShortcut(int32_t slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < kShortcuts) Shortcuts[static_cast<size_t>(slot)] = TShortcutRecord{};
}

void Tqo_Role::SwapShortcuts(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || static_cast<size_t>(a) >= kShortcuts || static_cast<size_t>(b) >= kShortcuts) return;
  if (Cursor && (Cursor->PendingShortcut == a || Cursor->PendingShortcut == b)) Cursor->Reset();
  std::swap(Shortcuts[static_cast<size_t>(a)], Shortcuts[static_cast<size_t>(b)]);
}
