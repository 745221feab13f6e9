#include "windows/services/LBW_EscortSessions.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_BodyGaurdListCanSendForm.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;

namespace escort_sessions {

void HideTalk() {
  if (TalkForm) TalkForm->Hide();
}

void AllowInventoryKey() {
  if (CommandPanelState) CommandPanelState->WaitingFlag = 1;
}

// Closing an escort window: modal state cleared, removed, freed (later:
// the window may be running its own handler), global cleared.
template <typename T>
void CloseEscortWindow(T*& window) {
  if (!window) return;
  WithdrawWindow(window);
  FreeGlobalLater(window);
}

void CloseEveryEscortWindow() {
  CloseEscortWindow(BodyGaurdItemForm);
  CloseEscortWindow(BodyGaurdReciveObjForm);
  CloseEscortWindow(BodyGaurdListCanSendForm);
}

void ShowModal(Tqo_GrBasic* window) {
  if (!MenuHandler) return window->SetVisible(true);
  if (!MenuHandler->HasWindow(window)) MenuHandler->AddWindow(window);
  MenuHandler->SetWindowVisible(window, true);
  MenuHandler->SetModal(true, window);
}

// The NPC dialogue of the agency: speaker, portrait, choices and text.
void AskAgency(const std::vector<std::string>& choices, const std::string& text,
               Tqo_TalkForm::TChoiceHandler handler) {
  if (!TalkForm) return;
  TalkForm->Clear();
  TalkForm->SetSpeakerName("镖局老板");
  TalkForm->SetPortrait(LBW_BodyGaurdHandle::kPortrait);
  TalkForm->SetChoices(static_cast<int32_t>(choices.size()), choices);
  TalkForm->SetText(text);
  TalkForm->ShowWithCallback(std::move(handler), nullptr);
}

constexpr const char* kJobQuestion = "请问您要从事甚么类型的工作";
constexpr const char* kJobItemCarried = "您的身上已经有打工物品";

}  // namespace escort_sessions

std::string JobRewardLine(int32_t reward) {
  return std::string("报酬") + (reward <= 1000 ? " " : "") + std::to_string(reward) + " " + "元的工作";
}

void LBW_BodyGaurdHandle::Create(uint8_t mode) {
  JobKind = 0;
  ReceiveState = -1;
  Mode = mode;
  Picks.Clear();
  ClickKind = kLeftClick;
}

// --- Consigning ----------------------------------------------------------------------

void LBW_BodyGaurdHandle::OpenConsignWindow() {
  Picks.Clear();
  CreateGlobalWindow(BodyGaurdItemForm, "BodyGaurdItemForm", false);
  escort_sessions::ShowModal(BodyGaurdItemForm);
  BodyGaurdItemForm->UpdateScrollRanges();
}

void LBW_BodyGaurdHandle::PickItem(int32_t bag, uint16_t itemId, uint8_t key, uint16_t extra) {
  const std::string name = ItemRecord(itemId).Name();
  if (!IsItemTransferable(itemId, 0)) return Notice("此物品不可托送");
  PickedItem = {itemId, static_cast<int16_t>(extra), key};
  if (IsItemActivated(itemId, extra, key)) return;
  if (ClickKind == kLeftClick) {
    // A pick starts anew: what an earlier pick left must not go out with it.
    Picks.Clear();
    PickCount = 1;
    Picks.Append(itemId, extra, key);
    return ConfirmFee(itemId);
  }
  Picks.Clear();
  PickCount = CollectSameItems(bag, itemId, extra);
  if (!TextInputForm) return;
  TextInputForm->AskNumber("请输入要托" + name + "的数量" + "1-" + std::to_string(PickCount), PickCount,
                           [](bool ok, int32_t number) {
                             if (BodyGaurdHandle) BodyGaurdHandle->OnQuantityEntered(ok, number);
                           }, this);
}

uint8_t LBW_BodyGaurdHandle::CollectSameItems(int32_t bag, uint16_t itemId, uint16_t extra) {
  return Role ? ::CollectSameItems(*Role, bag, itemId, extra, Picks) : 0;
}

void LBW_BodyGaurdHandle::OnQuantityEntered(bool ok, int32_t number) {
  if (BodyGaurdItemForm && MenuHandler) MenuHandler->SetModal(true, BodyGaurdItemForm);
  if (!ok || number <= 0) return Picks.Clear();
  if (number < PickCount) PickCount = static_cast<uint8_t>(number);
  ConfirmFee(PickedItem.ItemId);
}

void LBW_BodyGaurdHandle::ConfirmFee(uint16_t itemId) {
  const int64_t fee = EscortFeePerItem(ItemRecord(itemId).Price());
  const int64_t money = Role ? static_cast<uint32_t>(Role->Money) : 0;
  if (money < fee) return Notice("您的钱不够喔");
  escort_sessions::CloseEscortWindow(BodyGaurdItemForm);
  escort_sessions::AskAgency({"是", "否"},
                             std::string("总共要") + std::to_string(fee * PickCount) + "元" + "请问您愿意托镖吗?",
                             [](void*, int32_t choice) {
                               if (BodyGaurdHandle) BodyGaurdHandle->OnFeeAnswer(choice);
                             });
}

void LBW_BodyGaurdHandle::OnFeeAnswer(int32_t choice) {
  if (choice != 0) {
    escort_sessions::AllowInventoryKey();
    escort_sessions::HideTalk();
    FreeGlobal(&BodyGaurdHandle);
    return;
  }
  if (!Dru_TextInputForm) {
    TDru_TextInputForm& ask =
        *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kFriends);
    ask.AskText("请输入对方姓名", [](bool ok, const std::string& name) {
      if (BodyGaurdHandle) BodyGaurdHandle->OnReceiverEntered(ok, name);
    }, this);
  }
  escort_sessions::HideTalk();
}

void LBW_BodyGaurdHandle::OnReceiverEntered(bool ok, const std::string& name) {
  escort_sessions::AllowInventoryKey();
  if (!ok) {
    FreeGlobal(&BodyGaurdHandle);
    return;
  }
  SendConsignment(name);
}

void LBW_BodyGaurdHandle::SendConsignment(const std::string& name) {
  if (name.empty()) {
    Notice("姓名不可为空白");
    FreeGlobal(&BodyGaurdHandle);
    return;
  }
  if (Picks.Size() == 0) {
    FreeGlobal(&BodyGaurdHandle);
    return;
  }
  if (TalkForm && TalkForm->Visible) escort_sessions::HideTalk();
  for (const TConsignRun& run : ConsignRuns(Picks, PickCount))
    if (MsgSender) MsgSender->SendConsignItem(name, run.ItemId, run.Extra, run.Key, run.Count);
  Finish();
}

// --- Collecting ----------------------------------------------------------------------

void LBW_BodyGaurdHandle::RequestReceivable() {
  if (MsgSender) MsgSender->SendAskReceivable();
  Mode = kReceive;
}

// --- Jobs ----------------------------------------------------------------------------

void LBW_BodyGaurdHandle::ShowJobMenu() {
  if (CarriesJobItem()) {
    Notice(escort_sessions::kJobItemCarried);
    return Finish();
  }
  escort_sessions::AskAgency({"镖局包裹", "镖局镖车", "镖局护卫", "取消"}, escort_sessions::kJobQuestion,
                             [](void*, int32_t choice) {
                               if (BodyGaurdHandle) BodyGaurdHandle->OnJobMenuChoice(choice);
                             });
}

void LBW_BodyGaurdHandle::ShowValuableJobMenu() {
  if (CarriesJobItem()) return Notice(escort_sessions::kJobItemCarried);
  escort_sessions::AskAgency({"镖局镖车", "镖局护卫", "取消"}, escort_sessions::kJobQuestion,
                             [](void*, int32_t choice) {
                               if (BodyGaurdHandle) BodyGaurdHandle->OnValuableJobMenuChoice(choice);
                             });
}

void LBW_BodyGaurdHandle::OnJobMenuChoice(int32_t choice) {
  switch (choice) {
    case 0: return RequestJobs(kParcel);
    case 1: return RequestJobs(kCart);
    case 2: return RequestJobs(kGuard);
    default: return;
  }
}

void LBW_BodyGaurdHandle::OnValuableJobMenuChoice(int32_t choice) {
  switch (choice) {
    case 0: return RequestJobs(kValuableCart);
    case 1: return RequestJobs(kValuableGuard);
    case 2: FreeGlobal(&BodyGaurdHandle); return;
    default: return;
  }
}

void LBW_BodyGaurdHandle::RequestJobs(uint8_t kind) {
  JobKind = kind;
  if (MsgSender) MsgSender->SendEscortMode(kind);
}

void LBW_BodyGaurdHandle::ShowJobList() {
  CreateGlobalWindow(BodyGaurdListCanSendForm, "BodyGaurdListCanSendForm", false);
  LBW_BodyGaurdListBox& list = *BodyGaurdListCanSendForm->List;
  list.Clear();
  escort_sessions::HideTalk();
  escort_sessions::ShowModal(BodyGaurdListCanSendForm);
  for (int32_t pay : Jobs) list.AddLine(JobRewardLine(pay));
}

void AcceptSelectedJob(int32_t line) {
  LBW_BodyGaurdHandle* h = BodyGaurdHandle;
  if (line < 0 || !h || static_cast<size_t>(line) >= h->Jobs.size()) return;
  const int32_t pay = h->Jobs[static_cast<size_t>(line)];
  if (pay == 0) return;
  if (MsgSender) MsgSender->SendAcceptJob(h->JobKind, pay);
  h->Finish();
}

// --- Hand-in and the role tests ------------------------------------------------------

bool LBW_BodyGaurdHandle::CarriesJobItem() {
  const TBagSlot* slot = Role ? FindCarriedJobItem(*Role) : nullptr;
  if (!slot) return false;
  JobItem = {slot->ItemId, slot->Extra, slot->Key};
  return true;
}

void LBW_BodyGaurdHandle::HandInJobItem() {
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

// --- Finishing -----------------------------------------------------------------------

void LBW_BodyGaurdHandle::Finish() {
  if (BodyGaurdReciveObjForm) BodyGaurdReciveObjForm->SetMultiSelect(false);
  if (Mode == kConsign) Picks.Clear();
  escort_sessions::CloseEveryEscortWindow();
  const bool ends = Mode >= kConsign && Mode <= kJobs;
  escort_sessions::AllowInventoryKey();
  if (ends && BodyGaurdHandle == this) FreeGlobal(&BodyGaurdHandle);
}

void FinishEscort() {
  if (BodyGaurdHandle) return BodyGaurdHandle->Finish();
  if (BodyGaurdReciveObjForm) BodyGaurdReciveObjForm->SetMultiSelect(false);
  escort_sessions::CloseEveryEscortWindow();
  escort_sessions::AllowInventoryKey();
}

LBW_BodyGaurdHandle& EscortHandleFor(uint8_t mode) {
  if (!BodyGaurdHandle) CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", mode);
  return *BodyGaurdHandle;
}

void InstallEscortSessionHooks() {
  FreeGlobal(&EscortSessionHooks);
  TEscortSessionHooks& h = EscortSessionHooks;
  h.StartPostOffice.Set([] { PostOfficeWhenAbsent(); });
  h.HandInPostJob.Set([] { PostOfficeWhenAbsent().HandInJobItem(); });
  h.OpenConsignWindow.Set([] { EscortHandleFor(LBW_BodyGaurdHandle::kConsign).OpenConsignWindow(); });
  h.RequestReceivable.Set([] { EscortHandleFor(LBW_BodyGaurdHandle::kReceive).RequestReceivable(); });
  h.AskJobKind.Set([] { EscortHandleFor(LBW_BodyGaurdHandle::kJobs).ShowJobMenu(); });
  h.HandInEscortJob.Set([] { EscortHandleFor(LBW_BodyGaurdHandle::kHandIn).HandInJobItem(); });
  h.AskValuableJobKind.Set([] {
    LBW_BodyGaurdHandle& escort =
        *CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", LBW_BodyGaurdHandle::kJobs);
    if (escort.CheckValuableEscort()) escort.ShowValuableJobMenu();
  });
  StageLifetime().Record("EscortSessionHooks", &EscortSessionHooks,
                         [](void* hooks) { static_cast<TEscortSessionHooks*>(hooks)->Clear(); });
}
