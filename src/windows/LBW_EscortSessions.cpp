#include "windows/LBW_EscortSessions.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "session/TNoteLog.h"
#include "windows/LBW_PostOfficeHandle.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_TalkForm.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;

void LBW_BodyGaurdHandle::RequestReceivable() {
  Calls.emplace_back("RequestReceivable");
  Mode = kReceive;
  if (MsgSender) MsgSender->SendAskReceivable();
}

LBW_BodyGaurdReciveObjForm* BodyGaurdReciveObjForm = nullptr;

std::string JobRewardLine(int32_t reward) {
  return std::string("报酬") + (reward < 1001 ? " " : "") + std::to_string(reward) + " " + "元的工作";
}

namespace {

std::vector<std::string> JobLinesOf(const std::vector<int32_t>& rewards) {
  std::vector<std::string> lines;
  for (int32_t r : rewards) lines.push_back(JobRewardLine(r));
  return lines;
}

}  // namespace

void LBW_BodyGaurdHandle::ShowJobs() {
  Calls.emplace_back("ShowJobs");
  if (TalkForm) TalkForm->Hide();
  JobLines = JobLinesOf(Rewards);
  ShowServiceLines("镖局工作", JobLines);
}

namespace {

// The escort session, made with `mode` when there is none.
LBW_BodyGaurdHandle& EscortWhenAbsent(uint8_t mode) {
  if (!BodyGaurdHandle) CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", mode);
  return *BodyGaurdHandle;
}

}  // namespace

void InstallEscortSessionHooks() {
  FreeGlobal(&EscortSessionHooks);
  TEscortSessionHooks& h = EscortSessionHooks;
  h.StartPostOffice.Set([] { PostOfficeWhenAbsent(); });
  h.HandInPostJob.Set([] { PostOfficeWhenAbsent().HandInJobItem(); });
  h.OpenConsignWindow.Set([] { EscortWhenAbsent(LBW_BodyGaurdHandle::kConsign).OpenConsignWindow(); });
  h.RequestReceivable.Set([] { EscortWhenAbsent(LBW_BodyGaurdHandle::kReceive).RequestReceivable(); });
  h.AskJobKind.Set([] { EscortWhenAbsent(LBW_BodyGaurdHandle::kJobs).AskJobKind(); });
  h.HandInEscortJob.Set([] { EscortWhenAbsent(LBW_BodyGaurdHandle::kHandIn).HandInJob(); });
  h.AskValuableJobKind.Set([] {
    LBW_BodyGaurdHandle& escort =
        *CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", LBW_BodyGaurdHandle::kJobs);
    if (escort.CanCarryValuables()) escort.AskValuableJobKind();
  });
  StageLifetime().Record("EscortSessionHooks", &EscortSessionHooks,
                         [](void* hooks) { static_cast<TEscortSessionHooks*>(hooks)->Clear(); });
}
