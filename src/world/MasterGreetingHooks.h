#pragma once
// The greeting of the own master, which the command panel owns (it greets
// once while it exists): every character the map draws is offered to it.
// The greeting's unit sets the hook for the game stage
// (InstallMasterGreetingHooks, windows/commands/MasterAndSearchAnswers.h).
#include <cstdint>

#include "core/Hook.h"

struct TMasterGreetingHooks {
  // A character is drawn at the map point: greets it when it is the own
  // master standing near and the panel has not greeted yet.
  THook<void(int32_t, int32_t, int32_t)> GreetWhenNear{"MasterGreetingHooks.GreetWhenNear"};
};
extern TMasterGreetingHooks MasterGreetingHooks;
