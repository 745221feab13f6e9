#pragma once
// The house stall messages of the land-and-house family (opcode 188), each
// taking the fields after the sub-code:
//   17 the purchase list: 9-byte records (slot, item, quantity uint16, sum
//      int32) appended to the stall's offers (at most twelve; the rest are
//      dropped, logged; a negative sum ends the list, the window then not
//      shown); the window made when there is none, then shown.
//   18 an offer answer (ok, slot, item, quantity, money): ok 1 lists the
//      offer, else its slot is freed; the money carried becomes the money.
//   19 an offer withdrawn (slot, money).
// A slot outside 1..12 in 18 or 19 touches nothing. A cut message is a
// protocol error and changes nothing.
#include <string>

void OnPurchaseOrders(const std::string& fields);
void OnPurchaseOrderResult(const std::string& fields);
void OnPurchaseOrderRemoved(const std::string& fields);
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
// 28 the purchase done: the buyer's window closed, "你已成功买入点选物品".
// 29 the purchase refused (result, 6-byte records: position 1..30, item,
//    second word, flag): the named goods unpicked, the result's notice, the
//    picked list emptied; a position outside 1..30 touches nothing.
void OnVendingGoods(const std::string& fields);
void OnVendingGoodsSet(const std::string& fields);
void OnVendingGoodsRemoved(const std::string& fields);
void OnVendingBought(const std::string& fields);
void OnVendingBuyRefused(const std::string& fields);
// 43 the game board's use answer (result, money int32): the money carried
// becomes the money; result 1 opens the board, 2 shows "钱不够,不能使用".
void OnGameBoardAnswer(const std::string& fields);
