#pragma once
// The stock of the NPC shop opened last, which the shop window
// (windows/TZil_Store_Form.h) shows. The shop effect puts a new empty stock
// in place of the old one before it asks the server to open the shop; the
// server's goods list fills the sale list (at most kMaxSale entries; an
// entry of price 0 is kept but not counted).
// The stock sends its requests one at a time: a request clears Answered,
// every result sets it again and releases the next one.
#include <cstdint>
#include <string>
#include <vector>

struct TStockItem {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  int32_t Price = 0;
  int32_t Spare = 0;
};

// One bag entry waiting to be sold.
struct TPendingSale {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
};

class TZil_Store {
 public:
  static constexpr size_t kMaxSale = 200;
  // Appends a goods entry; nothing once kMaxSale entries are counted.
  void AddStockItem(uint16_t itemId, int16_t extra, int32_t price, int32_t spare);
  // Buys one piece of sale entry `index` (0-based): [0A] item, extra, price.
  void Buy(size_t index);
  // Queues one bag entry to be sold and sends the list when the stock is answered.
  void Sell(uint16_t itemId, int16_t extra, uint8_t key);
  void ClearBuyList() { BuyList.clear(); }
  void ClearSellList() { SellList.clear(); }
  // Sends the pending sell list ([32], one entry of count 1 each) when the
  // stock is answered; nothing otherwise.
  void SendSellList();
  // The sale list as the shop window's lines show it: name, " $", price.
  std::vector<std::string> StateLines() const;

  int32_t ShopId = 0;
  bool Answered = true;
  bool MaySendNext = true;
  size_t SaleCount = 0;  // the entries counted (price above 0)
  std::vector<TStockItem> Sale;
  std::vector<TStockItem> BuyList;
  std::vector<TPendingSale> SellList;
};

extern TZil_Store* Zil_Store;
