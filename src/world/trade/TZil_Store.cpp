#include "world/trade/TZil_Store.h"

#include <algorithm>
#include <vector>

#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/StandardDialogHooks.h"
#include "world/role/Tqo_Role.h"

TZil_Store* Zil_Store = nullptr;

namespace zil_store {

const char kNoRoom[] = "空间或负重不足";
const char kNotPositive[] = "请输入大于1的正整数";
const char kAboveLimit[] = "数字已超过上限";

uint8_t UnitWeight(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->Weight() : 0;
}

std::string ItemName(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->Name() : std::string();
}

// Drops entry `index` of a packed list; false when there is none.
bool DropEntry(std::array<int32_t, TZil_Store::kListSize>& list, int32_t& count, int32_t index) {
  if (count <= 0 || index < 0 || index >= TZil_Store::kListSize || list[static_cast<size_t>(index)] == 0) return false;
  for (int32_t i = index; i + 1 < TZil_Store::kListSize; ++i) list[static_cast<size_t>(i)] = list[static_cast<size_t>(i + 1)];
  list[TZil_Store::kListSize - 1] = 0;
  count = std::max(0, count - 1);
  return true;
}

TSellEntry SellEntryOf(const TStoreSlot& s) {
  return {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, s.Price};
}

}  // namespace zil_store

TZil_Store::TZil_Store() = default;

TZil_Store::~TZil_Store() = default;

void TZil_Store::AddGoods(uint16_t itemId, int16_t extra, int32_t price, uint8_t key) {
  if (GoodsCount < 0 || GoodsCount >= kMaxGoods) return;
  Goods[static_cast<size_t>(GoodsCount)] = {itemId, extra, key, price};
  if (price != 0) ++GoodsCount;
}

void TZil_Store::ClearBuyList() {
  BuyList.fill(0);
  BuyCount = 0;
  BuyTotal = 0;
}

void TZil_Store::ClearSellList() {
  for (int32_t n = SellCount; n > 0; --n) DropSellEntry(0);
  SellList.fill(0);
  SellCount = 0;
  SellTotal = 0;
}

const TStoreGoods* TZil_Store::GoodsAt(int32_t position) const {
  if (position < 0 || position >= GoodsCount || position >= kMaxGoods) return nullptr;
  const TStoreGoods& g = Goods[static_cast<size_t>(position)];
  return g.ItemId != 0 ? &g : nullptr;
}

void TZil_Store::ChooseGoods(int32_t position) {
  if (BuyCount >= kListSize || !GoodsAt(position - 1)) return;
  if (WeightExceeded(position)) return;
  BuyList[static_cast<size_t>(BuyCount++)] = position;
}

void TZil_Store::DropBuyEntry(int32_t index) { zil_store::DropEntry(BuyList, BuyCount, index); }

void TZil_Store::ChooseBagSlot(int32_t slot) {
  if (SellCount >= kListSize || !SlotOfferable(slot - 1)) return;
  BagSlot(BagKind, slot - 1)->State |= kChosenMark;
  SellList[static_cast<size_t>(SellCount++)] = slot;
}

void TZil_Store::DropSellEntry(int32_t index) {
  const int32_t slot = index >= 0 && index < kListSize ? SellList[static_cast<size_t>(index)] : 0;
  if (!zil_store::DropEntry(SellList, SellCount, index)) return;
  if (TBagSlot* s = BagSlot(BagKind, slot - 1)) s->State &= static_cast<uint8_t>(~kChosenMark);
}

TBagSlot* TZil_Store::BagSlot(int32_t bagKind, int32_t slot) {
  if (!Role || bagKind < 0 || bagKind > 3 || slot < 0 || slot >= kBagSlots) return nullptr;
  return &Role->Bags[static_cast<size_t>(bagKind + 1)].Slots[static_cast<size_t>(slot)];
}

TStoreSlot TZil_Store::ReadBagSlot(int32_t bagKind, int32_t slot) {
  const TBagSlot* s = BagSlot(bagKind, slot);
  if (!s) return {};
  return {s->ItemId, s->Extra, s->Key, s->Value};
}

int32_t TZil_Store::BagItemCount(int32_t bagKind) {
  if (!Role || bagKind < 0 || bagKind > 3) return 0;
  return std::max(0, Role->Bags[static_cast<size_t>(bagKind + 1)].ItemCount);
}

int32_t TZil_Store::BagKindOf(uint8_t itemKind) {
  const int32_t bag = Tqo_Role::BagOfKind(itemKind);
  return bag >= 1 && bag <= 3 ? bag - 1 : 3;
}

bool TZil_Store::SlotOfferable(int32_t slot) const {
  const TBagSlot* s = BagSlot(BagKind, slot);
  return s && s->ItemId != 0 && s->Value != 0 && s->State == kShopMark;
}

void TZil_Store::SumBuyList() {
  BuyTotal = 0;
  for (int32_t i = 0; i < BuyCount && i < kListSize; ++i)
    if (const TStoreGoods* g = GoodsAt(BuyList[static_cast<size_t>(i)] - 1)) BuyTotal += g->Price;
}

void TZil_Store::SumSellList() {
  SellTotal = 0;
  for (int32_t i = 0; i < SellCount && i < kListSize; ++i)
    SellTotal += ReadBagSlot(BagKind, SellList[static_cast<size_t>(i)] - 1).Price;
}

bool TZil_Store::WeightExceeded(int32_t position) const {
  int64_t weight = 0;
  for (int32_t i = 0; i < BuyCount && i < kListSize; ++i)
    if (const TStoreGoods* g = GoodsAt(BuyList[static_cast<size_t>(i)] - 1)) weight += zil_store::UnitWeight(g->ItemId);
  if (const TStoreGoods* g = GoodsAt(position - 1)) weight += zil_store::UnitWeight(g->ItemId);
  const int64_t maxLoad = Role ? Role->MaxLoad() : 0;
  const int64_t load = Role ? static_cast<int64_t>(Role->CurrentLoad()) : 0;
  if (maxLoad >= weight + load) return false;
  Notice(zil_store::kNoRoom);
  return true;
}

void TZil_Store::SendBuyList() {
  if (Ready != 1) return;
  std::vector<TShopPick> picks;
  for (int32_t i = 0; i < BuyCount && i < kListSize; ++i)
    if (const TStoreGoods* g = GoodsAt(BuyList[static_cast<size_t>(i)] - 1))
      picks.push_back({g->ItemId, static_cast<uint16_t>(g->Extra), g->Price});
  PricesCurrent = 0;
  if (MsgSender) MsgSender->SendShopBuy(picks);
}

void TZil_Store::SendSellList() {
  std::vector<TSellEntry> entries;
  for (int32_t i = 0; i < SellCount && i < kListSize; ++i)
    entries.push_back(zil_store::SellEntryOf(ReadBagSlot(BagKind, SellList[static_cast<size_t>(i)] - 1)));
  Ready = 0;
  if (MsgSender) MsgSender->SendShopSell(entries);
}

bool TZil_Store::Trade(uint32_t now) {
  if (Ready != 1 || (BuyCount <= 0 && SellCount <= 0)) return false;
  if (now - LastTradeTime < kTradeGapMs) return false;
  LastTradeTime = now;
  if (SellCount <= 0) {
    ClearSellList();
    SendBuyList();
  } else {
    SendSellList();
  }
  return true;
}

void TZil_Store::ClearCurrentList() {
  if (Ready != 1) return;
  if (Mode == 1) ClearSellList();
  else ClearBuyList();
}

// --- Quantity prompts --------------------------------------------------------------------

int64_t TZil_Store::BuyLimit(int32_t position) const {
  const TStoreGoods* g = GoodsAt(position);
  if (!g) return -1;
  const uint8_t weight = zil_store::UnitWeight(g->ItemId);
  if (weight == 0) return -1;
  const uint32_t price = static_cast<uint32_t>(g->Price);
  const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
  const int64_t byMoney = price == 0 ? money : money / price;
  const int64_t freeLoad = Role ? static_cast<int64_t>(Role->MaxLoad()) - static_cast<int64_t>(Role->CurrentLoad()) : 0;
  const int64_t byLoad = freeLoad / weight;
  const int64_t byCount = kMaxCarried - (Role ? Role->ItemCount(true) : 0);
  return std::min({byMoney, byLoad, byCount});
}

int64_t TZil_Store::SellLimit(int32_t slot) const {
  if (!SlotOfferable(slot) || !Role) return -1;
  return Role->SlotCountOfItem(ReadBagSlot(BagKind, slot).ItemId);
}

std::string TZil_Store::TotalQuestion(int64_t total) { return "本次交易金额共" + std::to_string(total) + "两，确定吗？"; }

void TZil_Store::AskBuyQuantity(int32_t position) {
  const int64_t limit = BuyLimit(position);
  if (limit < 0) return;
  PromptPosition = position;
  PromptLimit = limit;
  if (limit < 1) return Notice(zil_store::kNoRoom);
  const std::string text =
      "请输入要购买〈" + zil_store::ItemName(GoodsAt(position)->ItemId) + "〉的数量(1~" + std::to_string(limit) + ")";
  StandardDialogHooks.AskNumber(text, 0, [this](bool ok, int32_t n) { CheckBuyQuantity(ok, n); }, this);
}

void TZil_Store::AskSellQuantity(int32_t slot) {
  const int64_t limit = SellLimit(slot);
  if (limit < 0) return;
  PromptPosition = slot;
  PromptLimit = limit;
  if (limit < 1) return Notice(zil_store::kNoRoom);
  const std::string text = "请输入要卖掉〈" + zil_store::ItemName(ReadBagSlot(BagKind, slot).ItemId) + "〉的数量(1~" +
                           std::to_string(limit) + ")";
  StandardDialogHooks.AskNumber(text, 0, [this](bool ok, int32_t n) { CheckSellQuantity(ok, n); }, this);
}

void TZil_Store::CheckBuyQuantity(bool ok, int32_t number) {
  if (!ok) return;
  if (number <= 0) return Notice(zil_store::kNotPositive);
  if (number > PromptLimit) return Notice(zil_store::kNoRoom);
  const TStoreGoods* g = GoodsAt(PromptPosition);
  if (!g) return;
  StandardDialogHooks.AskYesNo(number, TotalQuestion(static_cast<int64_t>(number) * g->Price),
                               [this](bool yes, int32_t n) { ConfirmedBuyQuantity(yes, n); }, this);
}

void TZil_Store::CheckSellQuantity(bool ok, int32_t number) {
  if (!ok || PromptPosition < 0) return;
  if (number <= 0) return Notice(zil_store::kNotPositive);
  if (number > PromptLimit) return Notice(zil_store::kAboveLimit);
  const TStoreSlot s = ReadBagSlot(BagKind, PromptPosition);
  StandardDialogHooks.AskYesNo(number, TotalQuestion(static_cast<int64_t>(number) * s.Price),
                               [this](bool yes, int32_t n) { ConfirmedSellQuantity(yes, n); }, this);
}

void TZil_Store::ConfirmedBuyQuantity(bool yes, int32_t quantity) {
  const TStoreGoods* g = GoodsAt(PromptPosition);
  if (!yes || !g || quantity <= 0 || quantity > PromptLimit) return;
  const std::vector<TShopPick> picks(static_cast<size_t>(quantity),
                                     TShopPick{g->ItemId, static_cast<uint16_t>(g->Extra), g->Price});
  if (MsgSender) MsgSender->SendShopBuy(picks);
}

void TZil_Store::ConfirmedSellQuantity(bool yes, int32_t quantity) {
  if (!yes || quantity <= 0 || PromptPosition < 0) return;
  const uint16_t item = ReadBagSlot(BagKind, PromptPosition).ItemId;
  if (item == 0) return;
  // Only slots that may be offered: not one held for an auction, locked,
  // already chosen or without a price.
  std::vector<TSellEntry> entries;
  for (int32_t slot = 0; slot < kBagSlots && static_cast<int32_t>(entries.size()) < quantity; ++slot) {
    if (ReadBagSlot(BagKind, slot).ItemId != item || !SlotOfferable(slot)) continue;
    entries.push_back(zil_store::SellEntryOf(ReadBagSlot(BagKind, slot)));
    BagSlot(BagKind, slot)->State |= kChosenMark;
  }
  if (!entries.empty() && MsgSender) MsgSender->SendShopSell(entries);
}
