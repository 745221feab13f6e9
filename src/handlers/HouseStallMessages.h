#pragma once
// The house stalls' notices and money (opcode 188) that need no stall
// window: the purchase stall busy (20), a sale into it paid (21) or refused
// (22), a purchase it made (23), the vending stall busy (25) and goods sold
// from it (30). Each takes the fields after the sub-code; a field the
// message does not hold ends the message (a protocol error, logged).
// Player names come from the players directory (an id it does not hold
// gives an empty name), item names from the item table.
#include <string>

// 20 / 25: int32 player id: player name + "正在使用此摊位, 其他人不能使用".
void OnPurchaseStallBusy(const std::string& fields);
void OnVendingStallBusy(const std::string& fields);
// 21: int32 money: money := it; "被收购成功 收购总额已付款给你".
void OnSoldToStall(const std::string& fields);
// 22: reason 1 or 2 with its notice; another reason changes nothing.
void OnSellToStallRefused(const std::string& fields);
// 23: int32 seller id, uint16 item id, uint16 quantity, int32 amount: the
// notice of the purchase.
void OnStallBought(const std::string& fields);
// 30: int32 buyer id, int32 money, 5-byte records (uint16 item id, uint16,
// byte), at most 12: buyer name + "已成功向你买入" + each item name and a
// blank; money := it. A 13th record ends the message before the notice.
void OnVendingSold(const std::string& fields);
