#pragma once
// The reset that cancels the own character's pending interactions when the
// scene changes into a war-mode scene (maps 17011..17090, after the
// ordinary windows were hidden) or when the activity message sends it to
// one of the event maps 1300, 2800, 3300, 8100. In this order it ends a
// martial-art effect playing on the own map character, closes the
// self-training window, stops the advanced skill's work in practice modes 0
// and 2, cancels the cursor's first pending action ([98 06], cursor kind,
// action mode and target value reset) and its second one (the command
// panel's cancel), clears the role's saved scene byte, closes the alchemy
// furnace (cursor kind and action mode reset), sends [A0 19], closes the
// stall windows, hides the flower, list, face, mercenary and light windows
// that are shown, and closes the auction window (the stage's
// auction-leaving flag set). The windows are reached through
// SceneResetHooks.
#include "core/Hook.h"

// The windows the reset closes or hides, set by the views with the game
// stage (InstallSceneResetHooks, windows/SceneReset_Hooks.h).
struct TSceneResetHooks {
  // Closes the self-training window when it exists.
  THook<void()> CloseDrillWindow{"SceneResetHooks.CloseDrillWindow"};
  // Closes the alchemy furnace window when it exists.
  THook<void()> CloseFurnace{"SceneResetHooks.CloseFurnace"};
  // Closes the stall windows that exist (goods in and out, the price
  // setting, the price input, the stall trade).
  THook<void()> CloseStallWindows{"SceneResetHooks.CloseStallWindows"};
  // Hides (later, through the window manager) the flower, pure list,
  // face-off, mercenary and light windows that exist and are visible.
  THook<void()> HideEventWindows{"SceneResetHooks.HideEventWindows"};
  // Whether the auction window exists; its close.
  THook<bool()> AuctionOpen{"SceneResetHooks.AuctionOpen"};
  THook<void()> CloseAuction{"SceneResetHooks.CloseAuction"};
  // The command panel's cancel of the cursor's second pending action.
  THook<void()> CancelCursorAction{"SceneResetHooks.CancelCursorAction"};
  void Clear();
};
extern TSceneResetHooks SceneResetHooks;

void ResetSceneInteractions();
// The war-mode scenes whose entry runs the reset.
bool IsResetSceneMap(int32_t map);
