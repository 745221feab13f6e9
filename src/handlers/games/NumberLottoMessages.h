#pragma once
// The number lotto: opcode 151 with first byte 31..50 (the sub-code,
// included in the payload; offsets below count it as 0).
//
// - 31 own chosen numbers bought (count, money, six numbers), 32 computer
//   chosen ones (count, money, two bytes passed over, six-byte groups): the
//   purchase window's count, the own money (attribute 60), two notices and
//   the groups; 33-35 the three package purchases' result and money.
// - 36, 38, 41 the prize window's groups, prize list (the draw animation's
//   groups window instead while it is shown) and prize texts; 39 the claim
//   notices of whole 33-byte records; 40 "第" + issue + "期的奖已经兑过了".
// - 37 by kind: 1 the current issue, 2 and 3 chat lines of kind 12, 4 the
//   draw (the current issue's: drawn flag, prize window freed, purchase
//   window ended; then the animation with [A2 1B] + issue while the draw
//   switch, option 23, is on and no battle runs, else two chat lines), 5 the
//   drawn flag.
// - 42 the bottom bar's four lotto values and the lotto exchange.
// The ordinal mark "第" is the client's own text, shown right in both
// character sets. Other sub-codes change nothing; a message cut short is
// dropped (the dispatcher logs it).
#include <string>

void OnNumberLotto(const std::string& payload);
