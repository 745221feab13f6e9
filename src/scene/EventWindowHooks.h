#pragma once
// The event windows' step that the end of a mini game takes: the timed
// quiz's window goes with its game. The windows' unit sets it for the game
// stage (InstallEventWindowHooks, windows/Trov_EventWindows.h).
#include "core/Hook.h"

struct TEventWindowHooks {
  // Takes the quiz window off the window manager and frees it, when it
  // exists.
  THook<void()> CloseQuiz{"EventWindowHooks.CloseQuiz"};
};
extern TEventWindowHooks EventWindowHooks;
