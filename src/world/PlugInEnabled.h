#pragma once
// Whether the server makes the play assistant available to the character
// (not 0: available). The role-data reader stores it and then tells the
// assistant (ToggleWindow with show false), in the same reading.
#include <cstdint>

extern int32_t PlugInEnabled;

// Least version: the reader's place of the value in the role data is not known yet; the tail's second 32-bit value stands in
void StorePlugInEnabled(int32_t value);
