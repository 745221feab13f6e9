#pragma once
// The values the action command (215) keeps between its calls: they belong
// to the program, not to a battle, so a new battle starts with the last
// battle's values. The action target commands (216, 223) read the pacing
// state they leave. Times are day counts (NowDateTime).
#include <cstdint>

struct TActionPacing {
  // The last local action that passed the repeat check (0 before the
  // first) and the last one that reached it.
  double lastActionTime = 0;
  double lastActionAttemptTime = 0;
  // 1 while the last local action was held back by the repeat check.
  uint8_t actionPacingFlag = 0;
  // The animation time (ms) the last repeat check worked out.
  int32_t actionDuration = 0;
  // Firearm shots since the command buttons were last refreshed.
  int32_t shotCounter = 0;
};

// One instance for the program's run; tests assign {} to start clean.
extern TActionPacing ActionPacing;
