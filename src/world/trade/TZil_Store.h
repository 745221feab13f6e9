#pragma once
// The stock of the NPC shop open now (one global instance, Zil_Store, nil
// while no shop is open). An opener (the scene's shop effect, the NPC talk,
// the pet keeper) makes a new empty stock and asks for the shop; the goods
// list fills the goods (AddGoods), the buy-back prices mark the bag slots
// the shop buys (shop mark 0x80 of the slot state, the price in the slot's
// value) and open the shop window (windows/shops/TZil_Store_Form.h).
//
// The shop deals in one bag, BagKind 0..3 (own bags 1..4), chosen from the
// first goods entry when the window opens. The player fills two packed
// lists of at most 12 entries: the buy list of 1-based goods positions (one
// entry per unit, repeats allowed) and the sell list of 1-based slot
// numbers of the shop's bag. A slot in the sell list carries the chosen
// mark 0x10 until it is dropped from the list; only a slot of state exactly
// 0x80 with an item and a price may be offered.
//
// Requests: [0A] + 8 bytes per unit bought (item, extra, price), [32] + 9
// bytes per slot sold (item, extra, key, the slot's shop price). Ready is 0
// while a sale is outstanding (the sale's result sends the buy list);
// PricesCurrent is 0 after a buy request until the next buy-back prices
// (or the server's release, status 39) arrive.
//
// The right-button quantity prompts are the stock's: it asks the number
// and the yes/no question through the standard dialogs and owns both.
// Totals and limits are 64-bit, so no question shows a wrapped sum.
#include <array>
#include <cstdint>
#include <string>

struct TBagSlot;

// One goods entry of the shop.
struct TStoreGoods {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Price = 0;
};

// What the shop reads of one own bag slot.
struct TStoreSlot {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Price = 0;  // the shop price (0: the shop does not buy it)
};

class TZil_Store {
 public:
  static constexpr int32_t kMaxGoods = 200;
  static constexpr int32_t kListSize = 12;
  static constexpr int32_t kBagSlots = 515;
  static constexpr uint8_t kShopMark = 0x80, kChosenMark = 0x10;
  static constexpr uint32_t kTradeGapMs = 2500;
  static constexpr int32_t kMaxCarried = 300;

  // The empty stock: buy mode, ready, prices current, no goods, both lists
  // empty, bag kind 0.
  TZil_Store();
  ~TZil_Store();

  // Writes the entry at the goods count; the count grows only for a price
  // other than 0 (an entry of price 0 is overwritten by the next). Ignored
  // once 200 goods are counted.
  void AddGoods(uint16_t itemId, int16_t extra, int32_t price, uint8_t key);
  void ClearBuyList();
  // Every entry dropped (its chosen mark released), then the list emptied.
  void ClearSellList();
  // Appends the goods position (1-based); ignored with 12 entries, an
  // empty position or when the unit would exceed the load.
  void ChooseGoods(int32_t position);
  // Drops list entry `index` (0-based); the later entries move down.
  void DropBuyEntry(int32_t index);
  // Appends the slot (1-based) of the shop's bag and sets its chosen mark;
  // ignored with 12 entries or a slot that cannot be offered.
  void ChooseBagSlot(int32_t slot);
  // As DropBuyEntry; the dropped slot's chosen mark is released.
  void DropSellEntry(int32_t index);
  // The own slot (0-based) of a bag kind; an empty slot outside 0..514 or
  // a kind outside 0..3.
  static TStoreSlot ReadBagSlot(int32_t bagKind, int32_t slot);
  // The own slot record (nullptr outside the tables).
  static TBagSlot* BagSlot(int32_t bagKind, int32_t slot);
  // The own item count of a bag kind (0 outside 0..3).
  static int32_t BagItemCount(int32_t bagKind);
  // Bag kind of an item kind byte: bag 1 kinds 0, bag 2 1, bag 3 2, else 3.
  static int32_t BagKindOf(uint8_t itemKind);
  // Whether slot (0-based) of the shop's bag may be offered: an item, a
  // shop price, state exactly 0x80.
  bool SlotOfferable(int32_t slot) const;
  void SumBuyList();
  void SumSellList();
  // Whether one more unit of goods `position` (1-based) exceeds the load
  // with the buy list's units; true gives "空间或负重不足".
  bool WeightExceeded(int32_t position) const;
  // Only when ready: [0A] + one entry per buy-list entry (the single byte
  // 0A for an empty list); prices current becomes 0. The list stays.
  void SendBuyList();
  // The trade button (game-clock time `now`, the action already allowed):
  // with either list filled and ready, at least 2500 ms after the last
  // accepted press: the sell list as [32] (ready 0), or without one the
  // buy list at once. False when nothing was sent.
  bool Trade(uint32_t now);
  // The clear button: the current mode's list, only when ready.
  void ClearCurrentList();

  // The goods entry of a 0-based position; nullptr when empty or outside.
  const TStoreGoods* GoodsAt(int32_t position) const;

  // --- Quantity prompts (the right button) ----------------------------------------------
  // Buy mode, goods position (0-based): the number prompt up to the limit
  // (money / price, free load / unit weight, 300 - carried items); nothing
  // for an empty position or goods of weight 0; a limit below 1 gives
  // "空间或负重不足".
  void AskBuyQuantity(int32_t position);
  // Sell mode, slot (0-based) of the shop's bag: the prompt up to the
  // item's slot count, for an offerable slot only.
  void AskSellQuantity(int32_t slot);
  // The prompts' answers: a refusal notice, or the yes/no question of the
  // total with the quantity as its tag.
  void CheckBuyQuantity(bool ok, int32_t number);
  void CheckSellQuantity(bool ok, int32_t number);
  // Yes: the prompted goods' entry N times as one [0A].
  void ConfirmedBuyQuantity(bool yes, int32_t quantity);
  // Yes: up to N offerable slots holding the prompted item, in bag order,
  // marked chosen and sent as one [32]; fewer found, fewer sent.
  void ConfirmedSellQuantity(bool yes, int32_t quantity);
  // The limits the prompts would use; -1 when no prompt opens.
  int64_t BuyLimit(int32_t position) const;
  int64_t SellLimit(int32_t slot) const;
  // The yes/no question of a total.
  static std::string TotalQuestion(int64_t total);

  uint32_t LastTradeTime = 0;
  int32_t GoodsCount = 0;
  std::array<TStoreGoods, kMaxGoods> Goods{};
  std::array<int32_t, kListSize> BuyList{};
  std::array<int32_t, kListSize> SellList{};
  uint8_t Mode = 0;  // 0 buy, 1 sell
  uint8_t Ready = 1;
  uint8_t PricesCurrent = 1;
  int32_t BagKind = 0;
  int32_t BuyCount = 0;
  int32_t SellCount = 0;
  int64_t BuyTotal = 0;
  int64_t SellTotal = 0;
  int32_t PromptPosition = 0;
  int64_t PromptLimit = 0;
  // Set by the shop effect that opened it (read by the tests of openers).
  int32_t ShopId = 0;

 private:
  void SendSellList();
};

extern TZil_Store* Zil_Store;
