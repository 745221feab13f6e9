#include "windows/Tqo_CommandForm.h"

#include "net/Tqo_Commute.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"

Tqo_CommandForm* CommandForm = nullptr;

void Tqo_CommandForm::QuitAfterRoleDeleted() {
  if (Commute) Commute->Disconnect();
  if (StageCtrl) StageCtrl->QuitGame();
}

void Tqo_CommandForm::SparWaitAnswer(bool ok, int32_t tag) {
  constexpr int32_t kSingleWithdrawn = 22;
  constexpr int32_t kTeamWithdrawn = 25;
  if (ok || !MsgSender) return;
  if (tag == 0) MsgSender->SendFamily9B(kSingleWithdrawn, std::string());
  else if (tag == 1) MsgSender->SendFamily9B(kTeamWithdrawn, std::string());
}
