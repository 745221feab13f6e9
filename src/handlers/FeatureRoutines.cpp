// The routine handlers of features that read their messages themselves:
// the coloured-ball cards, the number lotto and the war mode, and the
// registration of the notice message (93, handlers/NoticeMessages.h).
// The ball cards' handler is its own unit (handlers/LotteryLetterMessages.h).
// Least version: the number lotto handles only its lotto exchange (sub-code 42); the other number-lotto sub-codes and war mode change nothing until their features exist.
#include "handlers/MessageRoutines.h"
#include "handlers/LotteryLetterMessages.h"
#include "handlers/NoticeMessages.h"
#include "handlers/SlotMachineMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"

void RegisterFeatureRoutines(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(93, kWorld, HandleNoticeMessage, "HandleNoticeMessage");
  table.AddByFirstByte(151, 11, 30, kWorld, HandleBallCardMessage, "HandleBallCardMessage");
  table.AddByFirstByte(151, 31, 50, kWorld, HandleNumberLottoMessage, "HandleNumberLottoMessage");
  table.Add(252, kWorld, HandleWarModeMessage, "HandleWarModeMessage");
}

// The number lotto (first byte 31..50). Sub-code 42 opens the lotto
// exchange with its amounts.
// Least version: the other sub-codes (purchases, draws, prize lists and claims) take their message and change nothing until the number-lotto windows exist
void HandleNumberLottoMessage(const std::string& payload) {
  TPayloadReader p(payload);
  if (payload.empty()) return;
  switch (p.Byte(0)) {
    case 42:
      HandleLottoExchangeAmounts(p);
      break;
    default:
      break;
  }
}
void HandleWarModeMessage(const std::string& /*payload*/) {}
