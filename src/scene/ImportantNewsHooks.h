#pragma once
// The important-news window's step that a mini game's start and end take:
// it is hidden with the side windows for the game and shown again after.
// The window's unit sets it for the game stage (InstallImportantNewsHooks,
// windows/chat/Tmek_ImportantMes.h).
#include "core/Hook.h"

struct TImportantNewsHooks {
  // Shows (true) or hides the window, when it exists, at the end of the
  // frame.
  THook<void(bool)> ShowLater{"ImportantNewsHooks.ShowLater"};
};
extern TImportantNewsHooks ImportantNewsHooks;
