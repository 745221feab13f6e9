#pragma once
// The auction hall: four channels, each showing one offer (a main item with
// up to five further items, the current price, the current bidder and two
// small numbers). One global object while the player is in the hall
// (SellsHandle), absent otherwise; its window is SellsMainForm.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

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
  // Opens the auction window.
  LBW_SellsHandle();
  // Enters the auction hall: the handle with empty channels and batch, the
  // enter request and the main window. Nothing when the hall is open.
  static void Create();
  LBW_SellsHandle(const LBW_SellsHandle&) = delete;
  LBW_SellsHandle& operator=(const LBW_SellsHandle&) = delete;
  // Frees the channel cells' state: every hold still in the batch is
  // released.
  ~LBW_SellsHandle();
  // The channels as the window's lines show them.
  std::vector<std::string> StateLines() const;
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
};

// One entry of a channel's waiting queue.
struct TAuctionQueueEntry {
  std::string Name;
  int32_t Position = 0;
};

// Least version: the sales window shows the channels as lines of the list dialog and keeps the channels' queues and the sales lists; no drawing, bidding or offering of its own
class LBW_SellsMainForm : public TServiceWindow {
 public:
  // The own-items answer's lists (opcode 181): channels 1-4 at 0-3, each
  // line the name in 22 characters and the place in 3, and the extra list;
  // Queues holds the same lines as names and places.
  void ClearLists() {
    for (auto& list : Lists) list.clear();
    for (auto& queue : Queues) queue.clear();
    Extra.clear();
  }
  std::array<std::vector<std::string>, 4> Lists;
  std::vector<std::string> Extra;
  // Redraws: the channels again as lines.
  void Refresh();
  // With a name: the channel's entry whose first 22 bytes (trimmed) equal
  // it and whose position is not 0 gets position 1. Without: every
  // position goes down by 1, entries below 0 go, positions 2-6 are numbered
  // again. A channel whose queue is not in use is left alone.
  void UpdateQueue(int32_t channel, const std::string& name);
  // Leaves the hall: the leave request, and every auction window and the
  // handle freed (every hold of the batch released).
  void Close();
  // A click at (x, y) on the query text asks the server for the own items'
  // places, at most once in 3000 ms.
  void QueryClick(int32_t x, int32_t y);
  static constexpr int32_t kQueryPauseMs = 3000;
  bool Queried = false;
  int32_t LastQueryMs = 0;
  // The pop-up's lines: per channel with own lines a header ("第一频道" in
  // 21 characters and "顺位"), then the channel's lines (name in 22
  // characters, place right-aligned in 3). HeaderLine[c] is the header's
  // index, -1 for a channel without own lines.
  void BuildOwnQueueLines();
  // Rebuilds the pop-up's lines and shows the pop-up.
  void ShowOwnQueue();
  std::vector<std::string> PopLines;
  std::array<int32_t, 4> HeaderLine{-1, -1, -1, -1};
  bool QueuePanelShown = false;
  std::array<bool, 4> QueueInUse{};
  std::array<std::vector<TAuctionQueueEntry>, 4> Queues;
};

// In the bag of the item's kind the first slot holding the item (id, extra
// value and key) with state 21 (held for the auction) goes back to state 0.
void ReleaseAuctionHold(uint16_t itemId, uint16_t extra, uint8_t key);

extern LBW_SellsHandle* SellsHandle;
extern LBW_SellsMainForm* SellsMainForm;
