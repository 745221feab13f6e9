// The routine handlers of features that read their messages themselves:
// the coloured-ball cards, the number lotto and the war mode, and the
// registration of the notice message (93, handlers/chat/NoticeMessages.h).
// The ball cards' handler is its own unit (handlers/games/LotteryLetterMessages.h).
// The number lotto is its own unit (handlers/games/NumberLottoMessages.h).
// Least version: the war mode's messages (252, sub-codes 0-54) are taken and change nothing until the war mode is built
#include "handlers/MessageRoutines.h"
#include "handlers/games/LotteryLetterMessages.h"
#include "handlers/chat/NoticeMessages.h"
#include "handlers/games/NumberLottoMessages.h"
#include "handlers/events/SlotMachineMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"

void RegisterFeatureRoutines(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(93, kWorld, HandleNoticeMessage, "HandleNoticeMessage");
  table.AddByFirstByte(151, 11, 30, kWorld, OnLotteryLetters, "OnLotteryLetters");
  table.AddByFirstByte(151, 31, 50, kWorld, OnNumberLotto, "OnNumberLotto");
  table.Add(252, kWorld, HandleWarModeMessage, "HandleWarModeMessage");
}

void HandleWarModeMessage(const std::string& /*payload*/) {}
