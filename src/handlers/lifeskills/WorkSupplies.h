#pragma once
// The supplies of the advanced automatic work: its consumable (28007) on
// the shortcut slots and the tool of the work state (3, 4 or 5) in the
// bags. The work-state message and the item-use reply run these checks
// while the automatic work is on; what is missing is asked for.
#include <cstdint>

// Whether a bag slot of the consumable sits on a shortcut slot.
bool WorkConsumableOnShortcut();
// At least 2 units: they go onto the shortcut slots; else the consumable
// is asked for.
void CheckWorkConsumable();
// Fewer than 2 units of the state's tool: the tool is asked for.
void CheckWorkTool(uint8_t state);
