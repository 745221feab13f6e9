#pragma once
// The slot machines' rows of the activity message (opcode 50) and the lotto
// exchange's row of the number lotto (opcode 151 sub-code 42). Each takes
// the message's reader (offset 0 the sub-code); a field the message does
// not hold stops the row (a protocol error) before it changes anything.
//
// - 96 status: 1 opens the slot machine (made and registered when there is
//   none, then shown); 2 "点数不足", 3 "资格不符", 4 "物品种类不对".
// - 97 prize id (16-bit): 0 "点数不足"; otherwise the open machine spins to
//   it.
// - 98 16-bit (unused), result byte: the open machine's double-or-nothing.
// - 99 status: 1 "购买成功", 2 "点数不足", 3 "资格不符", 4 "物品种类不对".
// - 112 cells: the online machine's cells laid out and the window opened.
// - 113 key, item (16-bit), count: the open online machine spins to it.
// - 151/42 four signed 32-bit amounts: the control bar's
//   LottoExchangeAmounts [1..4], then the lotto exchange opened and shown.
class TPayloadReader;

void HandleSlotMachineOpened(const TPayloadReader& p);
void HandleSlotMachinePrize(const TPayloadReader& p);
void HandleSlotMachineDouble(const TPayloadReader& p);
void HandleSlotMachinePurchase(const TPayloadReader& p);
void HandleOnlineSlotCells(const TPayloadReader& p);
void HandleOnlineSlotPrize(const TPayloadReader& p);
void HandleLottoExchangeAmounts(const TPayloadReader& p);
