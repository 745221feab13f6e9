#pragma once
// The shared tests every window asks before an item leaves the bags for
// another player, a storage or a sale. They are stateless but for the own
// role's belt bag; the callers add their own refusal notices around them.
#include <cstdint>

// Whether the item's transfer class (record byte 176) allows the move.
// Mode 0 (handing over to someone else) refuses classes 4, 5, 8, 9 and 12;
// mode 1 (the player's own storage) refuses 4, 5, 8 and 12; any other mode
// allows every item. An item without a record has class 0. Shows nothing.
bool IsItemTransferable(uint16_t itemNumber, int32_t mode);

// The activation value of an activatable item instance: (extra AND 3) x 256
// + key for 11178, 12179, 13103, 14093, 15117, 18118, 23053, 24045 and
// 24086, the extra word for 26098 and 26099; -1 for every other item.
int32_t ItemActivationValue(uint16_t itemNumber, uint16_t extra, uint8_t key);

// True when the instance is one of the activatable items and its value is
// not 1000 (activated: the move is refused); it then notices
// "该物品已启用，无法执行此动作" (colour 0). Otherwise false, silently.
bool IsItemActivated(uint16_t itemNumber, uint16_t extra, uint8_t key);

// The items no storage takes, whatever their class: 28019, 28032, 28041,
// 28062, 35053, 38101..38105, 40322, 40781, 40840, 40916, 43086,
// 45018..45027 and 48005..48009.
bool IsFixedUnstorableItem(uint16_t itemNumber);

// Whether a storage refuses the item: true for the fixed items above; for
// the belt bag 40943 while it holds something (after the notice
// "请先卸下霹雳腰包上的东西"); otherwise false with flag 0, and with flag 1
// true exactly for the transfer classes 4, 5 and 8..12.
bool IsItemUsableInSlot(uint8_t flag, uint16_t itemNumber);
