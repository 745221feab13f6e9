#pragma once
// Whether the server makes the play assistant available to the character
// (not 0: available). The role-data reader stores it and then tells the
// assistant (ToggleWindow with show false), in the same reading.
#include <cstdint>

#include "core/Hook.h"

extern int32_t PlugInEnabled;

// Least version: the reader's place of the value in the role data is not known yet; the tail's second 32-bit value stands in
void StorePlugInEnabled(int32_t value);

// The play assistant's steps; the assistant (windows/assistant/TForm3.h) sets them
// when it is made and clears them when the program's assistant goes.
struct TAssistantHooks {
  // Shows or hides the assistant (ToggleWindow); `show` false only takes
  // the new role data (the first use's set-up, the self-study list).
  THook<void(bool)> ToggleWindow{"AssistantHooks.ToggleWindow"};
};
extern TAssistantHooks AssistantHooks;
