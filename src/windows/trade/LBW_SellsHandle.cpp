#include "windows/trade/LBW_SellsHandle.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/Tqo_Role.h"

LBW_SellsHandle* SellsHandle = nullptr;

namespace lbw_sells {

constexpr uint16_t kWaistPack = 40943;
constexpr uint8_t kHeldState = Tqo_Role::kAuction;
constexpr uint8_t kShortcutState = Tqo_Role::kOnShortcut;

uint8_t StateCode(const TBagSlot& s) { return static_cast<uint8_t>(s.State & 0x7F); }

// The quest items of bag 3 that never go to the auction.
bool QuestItem(uint16_t id) {
  return (id >= 47037 && id <= 47072) || (id >= 47085 && id <= 47090) || (id >= 47115 && id <= 47138) ||
         (id >= 47147 && id <= 47160);
}

const TBagSlot* SlotAt(int32_t bag, int32_t slot) {
  if (!Role || bag < 1 || bag > 4 || slot < 0 || slot >= Tqo_Role::kBagSlots) return nullptr;
  return &Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
}

std::string ItemName(uint16_t id) {
  const uint16_t index = ItemTable ? ItemIndexOf(id) : 0;
  return index ? ItemTable[index].Name() : std::string();
}

// The item record's price is negative: the item is refused silently.
bool NegativePrice(uint16_t id) {
  const uint16_t index = ItemTable ? ItemIndexOf(id) : 0;
  return index != 0 && ItemTable[index].Price() < 0;
}

bool WaistPackFilled(int32_t bag, uint16_t id) { return bag == 3 && id == kWaistPack && Role->HasBoxItem(); }

}  // namespace lbw_sells

LBW_SellsHandle::~LBW_SellsHandle() { ClearBatch(); }

void LBW_SellsHandle::Create() {
  if (SellsHandle) return;
  CreateGlobal(StageLifetime(), SellsHandle, "SellsHandle");
  if (MsgSender) MsgSender->SendEnterAuction();
  SellsHandle->ResetBatch();
  CreateGlobalWindow(SellsMainForm, "SellsMainForm", false);
  SellsMainForm->ShowModal();
}

void LBW_SellsHandle::OpenSelect(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  CurrentChannel = channel;
  if (!SellsSelectObjForm) CreateGlobalWindow(SellsSelectObjForm, "SellsSelectObjForm", false);
  SellsSelectObjForm->ShowModal();
}

void LBW_SellsHandle::ResetBatch() {
  Batch.fill(TAuctionExtra{});
  BatchCount = 0;
}

void LBW_SellsHandle::ClearBatch() {
  for (TAuctionExtra& e : Batch) {
    if (e.ItemId != 0) ReleaseAuctionHold(e.ItemId, e.Extra, e.A);
    e = TAuctionExtra{};
  }
  BatchCount = 0;
}

bool LBW_SellsHandle::SameBatch(uint16_t itemId, uint16_t extra, uint8_t key) const {
  return std::all_of(Batch.begin(), Batch.end(), [&](const TAuctionExtra& e) {
    return e.ItemId == 0 || (e.ItemId == itemId && e.Extra == extra && e.A == key);
  });
}

bool LBW_SellsHandle::SlotAuctionable(int32_t bag, int32_t slot) {
  const TBagSlot* s = lbw_sells::SlotAt(bag, slot);
  if (!s || s->ItemId == 0 || lbw_sells::StateCode(*s) >= 16) return false;
  return bag != 3 || !lbw_sells::QuestItem(s->ItemId);
}

bool LBW_SellsHandle::AddSlotToBatch(int32_t bag, int32_t slot) {
  // Only a slot the grid shows can be chosen; a held slot chosen again
  // would put one unit into the batch twice.
  if (!SlotAuctionable(bag, slot) || BatchCount >= kBatchSize) return false;
  TBagSlot& s = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  const uint16_t id = s.ItemId;
  const uint16_t extra = static_cast<uint16_t>(s.Extra);
  const uint8_t key = s.Key;
  auto waist = [&] {
    if (!lbw_sells::WaistPackFilled(bag, id)) return true;
    Notice("请先卸下霹雳腰包上的东西");
    return false;
  };
  auto transferable = [&] {
    if (IsItemTransferable(id, 0)) return true;
    Notice("此物品不可拍卖");
    return false;
  };
  auto priced = [&] { return !lbw_sells::NegativePrice(id); };
  auto same = [&] {
    if (SameBatch(id, extra, key)) return true;
    Notice("同一批之拍卖物品必须完全相同");
    return false;
  };
  auto inactive = [&] { return !IsItemActivated(id, extra, key); };
  bool ok = false;
  switch (bag) {
    case 1:
    case 2:
      ok = transferable() && priced() && same() && inactive();
      break;
    case 3:
      ok = waist() && transferable() && inactive() && same();
      break;
    default:
      ok = transferable() && inactive() && priced() && same();
      break;
  }
  if (!ok || !AddToBatch(id, extra, key)) return false;
  s.State = static_cast<uint8_t>((s.State & 0x80) | lbw_sells::kHeldState);
  return true;
}

bool LBW_SellsHandle::AddToBatch(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (BatchCount >= kBatchSize) return false;
  for (TAuctionExtra& e : Batch) {
    if (e.ItemId != 0) continue;
    e = TAuctionExtra{};
    e.ItemId = itemId;
    e.Extra = extra;
    e.A = key;
    e.Name = lbw_sells::ItemName(itemId);
    ++BatchCount;
    return true;
  }
  return false;
}

void LBW_SellsHandle::TakeOutOfBatch(int32_t entry) {
  if (entry < 0 || entry >= kBatchSize) return;
  TAuctionExtra& e = Batch[static_cast<size_t>(entry)];
  if (e.ItemId == 0) return;
  ReleaseAuctionHold(e.ItemId, e.Extra, e.A);
  e = TAuctionExtra{};
  BatchCount = std::max(0, BatchCount - 1);
}

std::vector<int32_t> LBW_SellsHandle::CollectEqualSlots(int32_t bag, int32_t slot) const {
  std::vector<int32_t> found;
  const TBagSlot* chosen = lbw_sells::SlotAt(bag, slot);
  if (!chosen || chosen->ItemId == 0) return found;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < Tqo_Role::kBagSlots && found.size() < static_cast<size_t>(kBatchSize); ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    const uint8_t state = lbw_sells::StateCode(s);
    if (s.ItemId == chosen->ItemId && s.Extra == chosen->Extra && s.Key == chosen->Key &&
        state != lbw_sells::kShortcutState && state != lbw_sells::kHeldState)
      found.push_back(i);
  }
  return found;
}

int32_t LBW_SellsHandle::CountLimit(int32_t bag, int32_t slot) const {
  const int32_t n = static_cast<int32_t>(CollectEqualSlots(bag, slot).size());
  return std::max(0, std::min(n, kBatchSize - BatchCount));
}

void LBW_SellsHandle::AddCountToBatch(int32_t bag, int32_t slot, int32_t count) {
  const std::vector<int32_t> slots = CollectEqualSlots(bag, slot);
  const int32_t limit = CountLimit(bag, slot);
  const int32_t n = std::min(count, limit);
  for (int32_t i = 0; i < n; ++i) AddSlotToBatch(bag, slots[static_cast<size_t>(i)]);
}

void LBW_SellsHandle::PutUp(int32_t price) {
  price = std::max(price, 0);
  if (price == 0 || price >= kPriceLimit) {
    Notice("数目不能太大或零");
    ClearBatch();
    return;
  }
  int32_t taken = 0;
  for (TAuctionExtra& e : Batch) {
    if (e.ItemId == 0) continue;
    LastItem.ItemId = e.ItemId;
    LastItem.Extra = e.Extra;
    LastItem.Key = e.A;
    e = TAuctionExtra{};  // the slot stays held until the sale result
    ++taken;
  }
  BatchCount = 0;
  if (taken == 0) return;
  LastItem.Count = static_cast<uint8_t>(taken);
  if (MsgSender)
    MsgSender->SendAuctionOffer(CurrentChannel, LastItem.ItemId, LastItem.Extra, LastItem.Key, LastItem.Count, price);
}

void LBW_SellsHandle::BidClick(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  CurrentChannel = channel;
  if (Channels[static_cast<size_t>(channel)].ItemId == 0 || !TextInputForm) return;
  TextInputForm->AskNumber("请输入金额", 0, [](bool ok, int32_t bid) {
    if (ok && SellsHandle) SellsHandle->Bid(bid);
  }, SellsMainForm);
}

void LBW_SellsHandle::Bid(int32_t bid) {
  bid = std::max(bid, 0);
  const int32_t channel = std::clamp(CurrentChannel, 0, kChannels - 1);
  if (bid > Channels[static_cast<size_t>(channel)].State + 100) {
    if (MsgSender) MsgSender->SendAuctionBid(channel, bid);
  } else {
    Notice("您的喊价太低了");
  }
}

void ReleaseAuctionHold(uint16_t itemId, uint16_t extra, uint8_t key) {
  if (Role) Role->ReleaseItemState(itemId, static_cast<int16_t>(extra), Tqo_Role::kAuction, key);
}
