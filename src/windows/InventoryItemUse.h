#pragma once
// Using an item from the inventory: the item's row decides what happens.
#include <cstdint>

// Uses the bag-3 item at `slot` (item number, second value, third byte as
// the slot holds them): the person-search item 48021 asks "请输入要寻找的人"
// (outside a battle) after the command panel noted the item; the manual
// 58005 tests its requirements in order and, unless the character is
// castrated already (then it is used at once), asks "欲练神功，引刀自宫",
// whose OK runs the castration command. The inventory hides afterwards.
// Least version: only the items 48021 and 58005 are used; every other item does nothing (false)
bool UseInventoryItem(uint16_t item, uint16_t second, uint8_t third, int32_t slot);
