// The routine handlers of features that read their messages themselves:
// the notice message (93), the coloured-ball cards, the number lotto and
// the war mode.
// Least version: the notice message handles only its reward-bag, daily-gift and mall-catalogue rows, the number lotto only its lotto exchange (sub-code 42); ball cards, the other number-lotto sub-codes and war mode change nothing until their features exist.
#include "handlers/MessageRoutines.h"
#include "handlers/SlotMachineMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "shell/MessageTable.h"
#include "ui/StageWindows.h"
#include "windows/LBW_BackHandle.h"
#include "windows/TDay_Login.h"
#include "windows/TFal_store.h"
#include "world/TRole_SyncInfo.h"
#include "world/Tqo_Role.h"

namespace feature_routines {

// The sub-codes of the notice message that carry a second code byte.
bool HasSecondCode(uint8_t code) { return (code >= 1 && code <= 4) || (code >= 8 && code <= 11); }

// Reward bag (code 1): the list, the refusal of an early refresh, an
// entry taken. The handle reads on from the reader's position.
void HandleRewardBagRow(uint8_t second, TPayloadReader& reader) {
  switch (second) {
    case 1:
      if (BackHandle) BackHandle->ReceiveList(reader);
      return;
    case 2:
      Notice("还未到刷新时间");
      return;
    case 3:
      if (BackHandle) BackHandle->ReceiveTaken(reader);
      return;
    default:
      WriteErrorLog("notice message: reward-bag code " + std::to_string(second) + " ignored");
  }
}

// --- Daily gift (code 4) ---------------------------------------------------
// The state (second byte 1): the word and the claim day (zero-extended) go
// to the role; while today's gift is not claimed the daily-login window
// opens, but only the first time since the role was made (the role's flag
// is set by every state message).
void ReadDailyGiftState(TPayloadReader& reader) {
  const uint16_t word = reader.ReadWord();
  const uint16_t day = reader.ReadWord();
  if (!Role) return;
  Role->DailyLoginWord = word;
  Role->DailyLoginDay = day;
  const bool claimed = (word >> 8) != 0;
  if (!claimed && Role->DayLoginFlag == 0) GlobalWindowOnce(Day_Login, "Day_Login").Show();
  Role->DayLoginFlag = 1;
}

// The claim's result (second byte 2): 0 taken, 1 refused, others nothing.
void ShowDailyRewardResult(TPayloadReader& reader) {
  switch (reader.ReadByte()) {
    case 0:
      Notice("领取每日奖励成功");
      return;
    case 1:
      Notice("领取每日奖励失败");
      return;
    default:
      return;
  }
}

void HandleDailyGiftRow(int32_t second, TPayloadReader& reader) {
  if (second == 1) ReadDailyGiftState(reader);
  else if (second == 2) ShowDailyRewardResult(reader);
  else WriteErrorLog("notice message: daily-gift code " + std::to_string(second) + " ignored");
}

// The item-mall catalogue (code 9, second byte 2): stored whole (a
// malformed catalogue raises TProtocolError and changes nothing), then the
// mall made when absent, its pages built and opened.
void OpenMallCatalogue(const std::string& rest) {
  if (!Role || !Role->SyncInfo) return;
  Role->SyncInfo->ReadBrackets(rest);
  ShowMallCatalogue();
}

}  // namespace feature_routines

void RegisterFeatureRoutines(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(93, kWorld, HandleNoticeMessage, "HandleNoticeMessage");
  table.AddByFirstByte(151, 11, 30, kWorld, HandleBallCardMessage, "HandleBallCardMessage");
  table.AddByFirstByte(151, 31, 50, kWorld, HandleNumberLottoMessage, "HandleNumberLottoMessage");
  table.Add(252, kWorld, HandleWarModeMessage, "HandleWarModeMessage");
}

void HandleNoticeMessage(const std::string& payload) {
  using namespace feature_routines;
  TPayloadReader reader(payload);
  const uint8_t code = reader.ReadByte();
  const int32_t second = HasSecondCode(code) ? reader.ReadByte() : -1;
  if (code == 1) {
    HandleRewardBagRow(static_cast<uint8_t>(second), reader);
    return;
  }
  if (code == 4) {
    HandleDailyGiftRow(second, reader);
    return;
  }
  // The item-mall catalogue.
  if (code == 9 && second == 2) {
    OpenMallCatalogue(payload.substr(2));
    return;
  }
  // The timed effects, refusals, numbered notices and the
  // other families are not read yet.
  WriteErrorLog("notice message: code " + std::to_string(code) +
                (second >= 0 ? "/" + std::to_string(second) : std::string()) + " not handled");
}
void HandleBallCardMessage(const std::string& /*payload*/) {}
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
