// Messages that are mostly handed on by their sub-code (the first payload
// byte, the whole payload passed on): opcode 50 to the activity message
// (12 and above) or the fight states (3..11 in a battle, 10 and 11 always),
// its challenge sub-codes checked here; opcode 169 to the contest messages,
// a refused sign-up shown here.
// Least version: no challenge question and no contest sign-up window until those features exist.
#include "handlers/RoutedMessages.h"

#include "battle/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/MessageRoutines.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "windows/Tqo_MessageForm.h"

namespace {

constexpr uint8_t kFirstActivitySubCode = 12;
constexpr uint8_t kFirstFightStateSubCode = 3;
constexpr uint8_t kAlwaysFightStateSubCode = 10;
constexpr uint8_t kContestAccepted = 1;
constexpr uint8_t kContestRefused = 2;

}  // namespace

void RegisterRoutedMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(50, kWorld, OnChallengeMessage, "OnChallengeMessage");
  table.Add(169, kWorld, OnContest, "OnContest");
}

void OnChallengeMessage(const std::string& payload) {
  TPayloadReader p(payload);
  uint8_t sub = p.Byte(0);
  if (sub >= kFirstActivitySubCode) {
    HandleActivityMessage(payload);
    return;
  }
  bool inBattle = VH_Fight != nullptr;
  if (sub >= kAlwaysFightStateSubCode || (sub >= kFirstFightStateSubCode && inBattle)) {
    OnFightStateMessage(payload);
    return;
  }
  // A challenge from another player (sub-codes 0..2; 3..9 outside a battle
  // ask nothing). The challenger is checked here; nothing asks the player
  // yet.
  int32_t challenger = p.Size() >= 3 ? p.Int32(1) : 0;
  if (challenger < 0) throw TProtocolError("negative challenger id");
}

void OnContest(const std::string& payload) {
  switch (TPayloadReader(payload).Byte(0)) {
    case kContestAccepted:
      break;  // nothing shows the sign-up yet
    case kContestRefused:
      if (MessageForm) MessageForm->ShowMessage("报名失败！");
      break;
    default:
      OnContestMessage(payload);
      break;
  }
}
