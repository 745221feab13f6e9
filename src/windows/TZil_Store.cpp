#include "windows/TZil_Store.h"

#include <span>

#include "requests/Tqo_MsgSender.h"
#include "windows/ServiceLines.h"
#include "world/ItemTable.h"

TZil_Store* Zil_Store = nullptr;
TZil_Store_Form* Zil_Store_Form = nullptr;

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

void TZil_Store_Form::UpdatePages() {
  ++PageUpdates;
  Record("UpdatePages");
  if (!Zil_Store) return;
  ShowServiceLines("商店", Zil_Store->StateLines(), [](int32_t line) {
    if (Zil_Store && line >= 1) Zil_Store->Buy(static_cast<size_t>(line - 1));
  });
}
