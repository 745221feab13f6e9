#pragma once
// The wish lanterns' windows' steps that the lanterns take: a click on a
// lantern that holds a wish shows it, the server's grant of a lantern opens
// the editor. The windows' unit sets them for the game stage
// (InstallWishWindowHooks, windows/social/Tmek_WishWindows.h).
#include <cstdint>

#include "core/Hook.h"

struct TWishWindowHooks {
  // Makes the reading window on first use and shows the wish of lantern
  // `number`.
  THook<void(int32_t)> ShowWish{"WishWindowHooks.ShowWish"};
  // Makes the editing window on first use and opens it for lantern `number`.
  THook<void(int32_t)> EditWish{"WishWindowHooks.EditWish"};
};
extern TWishWindowHooks WishWindowHooks;
