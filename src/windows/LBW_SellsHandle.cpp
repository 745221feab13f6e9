#include "windows/LBW_SellsHandle.h"

#include "ui/StageWindows.h"
#include "windows/ServiceLines.h"
#include "world/Tqo_Role.h"

LBW_SellsHandle* SellsHandle = nullptr;
LBW_SellsMainForm* SellsMainForm = nullptr;

LBW_SellsHandle::LBW_SellsHandle() {
  if (!SellsMainForm) CreateGlobalWindow(SellsMainForm, "SellsMainForm", true);
}

std::vector<std::string> LBW_SellsHandle::StateLines() const {
  std::vector<std::string> lines;
  for (int32_t c = 0; c < kChannels; ++c) {
    const TAuctionChannel& ch = Channels[static_cast<size_t>(c)];
    lines.push_back("第" + std::to_string(c + 1) + "频道 " + ch.Name + " " + std::to_string(ch.Price) + " " +
                    ch.Bidder + " " + std::to_string(ch.Count) + "/" + std::to_string(ch.State));
  }
  return lines;
}

void LBW_SellsMainForm::Refresh() {
  Record("Refresh");
  if (SellsHandle) ShowServiceLines("拍卖", SellsHandle->StateLines());
}

void LBW_SellsMainForm::UpdateQueue(int32_t channel, const std::string& name) {
  if (channel < 1 || channel > 4) return;
  const size_t c = static_cast<size_t>(channel - 1);
  if (!QueueInUse[c]) return;
  std::vector<TAuctionQueueEntry>& q = Queues[c];
  if (!name.empty()) {
    for (TAuctionQueueEntry& e : q) {
      std::string head = e.Name.substr(0, 22);
      while (!head.empty() && static_cast<uint8_t>(head.back()) <= ' ') head.pop_back();
      while (!head.empty() && static_cast<uint8_t>(head.front()) <= ' ') head.erase(head.begin());
      if (head == name && e.Position != 0) {
        e.Position = 1;
        break;
      }
    }
  } else {
    for (TAuctionQueueEntry& e : q) --e.Position;
    std::erase_if(q, [](const TAuctionQueueEntry& e) { return e.Position < 0; });
    int32_t next = 2;
    for (TAuctionQueueEntry& e : q)
      if (e.Position >= 2 && next <= 6) e.Position = next++;
  }
  Record("UpdateQueue", {channel});
}

void ReleaseAuctionHold(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (Role) Role->ReleaseItemState(itemId, static_cast<int16_t>(extra), Tqo_Role::kAuction, key);
}
