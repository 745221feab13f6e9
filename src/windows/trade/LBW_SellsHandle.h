#pragma once
// The auction hall: four channels, each auctioning one item (a kind of item,
// one or more units) with up to five further items queued, and the batch of
// equal units the player is about to put up. One global object while the
// player is in the hall (SellsHandle), absent otherwise; its windows are
// the main window SellsMainForm (windows/trade/LBW_SellsMainForm.h), the item
// selection window SellsSelectObjForm and the own-items pop-up MySellPop.
#include <array>
#include <cstdint>
#include <string>
#include <vector>


struct TAuctionExtra {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t A = 0, B = 0, Spare = 0;
  std::string Name;
};

struct TAuctionChannel {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Kind = 0;
  uint8_t Count = 0;
  uint8_t Spare = 0;
  std::string Name;
  std::string Bidder;
  uint8_t State = 0;
  uint32_t Price = 0;
  std::array<TAuctionExtra, 5> Extras{};
};

class LBW_SellsHandle {
 public:
  static constexpr int32_t kChannels = 4;
  LBW_SellsHandle() = default;
  // Enters the auction hall: the handle with empty channels and batch, the
  // enter request, and the main window shown modally with its four channel
  // cells. Nothing when the hall is open.
  static void Create();
  LBW_SellsHandle(const LBW_SellsHandle&) = delete;
  LBW_SellsHandle& operator=(const LBW_SellsHandle&) = delete;
  // Every hold still in the batch is released.
  ~LBW_SellsHandle();
  std::array<TAuctionChannel, kChannels> Channels{};  // channel c at c - 1

  // --- The batch of the next auction item --------------------------------------
  static constexpr int32_t kBatchColumns = 4;
  static constexpr int32_t kBatchRows = 6;
  static constexpr int32_t kBatchSize = kBatchColumns * kBatchRows;
  // The highest price a put-up may ask (exclusive).
  static constexpr int32_t kPriceLimit = 12000000;
  // The channel (0..3) the last bid or put-up button chose.
  int32_t CurrentChannel = 0;
  // Entry column * 6 + row, filled column by column; item id 0 is free.
  std::array<TAuctionExtra, kBatchSize> Batch{};
  int32_t BatchCount = 0;
  // The auction item of the last put-up request.
  struct TLastItem {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
    uint8_t Count = 0;
  } LastItem;
  // Empties the batch without touching the held slots.
  void ResetBatch();
  // Releases the hold of every used entry, then empties the batch.
  void ClearBatch();
  // Whether (id, extra, key) may join the batch: every used entry holds
  // exactly that item.
  bool SameBatch(uint16_t itemId, uint16_t extra, uint8_t key) const;
  // Whether the slot is shown in the selection grid: it holds an item whose
  // state is below 16, and in bag 3 it is none of the quest-item ranges.
  static bool SlotAuctionable(int32_t bag, int32_t slot);
  // Runs the bag's refusal tests on the slot and, when all pass, holds it
  // (state 21) in the first free entry. False when refused or when the
  // batch is full.
  bool AddSlotToBatch(int32_t bag, int32_t slot);
  // Puts the item into the first free entry; false when the batch is full.
  bool AddToBatch(uint16_t itemId, uint16_t extra, uint8_t key);
  // Takes the entry out of the batch and releases one held slot of it.
  void TakeOutOfBatch(int32_t entry);
  // The bag's slots holding the slot's item (same id, extra value, key)
  // that are not held (state 20 or 21), at most 24, in slot order.
  std::vector<int32_t> CollectEqualSlots(int32_t bag, int32_t slot) const;
  // How many units of the slot's item the count dialog offers: the
  // collected slots, at most the free batch entries.
  int32_t CountLimit(int32_t bag, int32_t slot) const;
  // The count dialog's answer: the first min(count, limit) collected slots
  // join the batch.
  void AddCountToBatch(int32_t bag, int32_t slot, int32_t count);
  // The price dialog's answer (OK): a price out of range empties the batch
  // with a notice; otherwise the batch becomes the put-up request of the
  // current channel and its slots stay held until the sale result.
  void PutUp(int32_t price);
  // The bid button of channel c (0..3): the channel becomes the current
  // one and, while it auctions an item, the number dialog asks for the bid.
  void BidClick(int32_t channel);
  // The bid dialog's answer (OK): sends the bid when it exceeds the
  // current channel's base byte by more than 100.
  void Bid(int32_t bid);
  // The put-up button of channel c (0..3): the channel becomes the current
  // one and the selection window is shown modally (made on first use).
  void OpenSelect(int32_t channel);
};

// In the bag of the item's kind the first slot holding the item (id, extra
// value and key) with state 21 (held for the auction) goes back to state 0.
void ReleaseAuctionHold(uint16_t itemId, uint16_t extra, uint8_t key);

extern LBW_SellsHandle* SellsHandle;
