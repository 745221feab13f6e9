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
  LBW_SellsHandle(const LBW_SellsHandle&) = delete;
  LBW_SellsHandle& operator=(const LBW_SellsHandle&) = delete;
  // The channels as the window's lines show them.
  std::vector<std::string> StateLines() const;
  std::array<TAuctionChannel, kChannels> Channels{};  // channel c at c - 1
};

// One entry of a channel's waiting queue.
struct TAuctionQueueEntry {
  std::string Name;
  int32_t Position = 0;
};

// Least version: the sales window shows the channels as lines of the list dialog and keeps the channels' queues and the sales lists; no drawing, bidding or offering of its own
class LBW_SellsMainForm : public TServiceWindow {
 public:
  // The sales lists (opcode 181): lists 1-4 at 0-3, and the extra list.
  void ClearLists() {
    for (auto& list : Lists) list.clear();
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
  bool QueuePanelShown = false;
  std::array<bool, 4> QueueInUse{};
  std::array<std::vector<TAuctionQueueEntry>, 4> Queues;
};

// In the bag of the item's kind the first slot holding the item with state
// 21 (held for the auction) and that key goes back to state 0.
void ReleaseAuctionHold(uint16_t itemId, uint16_t extra, uint8_t key);

extern LBW_SellsHandle* SellsHandle;
extern LBW_SellsMainForm* SellsMainForm;
