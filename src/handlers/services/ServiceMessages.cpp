// The player services' handlers: shop, safe trade, bank, auction, mail and
// the delivery jobs.
#include "handlers/services/ServiceMessages.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/BankCollation.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/services/ServiceWindows.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/items/InventoryWindowHooks.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/trade/TZil_Store.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

uint8_t AuctionFightFlag = 0;

namespace {

constexpr int kSafeTradeSwitch = Tqo_GameSet::kSafeTradeSwitch;

void BankLine(const std::string& text, int kind = 10) {
  if (NoteLog) NoteLog->AddChatLine(text, kind, false, -1);
}

void ServiceMessagesHideTalk() {
  if (TalkForm) TalkForm->Hide();
}

int32_t ServiceMessagesOwnId() { return Session ? Session->OwnId : 0; }

std::string ServiceMessagesItemName(uint16_t id) { return ItemRecord(id).Name(); }

std::string ServiceMessagesKnownName(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

bool ServiceMessagesKnown(int32_t id) { return PlayerManager && PlayerManager->IndexOfId(id) >= 0; }

// A 32-bit field that holds an unsigned quantity: a negative value ends
// the message.
uint32_t Quantity(const TPayloadReader& r, size_t offset, const char* what) {
  const int32_t v = r.Int32(offset);
  if (v < 0) throw TProtocolError(std::string(what) + ": a negative value");
  return static_cast<uint32_t>(v);
}

uint8_t DefaultKey(uint16_t item) { return ItemRecord(item).MaxDurability(); }

Tqo_BirdButton* Bird() { return ControlForm ? ControlForm->MailBird : nullptr; }

// --- Trade -------------------------------------------------------------------------

bool SafeTradeOn() { return GameSet && GameSet->Option(kSafeTradeSwitch) != 0; }

// The switch is on and none of the four windows that keep the player busy exists.
bool TradeGuard() {
  return SafeTradeOn() && !Dru_StudyWugon && !Dru_DrillWugon && !Zil_Store_Form && !Zil_ComChooseForm2;
}

// The bags changed under the trade window: its scroll ranges follow.
void RefreshTrade() {
  if (PlayerTradeItemForm) PlayerTradeItemForm->UpdateScrollRange();
}

// --- Auction -----------------------------------------------------------------------

void ReleaseUnits(uint16_t item, uint16_t extra, uint8_t key, int32_t count) {
  for (int32_t n = 0; n < count; ++n) ReleaseAuctionHold(item, extra, key);
}

void RemoveHeldUnits(uint16_t item, uint16_t extra, uint8_t key, int32_t count) {
  if (!Role) return;
  for (int32_t n = 0; n < count; ++n) Role->RemoveItem(item, static_cast<int16_t>(extra), Tqo_Role::kAuction, key);
}

void AuctionFightEnds() {
  if (!AuctionFightFlag) return;
  AuctionFightFlag = 0;
  // The hall's windows go with the handle: none may stay open (and modal)
  // without it.
  if (SellsMainForm) SellsMainForm->Close();
  else FreeGlobal(&SellsHandle);
}

// --- Jobs --------------------------------------------------------------------------

// A consignor's name for the list: its first 10 bytes and ".." when it is
// 11 bytes or longer, never cutting a double-byte character in two.
std::string ShortName(const std::string& name) {
  if (name.size() < 11) return name;
  return CutText(name, 10) + "..";
}

std::string SignedText(int64_t v) { return std::to_string(v); }

}  // namespace

// =====================================================================================
// NPC shop
// =====================================================================================

void OnShopOpen(const std::string& payload) {
  struct TPrice {
    uint16_t Item;
    uint16_t Extra;
    uint8_t Key;
    int32_t Price;
  };
  const TPayloadReader r(payload);
  std::vector<TPrice> prices;
  r.ForEachRecord(0, 9, [&](const TPayloadReader& e) { prices.push_back({e.Word(0), e.Word(2), e.Byte(4), e.Int32(5)}); });
  if (Role) {
    Role->ClearBagMarks();
    for (const TPrice& p : prices) Role->SetItemValue(p.Item, static_cast<int16_t>(p.Extra), p.Price, p.Key);
  }
  if (!Zil_Store_Form) TZil_Store_Form::Create();
  if (MsgSender) MsgSender->SendStateValue(5, 2);
  if (Zil_Store) Zil_Store->PricesCurrent = 1;
}

void OnShopPrices(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t code = r.Byte(0);
  if (code == 1) return Notice("物价更改中,无法交易");
  if (code == 2) return Notice("善恶度不符,无法交易");
  std::vector<TStoreGoods> list;
  r.ForEachRecord(1, 8, [&](const TPayloadReader& e) {
    list.push_back({e.Word(0), static_cast<int16_t>(e.Word(2)), 0, e.Int32(4)});
  });
  if (!Zil_Store) return;
  for (const TStoreGoods& g : list) Zil_Store->AddGoods(g.ItemId, g.Extra, g.Price, 0);
  // Goods that arrive while the window is open scroll with it.
  if (Zil_Store_Form) Zil_Store_Form->RecountGoodsRows();
}

void OnShopBuyResult(const std::string& payload) {
  struct TBought {
    uint8_t Status;
    uint16_t Item;
    uint16_t Extra;
    uint32_t Money;
  };
  const TPayloadReader r(payload);
  std::vector<TBought> list;
  r.ForEachRecord(0, 9, [&](const TPayloadReader& e) {
    list.push_back({e.Byte(0), e.Word(1), e.Word(3), static_cast<uint32_t>(e.Int32(5))});
  });
  for (const TBought& b : list) {
    if (b.Status == 2) Notice("物价更改中,无法交易");
    else if (b.Status == 3) Notice("钱不够");
    else if (Role) {
      Role->AddItem(b.Item, static_cast<int16_t>(b.Extra), Tqo_Role::kNormal, DefaultKey(b.Item));
      Role->Money = b.Money;
    }
  }
  if (Zil_Store) {
    Zil_Store->Ready = 1;
    Zil_Store->ClearBuyList();
    if (MsgSender) MsgSender->SendShopListDone();
  }
  if (Zil_Store_Form) Zil_Store_Form->RecountBagRows();
}

// The sale goes first; the buy list follows once its result is in.
void OnShopSellResult(const std::string& payload) {
  struct TSold {
    uint8_t Status;
    uint16_t Item;
    uint16_t Extra;
    uint8_t Key;
    uint32_t Money;
  };
  const TPayloadReader r(payload);
  std::vector<TSold> list;
  r.ForEachRecord(0, 10, [&](const TPayloadReader& e) {
    list.push_back({e.Byte(0), e.Word(1), e.Word(3), e.Byte(5), static_cast<uint32_t>(e.Int32(6))});
  });
  bool priceChanged = false;
  for (const TSold& s : list) {
    // A refused slot is offered no more: its chosen mark goes, or a slot a
    // quantity prompt sent would stay hidden from every later shop.
    if ((s.Status == 2 || s.Status == 3) && Role)
      Role->ReleaseItemState(s.Item, static_cast<int16_t>(s.Extra), Tqo_Role::kMarked, s.Key);
    if (s.Status == 2) {
      Notice("物价更改中,无法交易");
      priceChanged = true;
    } else if (s.Status == 3) {
      Notice("东西不足,无法交易");
    } else if (Role && Role->RemoveItem(s.Item, static_cast<int16_t>(s.Extra), Tqo_Role::kMarked, s.Key)) {
      Role->Money = s.Money;
    }
  }
  if (priceChanged && MsgSender) MsgSender->SendShopListDone();
  if (!Zil_Store) return;
  Zil_Store->Ready = 1;
  Zil_Store->ClearSellList();
  Zil_Store->SendBuyList();
}

// =====================================================================================
// Safe trade
// =====================================================================================

void OnTradeRequest(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t requester = r.Int32(0);
  const int32_t target = r.Int32(4);
  if (TradeGuard() && !Fal_Inlay) {
    // An offer still open goes back to the player before its trade is
    // replaced, so nothing of it is lost.
    if (PlayerTradeHandle) PlayerTradeHandle->Close();
    CreateGlobal(StageLifetime(), PlayerTradeHandle, "PlayerTradeHandle");
    PlayerTradeHandle->SetPartners(requester, target);
    return;
  }
  if (target == ServiceMessagesOwnId() && ServiceMessagesKnown(requester)) Notice(ServiceMessagesKnownName(requester) + "要求进行安全交易");
  if (requester == ServiceMessagesOwnId()) Notice("对方没空进行安全交易");
}

void OnTradeItem(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Byte(0) != 1 || r.Byte(1) != 1 || !TradeGuard()) return;
  r.Seek(2);
  const int32_t id = r.ReadInt32();
  const uint8_t action = r.ReadByte();
  const std::string item = r.ReadLongText();
  if (item.size() < 4) throw TProtocolError("opcode 32: the item text holds fewer than 4 bytes");
  const uint8_t key = r.ReadByte();
  r.ReadByte();
  const TPayloadReader text(item);
  const uint16_t itemId = text.Word(0);
  const int16_t extra = static_cast<int16_t>(text.Word(2));
  LBW_PlayerTradeHandle* trade = PlayerTradeHandle;
  if (!trade) return;
  const bool own = id == ServiceMessagesOwnId();
  if (action == 1) {
    if (own) trade->AddOwnOffer(itemId, extra, key);
    else trade->AddPartnerOffer(itemId, extra, key);
  } else if (action == 2) {
    if (own) trade->RemoveOwnOffer(itemId, extra, key);
    else trade->RemovePartnerOffer(itemId, extra, key);
  } else {
    return;
  }
  RefreshTrade();
}

void OnTradeMoney(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint32_t id = Quantity(r, 0, "opcode 33");
  const uint32_t amount = Quantity(r, 4, "opcode 33");
  if (!TradeGuard() || !PlayerTradeHandle) return;
  LBW_PlayerTradeHandle& trade = *PlayerTradeHandle;
  if (static_cast<int32_t>(id) == ServiceMessagesOwnId()) {
    // The new offer replaces the old one: the old offer comes back before
    // the new one is taken off, so a repeated report takes it off once. An
    // offer above the money leaves the money at 0 rather than wrapping.
    if (Role) {
      const uint64_t held = uint64_t{Role->Money} + trade.OwnOfferMoney;
      Role->Money = amount > held ? 0 : static_cast<uint32_t>(std::min<uint64_t>(held - amount, UINT32_MAX));
    }
    trade.OwnOfferMoney = amount;
  } else {
    trade.PartnerOfferMoney = amount;
  }
  RefreshTrade();
}

void OnTradeDone(const std::string& /*payload*/) {
  if (!TradeGuard() || !PlayerTradeHandle) return;
  PlayerTradeHandle->TakePartnerOffer();
  CloseTrade();
  Notice("交易完成");
}

void OnTradeConfirm(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  const int32_t id = sub <= 3 ? r.Int32(1) : 0;
  if (!TradeGuard()) return;
  LBW_PlayerTradeHandle* trade = PlayerTradeHandle;
  switch (sub) {
    case 0: {
      Notice("交易取消");
      if (!trade) return;
      trade->Close();
      Notice("交易取消");
      if (OKCancelForm && OKCancelForm->Visible && OKCancelForm->TagKind == Tqo_OKCancelForm::kIntTag &&
          OKCancelForm->IntTag == LBW_PlayerTradeHandle::kConfirmTag && OKCancelForm->AnswerCallback)
        OKCancelForm->Cancel();
      return;
    }
    case 1:
      if (!trade || id == ServiceMessagesOwnId()) return;
      Notice("对方已经确认交易");
      trade->PartnerConfirmed = 1;
      RefreshTrade();
      return;
    case 2:
      if (trade) trade->Close();
      Notice("Server取消交易");
      return;
    case 3:
      if (id == ServiceMessagesOwnId()) return;
      Notice("对方已经取消确认交易");
      if (trade) trade->PartnerConfirmed = 0;
      RefreshTrade();
      return;
    case 4:
      if (trade) trade->AskConfirm();
      return;
    case 5:
      if (!trade) return;
      trade->Status = "对方已经再度确认了";
      RefreshTrade();
      return;
    default:
      return;
  }
}

// =====================================================================================
// Bank
// =====================================================================================

void OnBankMoney(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  const uint32_t amount = Quantity(r, 1, "opcode 38");
  const uint32_t money = Quantity(r, 5, "opcode 38");
  const std::string name = (sub == 2 || sub == 3) ? r.Rest(9) : std::string();
  if (Role) Role->Money = money;
  const std::string sum = std::to_string(amount);
  switch (sub) {
    case 0:
      Notice("您已经成功存入" + sum + "元");
      Notice("您已经成功存入" + sum + "元");
      break;
    case 1:
      Notice("您已经成功提出" + sum + "元");
      Notice("您已经成功提出" + sum + "元");
      break;
    case 2:
      Notice("你已成功汇款给" + name + "  " + sum + "元，目前余额：" + std::to_string(money));
      break;
    case 3:
      BankLine("你收到" + name + "汇给你" + " " + sum + "元", 12);
      break;
    default:
      break;
  }
  FreeBankHandle();
}

void OnBankItem(const std::string& payload) {
  constexpr uint16_t kExchangeTableItem = 58099;
  const TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  const uint16_t item = r.Word(1);
  const int16_t extra = static_cast<int16_t>(r.Word(3));
  const uint16_t count = r.Word(5);
  const uint32_t money = Quantity(r, 7, "opcode 39");
  const uint8_t key = sub == 0 ? r.Byte(11) : 0;
  const std::string name = ServiceMessagesItemName(item);
  if (sub == 0) {
    if (Role) {
      if (item == kExchangeTableItem) Role->ExchangeClear();
      for (uint16_t n = 0; n < count; ++n)
        if (!Role->RemoveItem(item, extra, Tqo_Role::kNormal, key)) Role->RemoveItem(item, extra, Tqo_Role::kOnShortcut, key);
    }
    BankLine("钱庄老板:您的" + name + "已经成功存入钱庄");
    if (Role) Role->Money = money;
  } else if (sub == 1) {
    BankLine(CutText("钱庄老板:您已经成功提出" + name, 87));
    if (Role)
      for (uint16_t n = 0; n < count; ++n) Role->AddItem(item, extra, Tqo_Role::kNormal, DefaultKey(item));
    RequestOpenBank();
  }
}

void OnBankList(const std::string& payload) {
  if (!BankHandle) return;
  const TPayloadReader r(payload);
  const uint32_t balance = Quantity(r, 0, "opcode 40");
  std::vector<std::string> keys;
  r.ForEachRecord(4, 7, [&](const TPayloadReader& e) {
    keys.push_back(std::to_string(e.Word(0)) + "@" + std::to_string(e.Word(2)) + "@@" + std::to_string(e.Byte(4)) +
                   "@@@" + std::to_string(e.Word(5)));
  });
  LBW_BankHandle& bank = *BankHandle;
  if (BankReciveObjForm) BankReciveObjForm->List->Clear();
  bank.Units.clear();
  BankBalance = balance;
  SortBankKeys(keys);
  bank.Items.clear();
  for (const std::string& k : keys) {
    if (bank.Items.size() >= LBW_BankHandle::kMaxEntries) break;
    unsigned item = 0, extra = 0, state = 0, count = 0;
    if (std::sscanf(k.c_str(), "%u@%u@@%u@@@%u", &item, &extra, &state, &count) != 4) continue;
    bank.Items.push_back({static_cast<uint16_t>(item), count, static_cast<uint16_t>(extra), static_cast<uint8_t>(state)});
  }
  // The expanded unit list: each entry repeated by its count, holding at
  // most as many units as there are entries.
  for (const LBW_BankHandle::TEntry& e : bank.Items) {
    for (uint32_t n = 0; n < e.Count && bank.Units.size() < bank.Items.size(); ++n)
      bank.Units.push_back({e.ItemId, e.Extra, e.State});
    if (bank.Units.size() >= bank.Items.size()) break;
  }
  if (bank.Mode == 0) {
    if (BankBalance != 0) {
      bank.AskWithdrawal();
    } else {
      Notice("您在钱庄没有任何存款");
      FreeBankHandle();
      ServiceMessagesHideTalk();
    }
  } else if (bank.Mode == 1) {
    if (!bank.Units.empty()) {
      bank.ShowReceivedItems();
    } else {
      Notice("您没有任何物品");
      FreeGlobal(&BankReciveObjForm);
    }
  }
}

void OnStorageFee(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t item = r.ReadWord();
  const uint16_t extra = r.ReadWord();
  const uint8_t key = r.ReadByte();
  const int32_t fee = r.ReadInt32();
  if (fee < 0) throw TProtocolError("opcode 136: a negative fee");
  LBW_BankHandle& bank = GetBankHandle();
  bank.OfferItem = item;
  bank.OfferExtra = extra;
  bank.OfferKey = key;
  StorageFee = static_cast<uint32_t>(fee);
  StorageItemName = ServiceMessagesItemName(item);
  // The strong box and a left press on a deposit cell offer one unit at once.
  if (StrongBoxStoring || LBW_BankLeftPress) {
    if (OKCancelForm)
      OKCancelForm->AskYesNo(1, StorageItemName + " " + "此物品储存的费用共要" + std::to_string(fee) + "元" + "请问您愿意储存吗",
                             LBW_BankItemForm::ConfirmStore, nullptr);
    return;
  }
  if (TextInputForm)
    TextInputForm->AskNumber("您将存入" + StorageItemName + "  请输入数量 1.." + std::to_string(StorageAvailable), 0,
                             OnStoreQuantity, nullptr);
}

void OnStoreQuantity(bool ok, int32_t number) {
  if (BankItemForm && MenuHandler) MenuHandler->SetModal(true, BankItemForm);
  if (!ok || number < 1) {
    if (BankHandle) BankHandle->ClearQueue();
    return;
  }
  if (number > StorageAvailable) {
    Notice("您没有那么多 " + StorageItemName + " 请重新输入");
    if (BankHandle) BankHandle->ClearQueue();
    return;
  }
  const uint64_t total = static_cast<uint64_t>(number) * StorageFee;
  if (OKCancelForm)
    OKCancelForm->AskYesNo(number, StorageItemName + " " + "此物品储存的费用共要" + std::to_string(total) + "元" + "请问您愿意储存吗",
                           LBW_BankItemForm::ConfirmStore, nullptr);
}

// =====================================================================================
// Auction
// =====================================================================================

void OnAuctionOffer(const std::string& payload) {
  if (!SellsHandle || payload.empty()) return;
  const TPayloadReader r(payload);
  const uint8_t channel = r.Byte(0);
  if (channel < 1 || channel > 4) throw TProtocolError("opcode 55: channel outside 1-4");
  TAuctionChannel slot;
  slot.ItemId = r.Word(1);
  slot.Extra = r.Word(3);
  slot.Kind = r.Byte(5);
  slot.Count = r.Byte(6);
  const int32_t bidder = r.Int32(7);
  slot.State = r.Byte(11);
  const int32_t price = r.Int32(12);
  if (bidder < 0 || price < 0) throw TProtocolError("opcode 55: a negative bidder or price");
  if (ItemIndexOf(slot.ItemId) == 0) throw TProtocolError("opcode 55: an item the table does not know");
  slot.Price = static_cast<uint32_t>(price);
  slot.Name = ServiceMessagesItemName(slot.ItemId);
  if (ServiceMessagesKnown(bidder)) slot.Bidder = ServiceMessagesKnownName(bidder);
  // The main record replaces the channel; each further record then fills
  // the next entry, so a faulty one ends the message with the channel as
  // far as it was read, and without the queue step below.
  TAuctionChannel& stored = SellsHandle->Channels[channel - 1u];
  stored = slot;
  size_t at = 16;
  size_t extras = 0;
  while (at < payload.size()) {
    if (extras >= stored.Extras.size()) throw TProtocolError("opcode 55: a sixth further item");
    TAuctionExtra e;
    e.ItemId = r.Word(at);
    e.Extra = r.Word(at + 2);
    e.A = r.Byte(at + 4);
    e.B = r.Byte(at + 5);
    if (ItemIndexOf(e.ItemId) == 0) throw TProtocolError("opcode 55: an item the table does not know");
    e.Name = ServiceMessagesItemName(e.ItemId);
    stored.Extras[extras++] = e;
    at += 6;
  }
  if (slot.Count == 0 && SellsMainForm && SellsMainForm->QueuePanelShown) SellsMainForm->UpdateQueue(channel, "");
}

void OnSellList(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  const uint8_t channel = r.Byte(1);
  const uint16_t item = r.Word(2);
  const uint16_t extra = sub == 1 || sub == 8 ? 0 : r.Word(4);
  const uint8_t key = sub == 1 || sub == 8 ? 0 : r.Byte(6);
  const uint8_t count = sub == 1 || sub == 8 ? 0 : r.Byte(7);
  const uint32_t value = Quantity(r, 8, "opcode 56");
  const std::string name = ServiceMessagesItemName(item);
  switch (sub) {
    case 1:
      Notice("您的" + name + "已经列入" + "第" + std::to_string(channel) + "拍卖" + "频道");
      return;
    case 2:
      Notice("该频道的拍卖物品已满");
      ReleaseUnits(item, extra, key, count);
      return;
    case 3:
      ReleaseUnits(item, extra, key, count);
      Notice("您的钱不够喔");
      return;
    case 4:
      Notice("您的" + name + "已经" + "拍卖成功");
      if (Role) Role->Money = value;
      RemoveHeldUnits(item, extra, key, count);
      AuctionFightEnds();
      return;
    case 5:
      Notice("拍卖失败");
      ReleaseUnits(item, extra, key, count);
      if (item == 40943) InventoryWindowHooks.ApplyBeltBagLayout();
      AuctionFightEnds();
      return;
    case 6:
      Notice("拍卖失败您的物品将存放于镖局");
      RemoveHeldUnits(item, extra, key, count);
      AuctionFightEnds();
      return;
    case 7:
      Notice("拍卖失败");
      RemoveHeldUnits(item, extra, key, count);
      AuctionFightEnds();
      return;
    case 8:
      Notice("您的" + name + "将在" + "第" + std::to_string(channel) + "频道" + "拍卖");
      if (SellsMainForm && SellsMainForm->QueuePanelShown) SellsMainForm->UpdateQueue(channel, name);
      return;
    case 9:
      Notice("您已经成功买到" + name);
      if (!Role) return;
      Role->Money = value;
      for (int32_t n = 0; n < count; ++n) Role->AddItem(item, static_cast<int16_t>(extra), Tqo_Role::kNormal, key);
      return;
    case 10:
      Notice("您已经成功买到" + name + "您的物品将存放于镖局");
      if (Role) Role->Money = value;
      return;
    case 11:
      Notice("您已经成功买到");
      if (Role) Role->Money = value;
      return;
    default:
      return;
  }
}

void OnAuctionBid(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t bidder = r.Int32(0);
  const uint8_t channel = r.Byte(4);
  const uint32_t price = Quantity(r, 5, "opcode 58");
  if (channel < 1 || channel > 4) throw TProtocolError("opcode 58: channel outside 1-4");
  if (!SellsHandle) return;
  TAuctionChannel& c = SellsHandle->Channels[channel - 1u];
  c.Bidder = ServiceMessagesKnown(bidder) ? ServiceMessagesKnownName(bidder) : std::string();
  c.Price = price;
  c.State = 0;
}

void OnAuctionState(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t channel = r.Byte(0);
  const uint8_t state = r.Byte(1);
  if (channel < 1 || channel > 4) throw TProtocolError("opcode 60: channel outside 1-4");
  if (AuctionFightFlag || !SellsHandle) return;
  SellsHandle->Channels[channel - 1u].State = state;
}

// =====================================================================================
// Mail
// =====================================================================================

void OnMailList(const std::string& payload) {
  if (!MailList) CreateGlobal(StageLifetime(), MailList, "MailList");
  MailList->Clear();
  TPayloadReader r(payload);
  while (r.Position() < r.Size()) MailList->AddHeader(r);
  Tqo_BirdButton* bird = Bird();
  const uint8_t state = bird ? bird->MailWindowState : 0;
  if (state == 2 || state == 3) return;
  if (!Zil_ListMailForm) CreateGlobalWindow(Zil_ListMailForm, "Zil_ListMailForm", true);
  Zil_ListMailForm->Fill();
  if (MenuHandler) MenuHandler->SetFocus(Zil_ListMailForm);
  if (bird) bird->MailWindowState = 1;
}

void OnMailRead(const std::string& payload) {
  if (!MailLetter) CreateGlobal(StageLifetime(), MailLetter, "MailLetter");
  MailLetter->Clear();
  TPayloadReader r(payload);
  while (r.Position() < r.Size()) MailLetter->AddMail(r);
  // Without a mail there is nothing to read: no window, the state stays.
  if (MailLetter->Count() == 0) {
    WriteLog("mail content without a mail: no reading window");
    return;
  }
  const TMailEntry& mail = MailLetter->Entries.front();
  if (!Zil_ReadMailForm) CreateGlobalWindow(Zil_ReadMailForm, "Zil_ReadMailForm", true);
  Zil_ReadMailForm->ShowHeader(mail.Sender, mail.Title);
  Zil_ReadMailForm->SetBody(mail.Text);
  if (MenuHandler) MenuHandler->SetFocus(Zil_ReadMailForm);
  if (Tqo_BirdButton* bird = Bird()) bird->MailWindowState = 2;
}

// =====================================================================================
// Escort, post office and jobs
// =====================================================================================

void OnJobReward(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint32_t money = Quantity(r, 0, "opcode 72");
  const uint32_t worldliness = Quantity(r, 4, "opcode 72");
  const uint32_t fame = Quantity(r, 8, "opcode 72");
  ServiceMessagesHideTalk();
  if (BodyGaurdHandle) {
    const TJobItem& j = BodyGaurdHandle->JobItem;
    if (Role && j.ItemId != 0) Role->RemoveItem(j.ItemId, j.Extra, Tqo_Role::kNormal, j.Key);
    FreeGlobal(&BodyGaurdHandle);
  }
  if (PostOfficeHandle) {
    const TJobItem& j = PostOfficeHandle->JobItem;
    if (Role && j.ItemId != 0) Role->RemoveItem(j.ItemId, j.Extra, Tqo_Role::kNormal, j.Key);
    FreeGlobal(&PostOfficeHandle);
  }
  if (!Role) return;
  Notice("获得金钱" + SignedText(static_cast<int64_t>(money) - Role->Money));
  Role->Money = money;
  Notice("获得江湖历练" + SignedText(static_cast<int64_t>(worldliness) - Role->Worldliness));
  Notice("获得名声" + SignedText(static_cast<int64_t>(fame) - Role->Fame));
  Role->Fame = fame;
  Role->Worldliness = worldliness;
}

void OnConsignmentsReceived(const std::string& payload) {
  if (!BodyGaurdHandle) return;
  TPayloadReader r(payload);
  std::vector<LBW_BodyGaurdSelfBoj> records;
  while (r.Position() < r.Size()) {
    LBW_BodyGaurdSelfBoj b;
    b.Name = r.ReadShortText();
    b.ItemId = r.ReadWord();
    b.Extra = r.ReadWord();
    b.Key = r.ReadByte();
    records.push_back(std::move(b));
  }
  LBW_BodyGaurdReciveObjForm* form = CreateGlobalWindow(BodyGaurdReciveObjForm, "BodyGaurdReciveObjForm", false);
  form->SetMultiSelect(true);
  form->List->Clear();
  BodyGaurdHandle->Consignments.clear();
  for (LBW_BodyGaurdSelfBoj& b : records) {
    std::string line = ServiceMessagesItemName(b.ItemId);
    if (line.size() <= 24) line.resize(25, ' ');
    form->List->AddLine(line + ShortName(b.Name));
    BodyGaurdHandle->Consignments.push_back(std::move(b));
  }
  BodyGaurdHandle->ReceiveState = 1;
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(form, true);
    MenuHandler->SetModal(true, form);
  } else {
    form->SetVisible(true);
  }
  ServiceMessagesHideTalk();
}

void OnConsigned(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t consignor = r.Int32(0);
  const uint16_t flag = r.Word(4);
  const uint32_t money = Quantity(r, 9, "opcode 74");
  if (Role) Role->Money = money;
  if (flag == 0 || !ServiceMessagesKnown(consignor)) return;
  const std::string name = ServiceMessagesKnownName(consignor);
  if (Role && name == Role->Name()) return;
  Notice(name + "托镖给您");
}

void OnItemsGiven(const std::string& payload) {
  if (payload.size() % 5 != 0) throw TProtocolError("opcode 75: a record is cut");
  struct TGiven {
    uint16_t Item;
    uint16_t Extra;
    uint8_t Key;
  };
  const TPayloadReader r(payload);
  std::vector<TGiven> list;
  r.ForEachRecord(0, 5, [&](const TPayloadReader& e) { list.push_back({e.Word(0), e.Word(2), e.Byte(4)}); });
  if (Role)
    for (const TGiven& g : list) Role->AddItem(g.Item, static_cast<int16_t>(g.Extra), Tqo_Role::kNormal, g.Key);
  Notice("您已成功领取物品");
}

void OnJobItem(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const int16_t extra = static_cast<int16_t>(r.Word(2));
  const uint8_t key = r.Byte(4);
  const uint32_t money = Quantity(r, 5, "opcode 76");
  if (Role) {
    Role->AddItem(item, extra, Tqo_Role::kNormal, key);
    Role->Money = money;
  }
  FreeGlobal(&BodyGaurdHandle);
  Notice("获得打工物品" + ItemRecord(item).Description());
}

void OnJobList(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t kind = r.Byte(0);
  std::vector<int32_t> rewards;
  r.ForEachRecord(1, 4, [&](const TPayloadReader& e) { rewards.push_back(e.Int32(0)); });
  if (kind == 1) {
    if (!PostOfficeHandle) return;
    PostOfficeHandle->Rewards = rewards;
    PostOfficeHandle->ShowJobs();
  } else if (kind >= 2 && kind <= 6) {
    if (!BodyGaurdHandle) return;
    BodyGaurdHandle->Jobs = rewards;
    BodyGaurdHandle->ShowJobList();
  }
}

void OnBountyLicence(const std::string& payload) {
  constexpr uint16_t kLicence = 40147;
  const TPayloadReader r(payload);
  switch (r.Byte(0)) {
    case 1:
      Notice("您已成功领取赏金猎人执照");
      if (Role) Role->AddItem(kLicence, 0, Tqo_Role::kNormal, DefaultKey(kLicence));
      break;
    case 2:
      Notice("您身上已经有赏金猎人执照了");
      break;
    case 3:
      Notice("无法领取");
      break;
    default:
      break;
  }
  FreeGlobal(&PrizeHunterHandle);
}

void OnSkillsDeleted(const std::string& payload) {
  struct TDeleted {
    uint16_t Id;
    uint8_t Level;
  };
  TPayloadReader r(payload);
  const uint8_t kind = r.ReadByte();
  std::vector<TDeleted> list;
  while (r.Position() < r.Size()) {
    TDeleted d{r.ReadWord(), 0};
    if (kind == 3) d.Level = r.ReadByte();
    list.push_back(d);
  }
  if (Role) {
    for (const TDeleted& d : list) {
      // A life-skill index outside the table ends the message at its record;
      // the records before it stay applied.
      if (kind == 3 && d.Id >= Role->WorkSkills.size())
        throw TProtocolError("opcode 122: a life-skill index above 10");
      if (kind == 3) {
        Role->WorkSkills[d.Id].Level = d.Level;
        Role->WorkSkills[d.Id].Exp = 0;
      } else if (kind == 2 && d.Id != 0) {
        for (TArt& a : Role->Arts)
          if (a.SkillId == d.Id) {
            a = TArt{};
            if (Role->ArtCount > 0) --Role->ArtCount;
            break;
          }
        Role->CompactArts();
        for (int16_t& chosen : Role->EquippedArts)
          if (chosen == static_cast<int16_t>(d.Id)) chosen = 0;
      }
    }
  }
  if (DelSKillForm) {
    DelSKillForm->Mode = LBW_DelSKillForm::kLifeSkillMode;
    DelSKillForm->Refresh();
  }
  if (Tqo_Role::RefreshSkillsHook) Tqo_Role::RefreshSkillsHook();
  Notice("删除成功");
}
