#include "windows/LBW_PlayerTradeHandle.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/ServiceLines.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

LBW_PlayerTradeHandle* PlayerTradeHandle = nullptr;
LBW_PlayerTradeItemForm* PlayerTradeItemForm = nullptr;

namespace {

TTradeSlot* FindSlot(std::array<TTradeSlot, LBW_PlayerTradeHandle::kSlots>& slots, uint16_t itemId, int16_t extra,
                     uint8_t key) {
  for (TTradeSlot& s : slots)
    if (s.ItemId != 0 && s.ItemId == itemId && s.Extra == extra && s.Key == key) return &s;
  return nullptr;
}

TTradeSlot* FreeSlot(std::array<TTradeSlot, LBW_PlayerTradeHandle::kSlots>& slots) {
  for (TTradeSlot& s : slots)
    if (s.ItemId == 0) return &s;
  return nullptr;
}

std::string NameOf(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

}  // namespace

LBW_PlayerTradeHandle::LBW_PlayerTradeHandle() {
  if (Role) {
    MoneyAtStart = Role->Money;
    OwnName = Role->Name();
  }
  LBW_PlayerTradeItemForm* form = CreateGlobalWindow(PlayerTradeItemForm, "PlayerTradeItemForm", true);
  if (MenuHandler) MenuHandler->SetModal(true, form);
}

LBW_PlayerTradeHandle::~LBW_PlayerTradeHandle() = default;

void LBW_PlayerTradeHandle::SetPartners(int32_t firstId, int32_t secondId) {
  const std::string first = NameOf(firstId);
  const std::string second = NameOf(secondId);
  PartnerName = first != OwnName ? first : second;
  if (PlayerTradeItemForm) PlayerTradeItemForm->Refresh();
}

void LBW_PlayerTradeHandle::AddOwnOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = FreeSlot(OwnSlots);
  if (!slot) return;
  if (Role) Role->RemoveItem(itemId, extra, Tqo_Role::kNormal, key);
  *slot = {itemId, extra, key, Tqo_Role::kNormal};
  ++OwnCount;
}

void LBW_PlayerTradeHandle::AddPartnerOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = FreeSlot(PartnerSlots);
  if (!slot) return;
  *slot = {itemId, extra, key, Tqo_Role::kNormal};
  ++PartnerCount;
}

void LBW_PlayerTradeHandle::RemoveOwnOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = FindSlot(OwnSlots, itemId, extra, key);
  if (!slot) return;
  *slot = {};
  --OwnCount;
  if (Role) Role->AddItem(itemId, extra, Tqo_Role::kNormal, key);
}

void LBW_PlayerTradeHandle::RemovePartnerOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = FindSlot(PartnerSlots, itemId, extra, key);
  if (!slot) return;
  *slot = {};
  --PartnerCount;
}

void LBW_PlayerTradeHandle::ReturnOwnOffer() {
  for (TTradeSlot& s : OwnSlots) {
    if (s.ItemId == 0) continue;
    if (Role) Role->AddItem(s.ItemId, s.Extra, s.State, s.Key);
    s = {};
  }
  OwnCount = 0;
}

void LBW_PlayerTradeHandle::ReturnOwnMoney() {
  if (Role) Role->Money += OwnOfferMoney;
  OwnOfferMoney = 0;
}

void LBW_PlayerTradeHandle::TakePartnerOffer() {
  if (Role) Role->Money += PartnerOfferMoney;
  PartnerOfferMoney = 0;
  for (TTradeSlot& s : PartnerSlots) {
    if (s.ItemId == 0) continue;
    if (Role) Role->AddItem(s.ItemId, s.Extra, s.State, s.Key);
    s = {};
  }
  PartnerCount = 0;
}

void LBW_PlayerTradeHandle::AskConfirm() {
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(kConfirmTag, "你确认要完成此交易吗？", [](bool ok, int32_t) {
    if (ok) {
      if (MsgSender) MsgSender->SendTradeButton(3);
      if (MenuHandler && PlayerTradeItemForm) MenuHandler->SetModal(true, PlayerTradeItemForm);
      return;
    }
    if (MsgSender) MsgSender->SendTradeButton(4);
    if (!PlayerTradeHandle) return;
    PlayerTradeHandle->ReturnOwnMoney();
    PlayerTradeHandle->PartnerConfirmed = 0;
    PlayerTradeHandle->ReturnOwnOffer();
    CloseTrade();
  }, nullptr);  // no owner: a cancel of the trade answers the open question no
}

void LBW_PlayerTradeHandle::EnterMoney() {
  ReturnOwnMoney();
  if (!TextInputForm) return;
  TextInputForm->AskNumber("请输入金额", 0, [](bool ok, int32_t amount) {
    LBW_PlayerTradeHandle* trade = PlayerTradeHandle;
    if (!trade) return;
    if (!ok) {
      trade->OwnOfferMoney = 0;
      if (MsgSender) MsgSender->SendTradeMoney(0);
    } else {
      if (amount < 0) amount = 0;
      if (Role && static_cast<uint32_t>(amount) <= Role->Money) {
        trade->OwnOfferMoney = static_cast<uint32_t>(amount);
        if (MsgSender) MsgSender->SendTradeMoney(amount);
      }
    }
    if (PlayerTradeItemForm) PlayerTradeItemForm->Refresh();
  }, this);
}

std::vector<std::string> LBW_PlayerTradeHandle::StateLines() const {
  std::vector<std::string> lines;
  lines.push_back("对方: " + PartnerName + (PartnerConfirmed ? " (已确认)" : ""));
  lines.push_back("对方金钱: " + std::to_string(PartnerOfferMoney));
  for (const TTradeSlot& s : PartnerSlots)
    if (s.ItemId != 0) lines.push_back("  " + ItemRecord(s.ItemId).Name());
  lines.push_back("我的金钱: " + std::to_string(OwnOfferMoney));
  for (const TTradeSlot& s : OwnSlots)
    if (s.ItemId != 0) lines.push_back("  " + ItemRecord(s.ItemId).Name());
  if (!Status.empty()) lines.push_back(Status);
  return lines;
}

void LBW_PlayerTradeItemForm::Refresh() {
  Record("Refresh");
  if (PlayerTradeHandle) ShowServiceLines("安全交易", PlayerTradeHandle->StateLines());
}

void CloseTrade() {
  FreeGlobal(&PlayerTradeHandle);
  FreeGlobal(&PlayerTradeItemForm);
}
