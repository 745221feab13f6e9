#pragma once
// The lottery letters' messages: opcode 151 with first byte 11..30 (the
// sub-code, included in the payload). 11 fills the exchange window, or the
// trade window while a letter trade runs (the session's CardListMode 1);
// 12 a stored colour-ball card; 14 the exchange result; 15..20 and 22 the
// letter trade between two players. The other sub-codes of the range take
// their message and change nothing.
#include <string>

void OnLotteryLetters(const std::string& payload);
