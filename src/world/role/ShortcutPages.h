#pragma once
// Operations on the saved shortcut pages of the per-character options (50
// pages of 8 slots), scanned page 1..50 and slot 0..7 in that order. The
// control bar reloads the page it shows after a change.
#include <cstdint>

// The first empty slot (id 0) gets the id, the value and the kind byte, and
// the bar reloads its page; with every slot used nothing changes.
void AddToFirstFreeShortcut(int16_t id, int16_t value, uint8_t kind);
// Every slot with an id picks a bag item for it again
// (Tqo_Role::PickShortcutItem(id, 1)).
void RepickShortcutItems();
