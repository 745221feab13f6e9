// Messages that are mostly handed on by their sub-code (the first payload
// byte, the whole payload passed on): opcode 50 to the activity message
// (12 and above) or the fight states (3..11 in a battle, 10 and 11 always),
// its challenges (0 and 2) asked here; opcode 169 to the contest events
// (handlers/contests/ContestEventMessages.h), the sign-up window and a refused
// sign-up shown here, and the thrown items (sub-code 211) to their icons.
#include "handlers/RoutedMessages.h"

#include "battle/model/TFal_GushItemMrg.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/FeatureMessages.h"
#include "handlers/MessageRoutines.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "ui/StageWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/contests/Tqo_JoinRaceForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/CarFree.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

constexpr uint8_t kFirstActivitySubCode = 12;
constexpr uint8_t kFirstFightStateSubCode = 3;
constexpr uint8_t kAlwaysFightStateSubCode = 10;
constexpr uint8_t kContestAccepted = 1;
constexpr uint8_t kContestRefused = 2;
constexpr uint8_t kChallenge = 0;
constexpr uint8_t kChallengeAgain = 2;
constexpr size_t kSignUpTextBytes = 10;
constexpr uint8_t kThrownItems = 211;
constexpr uint8_t kThrownByServer = 2;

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
  // A challenge from another player (sub-codes 0 and 2 ask; 1 and, outside
  // a battle, 3..9 ask nothing). The id is read only when its four bytes are
  // there: 3 or 4 bytes are a protocol error, 1 or 2 look up id 0.
  const int32_t challenger = p.Size() >= 3 ? p.Int32(1) : 0;
  if (challenger < 0) throw TProtocolError("negative challenger id");
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(challenger) : nullptr;
  if (!player || (sub != kChallenge && sub != kChallengeAgain)) return;
  const Tqo_Man* own = OwnMan();
  if (!own || !IsCarFree(*own) || !OKCancelForm) return;
  OKCancelForm->AskYesNo(challenger, PlayerName(*player) + "想向你挑战，接战否？",
                         [](bool ok, int32_t tag) {
                           if (CommandForm) CommandForm->ChallengeAnswer(ok, tag);
                         },
                         CommandForm);
}

void OnContest(const std::string& payload) {
  TPayloadReader p(payload);
  switch (p.Byte(0)) {
    case kContestAccepted: {
      // The account and password texts as far as they are present.
      const std::string account = payload.substr(1, kSignUpTextBytes);
      const std::string password = payload.size() > 1 + kSignUpTextBytes ? payload.substr(1 + kSignUpTextBytes, kSignUpTextBytes) : std::string();
      if (!JoinRaceForm) CreateGlobalWindow(JoinRaceForm, "JoinRaceForm", false);
      JoinRaceForm->ShowSignUp(account, password);
      break;
    }
    case kContestRefused:
      if (MessageForm) MessageForm->ShowMessage("报名失败！");
      break;
    case kThrownItems:
      TFal_GushItemMrg::Instance().AddFromMessage(kThrownByServer, p.Rest(1));
      break;
    default:
      OnContestEvent(payload);
      break;
  }
}
