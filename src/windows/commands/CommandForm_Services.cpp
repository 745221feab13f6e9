// The command panel's answer to the NPC services' question about recording
// a martial art: yes asks the server to record it ([98 05]).
#include "requests/Tqo_MsgSender.h"
#include "windows/commands/Tqo_CommandForm.h"

namespace {
constexpr int32_t kRecordSkill = 5;
}  // namespace

void Tqo_CommandForm::OnRecordSkillConfirm(bool ok, int32_t /*tag*/) {
  if (ok && MsgSender) MsgSender->SendFamily98(kRecordSkill, std::string());
}
