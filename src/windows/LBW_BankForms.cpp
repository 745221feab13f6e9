#include "windows/LBW_BankForms.h"

#include <cstdio>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_TalkForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

LBW_BankReciveObjForm* BankReciveObjForm = nullptr;
LBW_BankItemForm* BankItemForm = nullptr;
uint32_t BankBalance = 0;
uint32_t StorageFee = 0;
std::string StorageItemName;
uint8_t StrongBoxStoring = 0;
int32_t StorageAvailable = 0;

void LBW_BankHandle::AskWithdrawal() {
  Calls.emplace_back("AskWithdrawal");
  if (TalkForm) TalkForm->Hide();
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入金额 1.." + std::to_string(BankBalance), [](bool ok, const std::string& text) {
    if (!ok || text.empty() || !MsgSender) return;
    char* end = nullptr;
    const long amount = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || amount <= 0 || static_cast<uint64_t>(amount) > BankBalance) return;
    MsgSender->SendBankMoney(1, static_cast<int32_t>(amount));
  }, this);
}

void LBW_BankHandle::ClearQueue() {
  QueueItems.clear();
  QueueExtras.clear();
  QueueKeys.clear();
}

void LBW_BankHandle::ShowReceivedItems() {
  if (!BankReciveObjForm) CreateGlobalWindow(BankReciveObjForm, "BankReciveObjForm", false);
  BankReciveObjForm->ListLines.clear();
  if (Units.empty()) {
    Notice("您没有任何物品");
    return;
  }
  for (const TEntry& e : Items) {
    char name[64];
    std::snprintf(name, sizeof name, "%-15s", ItemRecord(e.ItemId).Name().c_str());
    BankReciveObjForm->ListLines.push_back(std::string(name) + " X " + std::to_string(e.Count));
  }
  if (TalkForm) TalkForm->Hide();
  BankReciveObjForm->ShowWith("ShowReceivedItems");
  if (MenuHandler) MenuHandler->SetModal(true, BankReciveObjForm);
  ShowServiceLines("钱庄", BankReciveObjForm->ListLines);
}

void LBW_BankItemForm::ConfirmStore(bool ok, int32_t units) {
  if (BankItemForm && MenuHandler) MenuHandler->SetModal(true, BankItemForm);
  LBW_BankHandle* bank = BankHandle;
  if (!bank) return;
  if (ok && Role && units >= 0 &&
      static_cast<uint64_t>(Role->Money) >= static_cast<uint64_t>(units) * StorageFee) {
    const size_t n = bank->QueueItems.size();
    size_t i = 0;
    while (i < n) {
      size_t j = i + 1;
      while (j < n && bank->QueueItems[j] == bank->QueueItems[i] && bank->QueueKeys[j] == bank->QueueKeys[i]) ++j;
      if (MsgSender)
        MsgSender->SendStorageItem(0, bank->QueueItems[i], bank->QueueExtras[i], bank->QueueKeys[i],
                                   static_cast<int32_t>(j - i));
      i = j;
    }
  } else if (ok) {
    Notice("您的钱不够喔");
  }
  bank->ClearQueue();
}

void FreeBankHandle() {
  if (BankHandle) BankHandle->ClearQueue();
  FreeGlobal(&BankHandle);
}
