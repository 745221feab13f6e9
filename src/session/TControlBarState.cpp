#include "session/TControlBarState.h"

#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TControlBarState* ControlBarState = nullptr;
TControlBarHooks ControlBarHooks;

bool TControlBarState::IsEventTableScene() const {
  if (InvasionWave != 4) return false;
  const Tqo_Man* own = OwnMan();
  const uint16_t map = own ? own->MapNo : 0;
  return (map >= 3301 && map <= 3305) || map == 3307;
}

bool TControlBarState::IsControlMarkedCell(int32_t row, int32_t column) const {
  for (const TMarkedCell& c : MarkedCells)
    if (c.Row == row && c.Column == column) return true;
  return false;
}
