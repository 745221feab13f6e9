#pragma once
// The map clicks that remove a life-and-death talisman (commands 3008 and
// 3010; `ice` for the ice-mystic talisman of 3010): on a map character its
// name becomes the panel's pending text when the players directory knows
// it, and [94 0C] (3008) or [94 17] (3010) + its id is sent; a click on
// anything else does nothing.
#include <cstdint>

void TalismanRemovalClick(bool ice);
