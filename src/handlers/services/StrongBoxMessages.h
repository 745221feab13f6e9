#pragma once
// The strong-box and porter-storage rows of message 185 (sub-codes 34-40),
// called by the master-and-apprentice routines with the bytes after the
// sub-code. Records are read whole; bytes left after the last whole record
// are dropped with a log line, and a message too short for its fields is a
// protocol error (dropped and logged by the dispatch).
//
//   34 apply          none: more than 2,999,999 money shows the code window
//                     in mode 0 (made when absent), else the notice
//                     "你的金钱不足 申请保险箱需要300万"
//   35 stored         money (32-bit), n x (item 16, extra 16, key, count 16):
//                     the money becomes the value; each record's count pieces
//                     of the item (state 0, key) leave the bag
//   36 list           n x (item 16, extra 16, key, count 16): the strong box's
//                     records (at most 5000, names from the item table cut
//                     to 20 bytes), then the withdrawal list "请选择欲提领物品"
//   37 fee            item 16, fee 32: handed to the deposit window (none:
//                     dropped, logged)
//   38 withdrawn      n x (item 16, extra 16, key, count 16): each record's
//                     count pieces join the bag (state 0, key); the chosen
//                     record loses the last record's count (its line
//                     rewritten, or the record cleared at 0); the list closes
//   39 rent due       rent 32: asks "保险箱的月租费将到期 你是否要续缴月租费" +
//                     rent + "元"; yes with the rent in money (or a rent
//                     that reads negative) sends [99 28 01], else
//                     "你的金钱不足 缴月租费失败"
//   40 deposit        none: the deposit window (made when absent) shown with
//                     the porter flag 0
#include <cstdint>
#include <string>

void OnStrongBoxMessage(uint8_t sub, const std::string& body);
// The answer of the rent question (tag = the rent).
void OnRentRenewAnswered(bool ok, int32_t rent);
