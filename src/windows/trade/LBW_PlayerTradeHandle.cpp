#include "windows/trade/LBW_PlayerTradeHandle.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

LBW_PlayerTradeHandle* PlayerTradeHandle = nullptr;

namespace player_trade_handle {

using TSlots = std::array<TTradeSlot, LBW_PlayerTradeHandle::kSlots>;

TTradeSlot* FindSlot(TSlots& slots, uint16_t itemId, int16_t extra, uint8_t key) {
  for (TTradeSlot& s : slots)
    if (s.ItemId != 0 && s.ItemId == itemId && s.Extra == extra && s.Key == key) return &s;
  return nullptr;
}

TTradeSlot* FreeSlot(TSlots& slots) {
  for (TTradeSlot& s : slots)
    if (s.ItemId == 0) return &s;
  return nullptr;
}

std::string NameOf(int32_t id) {
  if (LBW_PlayerTradeHandle::IsGmId(id)) return "GM" + std::to_string(id);
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

}  // namespace player_trade_handle

LBW_PlayerTradeHandle::LBW_PlayerTradeHandle() {
  if (Role) OwnName = Role->Name();
  LBW_PlayerTradeItemForm* form = CreateGlobalWindow(PlayerTradeItemForm, "PlayerTradeItemForm", true);
  if (MenuHandler) {
    MenuHandler->SetFocus(form);
    MenuHandler->SetModal(true, form);
  }
}

LBW_PlayerTradeHandle::~LBW_PlayerTradeHandle() = default;

TTradeSlot* LBW_PlayerTradeHandle::Entry(bool own, int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return nullptr;
  return &(own ? OwnSlots : PartnerSlots)[static_cast<size_t>(column * kRows + row)];
}

void LBW_PlayerTradeHandle::SetPartners(int32_t firstId, int32_t secondId) {
  if (Role) OwnName = Role->Name();
  const std::string first = player_trade_handle::NameOf(firstId);
  const std::string second = player_trade_handle::NameOf(secondId);
  PartnerName = first != OwnName ? first : second;
}

void LBW_PlayerTradeHandle::AddOwnOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = player_trade_handle::FreeSlot(OwnSlots);
  if (!slot) return;
  // Only an item that really leaves the bags enters the offer: a report of
  // an item the bags no longer hold (a repeated report) would otherwise be
  // offered twice and come back twice.
  if (Role && !Role->RemoveItem(itemId, extra, Tqo_Role::kNormal, key)) {
    WriteLog("trade: the offered item " + std::to_string(itemId) + " is not in the bags");
    return;
  }
  *slot = {itemId, extra, key, Tqo_Role::kNormal};
  ++OwnCount;
}

void LBW_PlayerTradeHandle::AddPartnerOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = player_trade_handle::FreeSlot(PartnerSlots);
  if (!slot) return;
  *slot = {itemId, extra, key, Tqo_Role::kNormal};
  ++PartnerCount;
}

void LBW_PlayerTradeHandle::RemoveOwnOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = player_trade_handle::FindSlot(OwnSlots, itemId, extra, key);
  if (!slot) return;
  *slot = {};
  --OwnCount;
  if (Role) Role->AddItem(itemId, extra, Tqo_Role::kNormal, key);
}

void LBW_PlayerTradeHandle::RemovePartnerOffer(uint16_t itemId, int16_t extra, uint8_t key) {
  TTradeSlot* slot = player_trade_handle::FindSlot(PartnerSlots, itemId, extra, key);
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
    if (PlayerTradeHandle) PlayerTradeHandle->Close();
  }, nullptr);  // no owner: a cancel of the trade answers the open question no
}

void LBW_PlayerTradeHandle::Close() {
  ReturnOwnMoney();
  PartnerConfirmed = 0;
  ReturnOwnOffer();
  CloseTrade();  // frees this handle: nothing may follow
}

void CloseTrade() {
  if (PlayerTradeItemForm && MenuHandler) {
    if (MenuHandler->ModalWindow == PlayerTradeItemForm) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(PlayerTradeItemForm);
  }
  FreeGlobal(&PlayerTradeItemForm);
  FreeGlobal(&PlayerTradeHandle);
}
