#pragma once
// The house stall messages of the land-and-house family (opcode 188): the
// purchase stall (17-23), the vending stall (24-30) and the game board's
// answer (43). Each takes the fields after the sub-code; a field the
// message does not hold ends the message (a protocol error, logged) and a
// cut record changes nothing. Player names come from the players directory
// (an id it does not hold gives an empty name), item names from the item
// table.
#include <string>

// 17 the purchase list: 9-byte records (slot, item, quantity uint16, sum
//    int32) appended to the stall's offers, the window made when there is
//    none, then shown; a negative sum or a thirteenth order ends the list
//    (logged): the orders stored stay and the window is not shown.
// 18 an offer answer (ok, slot, item, quantity, money): ok 1 lists the
//    offer, else its slot is freed; the money carried becomes the money.
// 19 an offer withdrawn (slot, money).
// A slot outside 1..12 in 18 or 19 touches nothing.
void OnPurchaseOrders(const std::string& fields);
void OnPurchaseOrderResult(const std::string& fields);
void OnPurchaseOrderRemoved(const std::string& fields);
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
// 24 the vending list (9-byte records: item, second word uint16, flag,
//    price int32): to the stall master (the house's tenant, else its owner)
//    the owner's window, to anyone else the buyer's, made when there is
//    none, its goods replaced (at most 30; the rest dropped, logged) and
//    the goods count set, then shown.
// 26 a good put on the stall (ok, a byte, item, second word, flag, price):
//    ok 1 adds it to the owner's window with the item table's name and
//    price (all thirty in use: dropped, logged), else "设置贩卖物品失败".
// 27 a good taken back (six bytes, unused): the good at the controller's
//    chosen position leaves the owner's window; a position of 0 or past
//    the goods count touches nothing (logged).
// 28 the purchase done: with a buyer's window open, both stall windows
//    closed ([9E 1C] once) and "你已成功买入点选物品"; else nothing.
// 29 the purchase refused (result, 6-byte records: position 1..30, item,
//    second word, flag): the named goods unpicked, the result's notice, the
//    picked list emptied; a position outside 1..30 touches nothing.
void OnVendingGoods(const std::string& fields);
void OnVendingGoodsSet(const std::string& fields);
void OnVendingGoodsRemoved(const std::string& fields);
void OnVendingBought(const std::string& fields);
void OnVendingBuyRefused(const std::string& fields);
// 30: int32 buyer id, int32 money, 5-byte records (uint16 item id, uint16,
// byte), at most 12: buyer name + "已成功向你买入" + each item name and a
// blank; money := it. A 13th record ends the message before the notice.
void OnVendingSold(const std::string& fields);
