#include "world/TZil_Store.h"

#include <span>

#include "requests/Tqo_MsgSender.h"
#include "world/ItemTable.h"

TZil_Store* Zil_Store = nullptr;

void TZil_Store::AddStockItem(uint16_t itemId, int16_t extra, int32_t price, int32_t spare) {
  if (SaleCount >= kMaxSale || Sale.size() >= kMaxSale) return;
  Sale.push_back({itemId, extra, price, spare});
  if (price != 0) ++SaleCount;
}

void TZil_Store::Buy(size_t index) {
  if (index >= Sale.size() || !Answered || !MsgSender) return;
  const TStockItem& s = Sale[index];
  BuyList.push_back(s);
  const TShopPick pick{s.ItemId, static_cast<uint16_t>(s.Extra), s.Price};
  Answered = false;
  MsgSender->SendShopBuy(std::span<const TShopPick>(&pick, 1));
}

void TZil_Store::Sell(uint16_t itemId, int16_t extra, uint8_t key) {
  SellList.push_back({itemId, extra, key});
  SendSellList();
}

void TZil_Store::SendSellList() {
  if (!Answered || SellList.empty() || !MsgSender) return;
  std::vector<TSellEntry> list;
  for (const TPendingSale& s : SellList) list.push_back({s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, 1});
  Answered = false;
  MsgSender->SendShopSell(list);
}

std::vector<std::string> TZil_Store::StateLines() const {
  std::vector<std::string> lines;
  for (const TStockItem& s : Sale) lines.push_back(ItemRecord(s.ItemId).Name() + " $" + std::to_string(s.Price));
  return lines;
}
