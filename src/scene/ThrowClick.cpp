#include "scene/ThrowClick.h"

#include <string>

#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TDru_AmmuManager.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"

namespace {

constexpr int32_t kThrowRequest = 0xA0;

// The game clock of the last throw; none yet until the first.
struct TLastThrow {
  bool Any = false;
  uint32_t AtMs = 0;
};
TLastThrow& LastThrow() {
  static TLastThrow last;
  return last;
}

void PutUInt16(std::string& out, int32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8 & 0xFF));
}

}  // namespace

bool ThrowAtMapPoint(const TPoint& mapPoint) {
  TLastThrow& last = LastThrow();
  const uint32_t now = GameClockMs();
  // Unsigned: the spacing holds across the clock's wrap.
  if (last.Any && now - last.AtMs < kThrowSpacingMs) return false;
  last = {true, now};
  TDru_AmmuManager::Create();
  std::string point;
  PutUInt16(point, mapPoint.X);
  PutUInt16(point, mapPoint.Y);
  if (MsgSender) MsgSender->SendFamily98(kThrowRequest, point);
  if (Cursor) Cursor->SetKind(0);
  return true;
}

void InstallThrowClick() {
  // A new world has thrown nothing yet.
  LastThrow() = {};
  if (!Cursor) return;
  TCursorKindActions actions;
  // A click within the second is taken all the same: the aiming cursor
  // does not walk.
  actions.MapClick = [](TPoint mapPoint) {
    ThrowAtMapPoint(mapPoint);
    return true;
  };
  Cursor->SetKindActions(kThrowCursor, std::move(actions));
}
