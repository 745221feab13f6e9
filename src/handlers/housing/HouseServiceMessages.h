#pragma once
// The house services of the land-and-house family (the fields after the
// sub-code): the fees a visitor is asked for the house's small games and
// bed, the owner's price results, the overnight rest and the game board
// paid for, and the porter's deliveries. A negative fee, price or money,
// and cut fields, drop the message without a notice (TProtocolError).
#include <string>

// 38, 39: 32-bit fee: the yes/no question (tag 0); OK sends [9E 24] (game)
// or [9E 23] (rest), Cancel nothing.
void OnGameFeeAsk(const std::string& fields);
void OnRestFeeAsk(const std::string& fields);
// 40, 41: 32-bit price, result: 1 the price set, 2 refused, another result
// an empty notice.
void OnBoardPriceResult(const std::string& fields);
void OnBedPriceResult(const std::string& fields);
// 42: result, 32-bit money. 1: the money, "过夜休息...", [57 04], the rest
// start and both resting flags, the waiting cursor (screen cursor 15 from
// "cursor\cur40_02.ani", kind 15, action mode) and the chat editor
// focused; 2: the money and "钱不够休息失败"; another result nothing.
void OnRestResult(const std::string& fields);
// 43: result, 32-bit money. 1: the money, the game board window made when
// there is none and shown, the housing controller's game-board flag set;
// 2: the money and "钱不够,不能使用".
void OnGameBoardResult(const std::string& fields);
// 44: the own character has a safe box.
void OnSafeBoxOwned(const std::string& fields);
// 45: 16-bit item id: 5 of 28007, 3 of the work tools 45001, 45007, 45010,
// 45401, 45403, 45421 and 45423, none of any other; the notice, the units
// added, and 28007 placed on the shortcut slots (at most 400 bag slots).
void OnPorterDelivery(const std::string& fields);
