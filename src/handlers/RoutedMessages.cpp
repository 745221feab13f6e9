// Messages that are mostly handed on: opcode 50 (challenges, fight states
// and the activity message), 169 (contests), 49 (the scene change is
// complete; it also answers a server transfer) and 142 (the server asks for
// the data-file checksums).
#include "battle/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/ChecksumReport.h"
#include "handlers/MessageRoutines.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/Tqo_MessageForm.h"

namespace {

constexpr uint8_t kFirstActivitySubCode = 12;
constexpr uint8_t kFirstFightStateSubCode = 3;
constexpr uint8_t kAlwaysFightStateSubCode = 10;
constexpr uint8_t kContestAccepted = 1;
constexpr uint8_t kContestRefused = 2;

}  // namespace

void Tqo_StageCtrl::OnChallengeMessage(const std::string& payload) {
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
  // ask nothing). The challenger is checked here; the question to the
  // player belongs to the players' feature, which is not built yet.
  int32_t challenger = p.Size() >= 3 ? p.Int32(1) : 0;
  if (challenger < 0) throw TProtocolError("negative challenger id");
}

void Tqo_StageCtrl::OnContest(const std::string& payload) {
  switch (TPayloadReader(payload).Byte(0)) {
    case kContestAccepted:
      break;  // the sign-up window belongs to the contest feature
    case kContestRefused:
      if (MessageForm) MessageForm->ShowMessage("报名失败！");
      break;
    default:
      OnContestMessage(payload);
      break;
  }
}

void Tqo_StageCtrl::OnSceneReady() {
  if (Commute && Commute->UseAlternate) {
    // The transfer server has answered.
    Commute->AlternateAnswered = true;
    TransferPending = false;
  }
}

void Tqo_StageCtrl::OnChecksumRequest(const std::string& payload) {
  ReportDataChecksums(TPayloadReader(payload).Byte(0));
}
