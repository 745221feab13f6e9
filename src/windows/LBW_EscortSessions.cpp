#include "windows/LBW_EscortSessions.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/LBW_PostOfficeHandle.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_TalkForm.h"
#include "world/EscortRoleQueries.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_Role.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;

void LBW_BodyGaurdHandle::RequestReceivable() {
  Calls.emplace_back("RequestReceivable");
  Mode = kReceive;
  if (MsgSender) MsgSender->SendAskReceivable();
}

bool LBW_BodyGaurdHandle::CarriesJobItem() {
  const TBagSlot* slot = Role ? FindCarriedJobItem(*Role) : nullptr;
  if (!slot) return false;
  JobItem = {slot->ItemId, slot->Extra, slot->Key};
  return true;
}

void LBW_BodyGaurdHandle::HandInJobItem() {
  Calls.emplace_back("HandInJobItem");
  if (CarriesJobItem()) {
    if (MsgSender) MsgSender->SendEscortDeliver(JobItem.ItemId, static_cast<uint16_t>(JobItem.Extra), JobItem.Key);
    return;
  }
  Notice("您的身上没有打工物品");
  FreeGlobal(&BodyGaurdHandle);
}

uint8_t LBW_BodyGaurdHandle::CombatExperienceAtLeast(int32_t threshold) {
  return Role ? ::CombatExperienceAtLeast(*Role, threshold) : 0;
}
uint8_t LBW_BodyGaurdHandle::FameAtLeast(int32_t threshold) { return Role ? ::FameAtLeast(*Role, threshold) : 0; }
uint8_t LBW_BodyGaurdHandle::WorldlyExperienceAtLeast(int32_t threshold) {
  return Role ? ::WorldlyExperienceAtLeast(*Role, threshold) : 0;
}

uint8_t LBW_BodyGaurdHandle::ValuableEscortState(int32_t mode) {
  if (mode == 0) return Role ? CarriedValuableEscortState(*Role) : 0;
  if (mode == 1 && MenuHandler) return EscortedCartState(dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject));
  return 0;
}

bool LBW_BodyGaurdHandle::CheckValuableEscort() const {
  if (!CombatExperienceAtLeast(100000)) {
    Notice("实战经验不足100000,无法运送贵重镖");
    return false;
  }
  if (!FameAtLeast(100)) {
    Notice("名声不足100,无法运送贵重镖");
    return false;
  }
  if (!WorldlyExperienceAtLeast(100)) {
    Notice("江湖历练不足100,无法运送贵重镖");
    return false;
  }
  if (ValuableEscortState(0) == 1) {
    Notice("目前没有贵重镖可供运送...");
    return false;
  }
  return true;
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
  h.HandInEscortJob.Set([] { EscortWhenAbsent(LBW_BodyGaurdHandle::kHandIn).HandInJobItem(); });
  h.AskValuableJobKind.Set([] {
    LBW_BodyGaurdHandle& escort =
        *CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", LBW_BodyGaurdHandle::kJobs);
    if (escort.CheckValuableEscort()) escort.AskValuableJobKind();
  });
  StageLifetime().Record("EscortSessionHooks", &EscortSessionHooks,
                         [](void* hooks) { static_cast<TEscortSessionHooks*>(hooks)->Clear(); });
}
