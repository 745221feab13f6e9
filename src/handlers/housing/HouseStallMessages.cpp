#include "handlers/housing/HouseStallMessages.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_Chandlery_BuyerForm.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kOfferRecordBytes = 9;
constexpr uint8_t kSlots = 12;

void SetMoney(int32_t money) {
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

bool SlotInRange(uint8_t slot) { return slot >= 1 && slot <= kSlots; }

}  // namespace

void OnPurchaseOrders(const std::string& fields) {
  if (fields.size() % kOfferRecordBytes != 0) throw TProtocolError("opcode 188/17: a purchase record is cut");
  if (!mek_RegraterForm) CreateGlobalWindow(mek_RegraterForm, "mek_RegraterForm", false);
  Tmek_RegraterForm& stall = *mek_RegraterForm;
  TPayloadReader r(fields);
  for (size_t at = 0; at < fields.size(); at += kOfferRecordBytes) {
    const int32_t sum = r.Int32(at + 5);
    // A negative sum or a thirteenth order ends the list: the orders stored
    // stay, the window is not shown.
    if (sum < 0) return WriteErrorLog("opcode 188/17: a negative sum ends the purchase list");
    if (!stall.AppendOffer(r.Byte(at), r.Word(at + 1), r.Word(at + 3), sum))
      return WriteErrorLog("opcode 188/17: a thirteenth order ends the purchase list, " +
                           std::to_string((fields.size() - at) / kOfferRecordBytes) + " records dropped");
  }
  stall.Show();
}

void OnPurchaseOrderResult(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 10)) throw TProtocolError("opcode 188/18: the offer answer is cut");
  const uint8_t ok = r.Byte(0), slot = r.Byte(1);
  if (!SlotInRange(slot)) throw TProtocolError("opcode 188/18: a slot outside 1-12");
  const int32_t money = r.Int32(6);
  const int64_t before = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (mek_RegraterForm) {
    if (ok == 1) {
      mek_RegraterForm->AcceptOffer(slot, r.Word(2), r.Word(4), before, money);
    } else {
      mek_RegraterForm->FreeSlot(slot);
    }
  } else {
    WriteErrorLog("opcode 188/18: no purchase stall open, only the money taken");
  }
  SetMoney(money);
}

void OnPurchaseOrderRemoved(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 5)) throw TProtocolError("opcode 188/19: the withdrawal is cut");
  const uint8_t slot = r.Byte(0);
  if (!SlotInRange(slot)) throw TProtocolError("opcode 188/19: a slot outside 1-12");
  if (mek_RegraterForm) {
    const uint16_t chosen = mek_homeHandle ? static_cast<uint16_t>(mek_homeHandle->WantedItemId) : 0;
    mek_RegraterForm->WithdrawOffer(slot, chosen);
  } else {
    WriteErrorLog("opcode 188/19: no purchase stall open, only the money taken");
  }
  SetMoney(r.Int32(1));
}

namespace {

constexpr size_t kGoodsRecordBytes = 9, kRefusedRecordBytes = 6;

// The house's current user: the owner while no tenant is recorded, else the tenant.
bool IsStallMaster() {
  if (!mek_homeHandle) return false;
  const Tmek_homeHandle& h = *mek_homeHandle;
  return h.CurrentTenantId != 0 ? IsOwnRoleId(h.CurrentTenantId) : IsOwnRoleId(h.CurrentOwnerId);
}

}  // namespace

namespace {

// The vending list's records into a side's goods: from the first record,
// numbered from 1, at most thirty (the rest dropped, logged); the goods
// count is the number filled.
void FillGoods(std::array<TVendingGood, Tmek_Chandlery_BuyerForm::kGoods>& goods, const std::string& fields) {
  constexpr size_t kMost = Tmek_Chandlery_BuyerForm::kGoods;
  TPayloadReader r(fields);
  goods = {};
  uint8_t count = 0;
  const size_t records = fields.size() / kGoodsRecordBytes;
  for (size_t n = 0; n < records && n < kMost; ++n) {
    const size_t at = n * kGoodsRecordBytes;
    TVendingGood& g = goods[n];
    g.ItemId = r.Word(at);
    g.SecondWord = r.Word(at + 2);
    g.Flag = r.Byte(at + 4);
    g.Price = r.Int32(at + 5);
    g.Name = CutTextAt(ItemNameOf(g.ItemId), 10);
    g.InUse = 1;
    g.Position = static_cast<uint8_t>(n + 1);
    ++count;
  }
  if (records > kMost)
    WriteErrorLog("opcode 188/24: " + std::to_string(records - kMost) + " goods past thirty dropped");
  if (mek_homeHandle) mek_homeHandle->GoodsCount = count;
}

}  // namespace

void OnVendingGoods(const std::string& fields) {
  if (fields.size() % kGoodsRecordBytes != 0) throw TProtocolError("opcode 188/24: a goods record is cut");
  if (IsStallMaster()) {
    if (!mek_ChandleryForm) CreateGlobalWindow(mek_ChandleryForm, "mek_ChandleryForm", false);
    FillGoods(mek_ChandleryForm->Goods, fields);
    mek_ChandleryForm->Show();
    return;
  }
  if (!mek_Chandlery_BuyerForm) CreateGlobalWindow(mek_Chandlery_BuyerForm, "mek_Chandlery_BuyerForm", false);
  Tmek_Chandlery_BuyerForm& w = *mek_Chandlery_BuyerForm;
  FillGoods(w.Goods, fields);
  w.RebuildPicks();
  w.Show();
}

void OnVendingGoodsSet(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 11)) throw TProtocolError("opcode 188/26: the good's answer is cut");
  if (r.Byte(0) != 1) return Notice("设置贩卖物品失败");
  if (!mek_ChandleryForm) return WriteErrorLog("opcode 188/26: no vending stall open, the good is not listed");
  const uint16_t item = r.Word(2);
  const TItemRecord* record = FindItemRecord(item);
  if (!mek_ChandleryForm->AddEntry(ItemNameOf(item), item, r.Int32(7), record ? record->Price() : 0, r.Byte(6),
                                   r.Word(4)))
    return WriteErrorLog("opcode 188/26: all thirty goods in use, the good is dropped");
  mek_ChandleryForm->GoodsChanged();
}

void OnVendingGoodsRemoved(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 6)) throw TProtocolError("opcode 188/27: the take-back answer is cut");
  if (!mek_ChandleryForm) return WriteErrorLog("opcode 188/27: no vending stall open, nothing taken back");
  const int32_t chosen = mek_homeHandle ? mek_homeHandle->ChosenPosition : 0;
  if (!mek_ChandleryForm->TakeBack(chosen))
    return WriteErrorLog("opcode 188/27: the chosen position " + std::to_string(chosen) +
                         " holds no good, nothing taken back");
  mek_ChandleryForm->GoodsChanged();
}

void OnVendingBought(const std::string&) {
  if (!mek_Chandlery_BuyerForm) return;
  mek_Chandlery_BuyerForm->CloseAfterPurchase();
  Notice("你已成功买入点选物品");
}

void OnVendingBuyRefused(const std::string& fields) {
  if (fields.empty() || (fields.size() - 1) % kRefusedRecordBytes != 0)
    throw TProtocolError("opcode 188/29: the refusal is cut");
  TPayloadReader r(fields);
  std::vector<uint8_t> positions;
  for (size_t at = 1; at < fields.size(); at += kRefusedRecordBytes) {
    const uint8_t position = r.Byte(at);
    if (position < 1 || position > Tmek_Chandlery_BuyerForm::kGoods)
      throw TProtocolError("opcode 188/29: a position outside 1-30");
    positions.push_back(position);
  }
  if (mek_Chandlery_BuyerForm) mek_Chandlery_BuyerForm->Unpick(positions);
  const uint8_t result = r.Byte(0);
  if (result == 1) Notice("你的金钱不足, 购买失败");
  else if (result == 2) Notice("你的物品太多放不下 交易失败");
}

namespace {

std::string StallPlayerName(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

void StallBusy(const std::string& fields) {
  TPayloadReader r(fields);
  Notice(StallPlayerName(r.Int32(0)) + "正在使用此摊位, 其他人不能使用");
}

}  // namespace

void OnPurchaseStallBusy(const std::string& fields) { StallBusy(fields); }
void OnVendingStallBusy(const std::string& fields) { StallBusy(fields); }

void OnSoldToStall(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t money = r.Int32(0);
  if (Role) Role->Money = money;
  Notice("被收购成功 收购总额已付款给你");
}

void OnSellToStallRefused(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t reason = r.Byte(0);
  if (reason == 1) Notice("你的物品数量不足 交易失败");
  else if (reason == 2) Notice("主人身上物品超过负重 交易失败");
}

void OnStallBought(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t seller = r.Int32(0);
  const uint16_t item = r.Word(4);
  const uint16_t quantity = r.Word(6);
  const int32_t amount = r.Int32(8);
  Notice("你要收购数量" + std::to_string(quantity) + "金额" + std::to_string(amount) + "两的" + ItemNameOf(item) +
         "已成功向" + StallPlayerName(seller) + "收购");
}

void OnVendingSold(const std::string& fields) {
  constexpr size_t kRecordBytes = 5, kMaxRecords = 12;
  TPayloadReader r(fields);
  const int32_t buyer = r.Int32(0);
  const int32_t money = r.Int32(4);
  if (r.RecordCount(8, kRecordBytes) > kMaxRecords) throw TProtocolError("opcode 188/30: a 13th record");
  std::string list;
  r.ForEachRecord(8, kRecordBytes, [&list](const TPayloadReader& rec) { list += ItemNameOf(rec.Word(0)) + " "; });
  Notice(StallPlayerName(buyer) + "已成功向你买入" + list);
  if (Role) Role->Money = money;
}
