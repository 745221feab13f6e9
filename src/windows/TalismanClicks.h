#pragma once
// The map clicks that remove a life-and-death talisman (commands 3008 and
// 3010; `ice` for the ice-mystic talisman of 3010).
#include <cstdint>

// Least version: the clicked character's id is kept; no removal request is sent
void TalismanRemovalClick(bool ice);
// The character of the last removal click (0 none) and whether it was the
// ice-mystic talisman.
int32_t LastTalismanTarget();
bool LastTalismanIce();
