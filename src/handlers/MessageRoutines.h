#pragma once
// Server-message handlers that are plain routines of their features: the
// activity message (opcode 50 from sub-code 12 on, passed on by the
// challenge handler), the war mode (252); and the registration of these,
// of the number lotto (151 with first byte 31..50, first byte included,
// handlers/games/NumberLottoMessages.h), of the coloured-ball cards (151 with
// first byte 11..30, handlers/games/LotteryLetterMessages.h) and of the notice message (93,
// handlers/chat/NoticeMessages.h) in the receive dispatcher's table. They run only in the game stage.
#include <string>

class TMessageTable;

void RegisterFeatureRoutines(TMessageTable& table);

void HandleActivityMessage(const std::string& payload);
void HandleWarModeMessage(const std::string& payload);
