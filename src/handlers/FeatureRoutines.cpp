// The routine handlers of features that read their messages themselves:
// the notice message (93), the coloured-ball cards, the number lotto and
// the war mode.
// Least version: the notice message handles only its reward-bag and mall-catalogue rows; ball cards, number lotto and war mode change nothing until their features exist.
#include "handlers/MessageRoutines.h"

#include <cstdint>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "shell/MessageTable.h"
#include "windows/LBW_BackHandle.h"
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
  // The item-mall catalogue.
  if (code == 9 && second == 2) {
    OpenMallCatalogue(payload.substr(2));
    return;
  }
  // The timed effects, refusals, daily gift, numbered notices and the
  // other families are not read yet.
  WriteErrorLog("notice message: code " + std::to_string(code) +
                (second >= 0 ? "/" + std::to_string(second) : std::string()) + " not handled");
}
void HandleBallCardMessage(const std::string& /*payload*/) {}
void HandleNumberLottoMessage(const std::string& /*payload*/) {}
void HandleWarModeMessage(const std::string& /*payload*/) {}
