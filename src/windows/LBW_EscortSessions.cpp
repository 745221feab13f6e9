#include "windows/LBW_EscortSessions.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_TalkForm.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;
LBW_PostOfficeHandle* PostOfficeHandle = nullptr;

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

void LBW_PostOfficeHandle::ShowJobs() {
  Calls.emplace_back("ShowJobs");
  if (JobItem.ItemId != 0) {
    if (NoteLog) NoteLog->AddSystemMessage("您的身上已经有打工物品", 0);
    return;
  }
  if (TalkForm) TalkForm->Hide();
  JobLines = JobLinesOf(Rewards);
  ShowServiceLines("驿站工作", JobLines);
}
