#pragma once
// The event windows' steps the model takes: the end of a mini game takes
// the timed quiz's window with its game, and a click on an NPC of the
// cross-server lobby goes to the battle windows. The windows' unit sets
// them for the game stage (InstallEventWindowHooks,
// windows/events/Trov_EventWindows.h).
#include <cstdint>

#include "core/Hook.h"

struct TEventWindowHooks {
  // Takes the quiz window off the window manager and frees it, when it
  // exists.
  THook<void()> CloseQuiz{"EventWindowHooks.CloseQuiz"};
  // A click on an NPC of the kind while the client is in cross-server mode
  // on a lobby map (ClickCrossServerNpc, windows/contests/TRov_WCGForm.h).
  THook<void(int32_t kind)> ClickCrossServerNpc{"EventWindowHooks.ClickCrossServerNpc"};
};
extern TEventWindowHooks EventWindowHooks;
