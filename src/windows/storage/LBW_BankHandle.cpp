#include "windows/storage/LBW_BankHandle.h"

#include <cstdio>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

LBW_BankHandle* BankHandle = nullptr;

namespace bank_handle {

constexpr int32_t kDepositMoney = 0, kWithdrawMoney = 1, kRemittance = 2;
constexpr int32_t kTakeOutItems = 1;
constexpr uint16_t kPortableBank = 48012, kPortableBank2 = 48015;
constexpr int32_t kPortableBag = 3;
constexpr uint8_t kUseBag3Item = 3;

void HideTalk() {
  if (TalkForm) TalkForm->Hide();
}

uint32_t OwnMoney() { return Role ? static_cast<uint32_t>(Role->Money) : 0; }

void ModalAgain(Tqo_GrBasic* window) {
  if (window && MenuHandler) MenuHandler->SetModal(true, window);
}

// A window of the bank leaves the modal state and goes at the end of the frame.
template <typename T>
void Withdraw(T*& window) {
  if (!window) return;
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == window) MenuHandler->SetModal(false, nullptr);
    MenuHandler->HideLater(window);
  }
  FreeGlobalLater(window);
}

}  // namespace bank_handle

LBW_BankHandle::LBW_BankHandle() {
  ClickTimer.Mark();
  LBW_BankLeftPress = 0;
}

// --- Money -------------------------------------------------------------------------

bool LBW_BankHandle::ParseAmount(const std::string& text, uint32_t& amount) {
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFull) return false;
  amount = static_cast<uint32_t>(value);
  return true;
}

void LBW_BankHandle::AskDeposit() {
  bank_handle::HideTalk();
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入存款金额", [](bool ok, const std::string& text) {
    if (BankHandle) BankHandle->DepositEntered(ok, text);
  }, this);
}

void LBW_BankHandle::AskWithdrawal() {
  if (TextInputForm)
    TextInputForm->AskText("请输入金额 1.." + std::to_string(BankBalance), [](bool ok, const std::string& text) {
      if (BankHandle) BankHandle->WithdrawEntered(ok, text);
    }, this);
  bank_handle::HideTalk();
}

void LBW_BankHandle::DepositEntered(bool ok, const std::string& text) {
  if (!ok) return;
  uint32_t amount = 0;
  if (!ParseAmount(text, amount)) {
    WriteLog("bank deposit: \"" + text + "\" is no amount; nothing sent");
    return FreeBankHandle();
  }
  if (bank_handle::OwnMoney() < amount) {
    Notice("您的钱不够喔");
    return FreeBankHandle();
  }
  UseBankPortableItem();
  if (MsgSender) MsgSender->SendBankMoney(bank_handle::kDepositMoney, static_cast<int32_t>(amount));
}

void LBW_BankHandle::WithdrawEntered(bool ok, const std::string& text) {
  if (!ok) return;
  uint32_t amount = 0;
  if (!ParseAmount(text, amount)) {
    WriteLog("bank withdrawal: \"" + text + "\" is no amount; nothing sent");
    return FreeBankHandle();
  }
  if (BankBalance < amount) {
    Notice("您的存款不足");
    return FreeBankHandle();
  }
  UseBankPortableItem();
  if (MsgSender) MsgSender->SendBankMoney(bank_handle::kWithdrawMoney, static_cast<int32_t>(amount));
}

void LBW_BankHandle::AskRemittanceReceiver() {
  TDru_TextInputForm& ask =
      *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kFriends);
  ask.AskText("请输入对方姓名", [](bool ok, const std::string& name) {
    if (BankHandle) BankHandle->RemitNameEntered(ok, name);
  }, this);
}

void LBW_BankHandle::RemitNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  RemitReceiver = name;
  if (name.empty()) return Notice("姓名不可为空白");
  if (TextInputForm)
    TextInputForm->AskNumber("请输入汇款金额", 0, [](bool confirmed, int32_t amount) {
      if (BankHandle) BankHandle->RemitAmountEntered(confirmed, amount);
    }, this);
}

void LBW_BankHandle::RemitAmountEntered(bool ok, int32_t amount) {
  if (!ok) return;
  // A negative amount would travel as a huge unsigned one.
  if (amount < 0) {
    WriteLog("bank remittance: a negative amount " + std::to_string(amount) + "; nothing sent");
    return;
  }
  if (bank_handle::OwnMoney() < static_cast<uint32_t>(amount)) return Notice("您的钱不够喔");
  UseBankPortableItem();
  if (MsgSender) MsgSender->SendRemittance(bank_handle::kRemittance, amount, RemitReceiver);
}

// --- Items -------------------------------------------------------------------------

void LBW_BankHandle::OpenBankItemWindow() {
  if (!BankItemForm) CreateGlobalWindow(BankItemForm, "BankItemForm", false);
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(BankItemForm, true);
    MenuHandler->SetModal(true, BankItemForm);
  } else {
    BankItemForm->SetVisible(true);
  }
  bank_handle::HideTalk();
}

void LBW_BankHandle::ShowReceivedItems() {
  if (!BankReciveObjForm) CreateGlobalWindow(BankReciveObjForm, "BankReciveObjForm", false);
  LBW_BankListBox& list = *BankReciveObjForm->List;
  list.Clear();
  if (Units.empty()) return Notice("您没有任何物品");
  for (const TEntry& e : Items) list.AddLine(StoredItemLine(ItemRecord(e.ItemId).Name(), e.Count));
  bank_handle::HideTalk();
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(BankReciveObjForm, true);
    MenuHandler->SetModal(true, BankReciveObjForm);
  } else {
    BankReciveObjForm->SetVisible(true);
  }
}

void LBW_BankHandle::AskStoreItem(uint16_t itemId, uint16_t extra, uint8_t key) {
  const uint8_t transferClass = ItemRecord(itemId).TransferClass();
  if (IsItemUsableInSlot(0, itemId) || transferClass == 10 || transferClass == 11 ||
      !IsItemTransferable(itemId, 1)) {
    Notice("此物品不可储存");
    return ClearQueue();
  }
  OfferItem = itemId;
  OfferExtra = extra;
  OfferKey = key;
  // The fee question costs the portable bank no use: only the deposit does.
  if (MsgSender) MsgSender->SendBankStoreItem(itemId, extra, key);
}

void LBW_BankHandle::AddToQueue(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (QueueItems.empty()) {
    QueueItems.push_back(itemId);
    QueueExtras.push_back(extra);
    QueueKeys.push_back(key);
    return;
  }
  const ptrdiff_t at = key < QueueKeys.front() ? 0 : 1;
  QueueItems.insert(QueueItems.begin() + at, itemId);
  QueueExtras.insert(QueueExtras.begin() + at, extra);
  QueueKeys.insert(QueueKeys.begin() + at, key);
}

void LBW_BankHandle::ClearQueue() {
  QueueItems.clear();
  QueueExtras.clear();
  QueueKeys.clear();
}

const LBW_BankHandle::TEntry* LBW_BankHandle::EntryOfLine(int32_t line) const {
  if (line < 0 || static_cast<size_t>(line) >= Items.size() || static_cast<size_t>(line) >= kMaxEntries) return nullptr;
  const TEntry& e = Items[static_cast<size_t>(line)];
  return e.ItemId != 0 ? &e : nullptr;
}

void LBW_BankHandle::TakeOneItem(int32_t line) {
  const TEntry* e = EntryOfLine(line);
  if (!e) return;
  UseBankPortableItem();
  if (MsgSender) MsgSender->SendStorageItem(bank_handle::kTakeOutItems, e->ItemId, e->Extra, e->State, 1);
}

void LBW_BankHandle::ChooseTakeLine(int32_t line) {
  LBW_BankListBox* list = BankReciveObjForm ? BankReciveObjForm->List : nullptr;
  ChosenLine = line >= 0 ? line : (list ? list->LineCount() : static_cast<int32_t>(Items.size()));
  if (list) list->TooltipEnabled = false;
  if (TextInputForm)
    TextInputForm->AskNumber("请输入欲提领之数量", 0, [](bool ok, int32_t count) {
      if (BankHandle) BankHandle->TakeCountEntered(ok, count);
    }, this);
}

void LBW_BankHandle::TakeCountEntered(bool ok, int32_t count) {
  const TEntry* e = ok ? EntryOfLine(ChosenLine) : nullptr;
  if (e && (count < 1 || count > kMaxTakeCount)) {
    WriteLog("bank take-out: a count of " + std::to_string(count) + " outside 1..65535; nothing sent");
  } else if (e) {
    UseBankPortableItem();
    if (MsgSender) MsgSender->SendStorageItem(bank_handle::kTakeOutItems, e->ItemId, e->Extra, e->State, count);
  }
  if (BankReciveObjForm) {
    bank_handle::ModalAgain(BankReciveObjForm);
    BankReciveObjForm->List->TooltipEnabled = true;
  }
}

// --- Lifetime --------------------------------------------------------------------------

LBW_BankHandle& GetBankHandle() {
  if (!BankHandle) CreateGlobal(StageLifetime(), BankHandle, "BankHandle");
  return *BankHandle;
}

void FreeBankHandle() {
  if (!BankHandle) return;
  BankHandle->ClearQueue();
  FreeGlobal(&BankHandle);
  // The visit is over: a later visit at an NPC must not use the portable item.
  if (Tqo_Man* own = OwnMan()) own->PortableBankOpen = 0;
}

void CloseBank() {
  bank_handle::Withdraw(BankReciveObjForm);
  bank_handle::Withdraw(BankItemForm);
  FreeBankHandle();
  bank_handle::HideTalk();
}

// --- Portable mode -----------------------------------------------------------------------

bool HoldsPortableBankItem() {
  if (!Role) return false;
  const Tqo_Role::TBag& bag = Role->Bags[bank_handle::kPortableBag];
  for (const TBagSlot& s : bag.Slots)
    if (s.ItemId == bank_handle::kPortableBank || s.ItemId == bank_handle::kPortableBank2) return true;
  return false;
}

void UseBankPortableItem() {
  const Tqo_Man* own = OwnMan();
  if (!own || !own->PortableBankOpen || !Role) return;
  Role->UseBagItem(bank_handle::kUseBag3Item, own->PortableBankSlot, 0);
}

bool CheckPortableBank() {
  Tqo_Man* own = OwnMan();
  if (!own || !own->PortableBankOpen || HoldsPortableBankItem()) return false;
  own->PortableBankOpen = 0;
  Notice("方便袋随身钱庄已损坏");
  CloseBank();
  return true;
}
