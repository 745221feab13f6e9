// The portable stalls' rows of opcode 189. The second edition's rows 41-52
// are the first edition's rows 21-32 with its own windows and pending
// prices; 46 is the second edition's own map stall list, 53-58 the cash box
// and the stall timers. Each routine gets the fields after the sub-code.
#include "handlers/services/StallMessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/ByteCodecs.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace stall_messages {

// The first edition's sub-codes; the second edition's rows 41-52 are these
// plus kSecondOffset.
enum : uint8_t {
  kContents = 21,
  kPutIn = 22,
  kTakenBack = 23,
  kPriceResult = 24,
  kPhraseResult = 25,
  kMapStalls = 26,
  kTakenDown = 27,
  kOfferedItem = 28,
  kSale = 29,
  kGoodsTaken = 30,
  kPhrases = 31,
  kPrices = 32,
  kFurnaceValues = 33,
};
constexpr uint8_t kSecondOffset = 20;
enum : uint8_t {
  kMapStalls2 = 46,
  kCashBox = 53,
  kFirstTerm = 54,
  kSecondTerm = 55,
  kOwnStallOpen = 56,
  kFirstTimerState = 57,
  kSecondTimerFrozen = 58,
};

constexpr size_t kContentsRecordBytes = 7;  // item, extra, count, a byte not read
constexpr size_t kPriceRecordBytes = 12;    // item, extra, price item, price count, money
constexpr size_t kOfferedItemBytes = 14;
constexpr size_t kPhraseBytes = 20;
constexpr size_t kMapLineBytes = 20, kMapLineBytes2 = 50;
constexpr size_t kMapLines = 5;
// A second-edition record needs more than this many bytes.
constexpr size_t kMapRecordMinimum2 = 9;
constexpr uint16_t kFreezingItem = 23062;
constexpr uint8_t kStallLooks = 10;  // stall kinds 1..10 have a look
constexpr uint8_t kTimerFrozen = 1, kTimerRunning = 2;
constexpr int64_t kSecondsPerDay = 86400;

// The key of an item where a message gives none: its kind's full condition.
uint8_t ItemKey(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->MaxDurability() : 0;
}

TStallInOutItemForm* StallWindow(TStallEdition edition) {
  if (edition == TStallEdition::First) return StallInOutItemForm;
  return F_StallInOutItemForm;
}

// The own-stall flag of the bottom bar (the second edition's stall then
// offers only its take-down).
void SetOwnStallFlag(uint8_t on) {
  if (ControlForm) ControlForm->StallTermExpired = on;
}

bool IsOwnId(int32_t id) { return Role && id == Role->RoleId; }

// n x (item, extra, count, a byte not read): each adds to the stall.
void OnContents(TStallEdition edition, const TPayloadReader& r) {
  if (!Role) return;
  r.ForEachRecord(0, kContentsRecordBytes, [edition](const TPayloadReader& rec) {
    TStallEntry e;
    e.StallItemId = rec.Word(0);
    e.StallExtra = rec.Word(2);
    e.StallAmount = rec.Word(4);
    e.Carried = ItemKey(e.StallItemId);
    Role->AddStallItem(edition, e);
  });
}

// Item, extra, key, count: the units went from the bag into the stall.
void OnPutIn(TStallEdition edition, const TPayloadReader& r) {
  const uint16_t item = r.Word(0), extra = r.Word(2), count = r.Word(5);
  const uint8_t key = r.Byte(4);
  if (!Role) return;
  TStallEntry e;
  e.StallItemId = item;
  e.StallExtra = extra;
  e.Carried = key;
  e.StallAmount = count;
  Role->AddStallItem(edition, e);
  Role->ClearMatchingSlots(item, static_cast<int16_t>(extra), count, Tqo_Role::kNormal, key);
  Notice("已将" + std::to_string(count) + "个" + ItemNameOf(item) + "放入随身摊");
}

// Adds `count` units to the bags, one slot each, as long as they take them.
void AddToBags(uint16_t item, uint16_t extra, uint8_t key, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i)
    if (!Role->AddItem(item, static_cast<int16_t>(extra), Tqo_Role::kNormal, key)) break;
}

// Item, extra, key, count: the units came back from the stall to the bag.
void OnTakenBack(TStallEdition edition, const TPayloadReader& r) {
  const uint16_t item = r.Word(0), extra = r.Word(2), count = r.Word(5);
  const uint8_t key = r.Byte(4);
  if (!Role) return;
  AddToBags(item, extra, key, count);
  Notice("已将" + std::to_string(count) + "个" + ItemNameOf(item) + "放入身上");
  Role->TakeStallItem(edition, item, extra, true, count);
}

// Item, extra, result: 1 the waiting price of the item is the place's now,
// 2 it was refused; both consume the waiting entry. A result for an item
// with no waiting entry applies nothing and removes nothing.
void OnPriceResult(TStallEdition edition, const TPayloadReader& r) {
  constexpr uint8_t kChanged = 1, kRefused = 2;
  const uint16_t item = r.Word(0), extra = r.Word(2);
  const uint8_t result = r.Byte(4);
  if (result != kChanged && result != kRefused) return;
  if (result == kChanged) {
    Notice("变更价格成功");
    if (Role) Role->ApplyPendingPrice(edition, item, extra);
    if (TStallInOutItemForm* stall = StallWindow(edition)) stall->UpdateSlot(item, extra);
    if (TSetItemPriceForm* prices = TSetItemPriceForm::Instance(edition)) prices->RefreshPrice(item, extra);
  } else {
    Notice("变更价格失败");
  }
  RemovePendingPrice(edition, item, extra);
}

// Line number, result.
void OnPhraseResult(const TPayloadReader& r) {
  const uint8_t line = r.Byte(0), result = r.Byte(1);
  const char* outcome = result == 1 ? "成功" : result == 2 ? "失败" : "";
  Notice("设定第" + std::to_string(line) + "句对话" + outcome);
}

// Count byte, then that many lines of (length byte, text): at most five
// kept, each cut to `lineBytes` without splitting a character; the others
// are read past.
uint8_t ReadMapLines(TPayloadReader& r, std::array<std::string, kMapLines>& lines, size_t lineBytes) {
  const uint8_t count = r.ReadByte();
  uint8_t kept = 0;
  for (uint8_t i = 0; i < count; ++i) {
    const uint8_t n = r.ReadByte();
    const std::string text = r.ReadBytes(n);
    if (kept < kMapLines) lines[kept++] = CutTextAt(text, lineBytes);
  }
  return kept;
}

// The world-object table with its stall pictures, made and loaded on first
// need.
TDru_ItemNpcManager& StallTable() {
  TDru_ItemNpcManager& table = EnsureItemNpcManager();
  if (!table.GroupLoaded(TDru_ItemNpcManager::kStallGroup)) table.LoadPictureGroup(TDru_ItemNpcManager::kStallGroup);
  return table;
}

// The first edition's stalls on the map, each at its owner's place: n x
// (owner, kind, a byte not read, goods count g, g x 3 goods bytes, lines).
// Each record is read whole before it is used (a cut record ends the
// message); a record of an owner who is not on the map is read past. The
// kind byte is the stall's look.
void OnMapStalls(const std::string& rest) {
  TPayloadReader r(rest);
  while (r.Position() < r.Size()) {
    const int32_t owner = r.ReadInt32();
    const uint8_t kind = r.ReadByte();
    r.ReadByte();
    const uint8_t goodsCount = r.ReadByte();
    const std::string goods = r.ReadBytes(size_t{goodsCount} * 3);
    std::array<std::string, kMapLines> lines;
    const uint8_t kept = ReadMapLines(r, lines, kMapLineBytes);
    Tqo_Man* man = ManOfId(owner);
    if (!man) continue;
    StallTable().AddStall(owner, man->X(), goods, 0, kind, man->Y());
    man->SignX = man->X();
    man->SignY = man->Y();
    // Kinds outside the look table keep the character's look.
    if (kind >= 1 && kind <= kStallLooks) man->StallLook = kind;
    if (kept > 0) {
      man->TitleLines = lines;
      man->TitleLineCount = kept;
    }
  }
}

// The second edition's stalls: n x (owner, x, y, kind, a second byte, goods
// count g, g x 3 goods bytes, lines, title length, title), while more than
// nine bytes remain, each read whole before it is used. The kind byte is
// the look; the bubble keeps the default colour.
void OnMapStalls2(const std::string& rest) {
  TPayloadReader r(rest);
  while (r.Size() - r.Position() > kMapRecordMinimum2) {
    const int32_t owner = r.ReadInt32();
    const int32_t x = r.ReadInt32();
    const int32_t y = r.ReadInt32();
    const uint8_t kind = r.ReadByte();
    const uint8_t second = r.ReadByte();
    const uint8_t goodsCount = r.ReadByte();
    const std::string goods = r.ReadBytes(size_t{goodsCount} * 3);
    std::array<std::string, kMapLines> lines;
    const uint8_t kept = ReadMapLines(r, lines, kMapLineBytes2);
    const uint8_t titleBytes = r.ReadByte();
    const std::string title = r.ReadBytes(titleBytes);
    TDru_ItemNpcManager& table = StallTable();
    table.pendingAdverts = lines;
    table.pendingAdvertCount = kept;
    table.pendingColour = TDru_ItemNpc::kDefaultNameColour;
    table.pendingTitle = title;
    table.AddAdvertisedStall(owner, x, goods, second, kind, y);
    if (IsOwnId(owner)) SetOwnStallFlag(1);
  }
}

// n x owner id: the stalls taken down (the stall, its goods and the
// owner's mark). Without a world-object table only the second edition
// clears the own-stall flag for the own id.
void OnTakenDown(TStallEdition edition, const TPayloadReader& r) {
  r.ForEachRecord(0, 4, [edition](const TPayloadReader& rec) {
    const int32_t owner = rec.Int32(0);
    if (Dru_ItemNpcManager) {
      Dru_ItemNpcManager->RemoveStall(owner);
      if (IsOwnId(owner)) SetOwnStallFlag(0);
    } else if (edition == TStallEdition::Second && IsOwnId(owner)) {
      SetOwnStallFlag(0);
    }
  });
}

// Item, extra, count, price item, price count, money (at least 14 bytes):
// the buyer's view of one item of another player's stall.
void OnOfferedItem(TStallEdition edition, const TPayloadReader& r) {
  if (r.Size() < kOfferedItemBytes) return;
  TStallEntry place;
  place.StallItemId = r.Word(0);
  place.StallExtra = r.Word(2);
  place.StallAmount = r.Word(4);
  place.TermA = r.Word(6);
  place.TermB = r.Word(8);
  place.TermC = static_cast<uint32_t>(r.Int32(10));
  place.Carried = ItemKey(place.StallItemId);
  if (TStallTradeForm* view = TStallTradeForm::OpenInstance(edition)) view->ShowItem(place);
}

// Mode, item, extra, count: 1 sold from the own stall (a barter price
// brings its goods into the stall), 2 bought from another stall.
void OnSale(TStallEdition edition, const TPayloadReader& r) {
  constexpr uint8_t kSold = 1, kBought = 2;
  const uint8_t mode = r.Byte(0);
  const uint16_t item = r.Word(1), extra = r.Word(3), count = r.Word(5);
  if (!Role) return;
  if (mode == kSold) {
    const TStallEntry* place = Role->StallPlace(Role->StallItemIndex(item, extra));
    if (count == 0 || !place) return;
    const uint16_t barterItem = place->TermA, barterCount = place->TermB;
    const bool barter = barterItem != 0 && barterCount != 0;
    // A total past 16 bits is no sale the server made: the message ends
    // before anything changes rather than wrap the stall's count.
    const uint32_t total = uint32_t{count} * barterCount;
    if (barter && total > std::numeric_limits<uint16_t>::max())
      throw TProtocolError("189/29: barter total " + std::to_string(total) + " past 65535");
    Role->TakeStallItem(edition, item, extra, false, count);
    if (barter) {
      TStallEntry goods;
      goods.StallItemId = barterItem;
      goods.Carried = ItemKey(barterItem);
      goods.StallAmount = static_cast<uint16_t>(total);
      Role->AddStallItem(edition, goods);
    }
  } else if (mode == kBought) {
    if (count == 0) {
      Notice("购买失败");
      return;
    }
    AddToBags(item, extra, ItemKey(item), count);
    Notice("购买" + std::to_string(count) + "个" + ItemNameOf(item) + "成功");
  }
}

// Owner, key: one goods item of that stall leaves the ground.
void OnGoodsTaken(const TPayloadReader& r) {
  const int32_t owner = r.Int32(0);
  const uint8_t key = r.Byte(4);
  if (GdItemManager) GdItemManager->RemoveItems(owner, key);
}

// n x (line number, length, text): the own hawking phrases; numbers
// outside 1..5 are skipped.
void OnPhrases(const std::string& rest) {
  if (!Role) return;
  TPayloadReader r(rest);
  uint8_t stored = 0;
  while (r.Position() < r.Size()) {
    const uint8_t line = r.ReadByte();
    const uint8_t n = r.ReadByte();
    const std::string text = r.ReadBytes(n);
    if (line < 1 || line > Role->HawkStrings.size()) continue;
    Role->HawkStrings[line - 1u] = CutTextAt(text, kPhraseBytes);
    ++stored;
  }
  Role->HawkStringCount = stored;
}

// n x (item, extra, price item, price count, money): the own places' prices.
void OnPrices(const TPayloadReader& r) {
  if (!Role) return;
  r.ForEachRecord(0, kPriceRecordBytes, [](const TPayloadReader& rec) {
    TStallEntry e;
    e.StallItemId = rec.Word(0);
    e.StallExtra = rec.Word(2);
    e.TermA = rec.Word(4);
    e.TermB = rec.Word(6);
    e.TermC = static_cast<uint32_t>(rec.Int32(8));
    Role->SetStallItemTerms(e);
  });
}

// The rows both editions share; false for a sub-code that is none of them.
bool OnSharedRow(TStallEdition edition, uint8_t row, const std::string& rest) {
  const TPayloadReader r(rest);
  switch (row) {
    case kContents: OnContents(edition, r); return true;
    case kPutIn: OnPutIn(edition, r); return true;
    case kTakenBack: OnTakenBack(edition, r); return true;
    case kPriceResult: OnPriceResult(edition, r); return true;
    case kPhraseResult: OnPhraseResult(r); return true;
    case kTakenDown: OnTakenDown(edition, r); return true;
    case kOfferedItem: OnOfferedItem(edition, r); return true;
    case kSale: OnSale(edition, r); return true;
    case kGoodsTaken: OnGoodsTaken(r); return true;
    case kPhrases: OnPhrases(rest); return true;
    case kPrices: OnPrices(r); return true;
    default: return false;
  }
}

// A term sent in days, in whole seconds: the fraction of a second is
// dropped; a value that is not a number or whose seconds lie outside 32
// bits ends the message (no timer changes).
int32_t TermSeconds(const std::string& bytes) {
  const double seconds = std::trunc(BytesToDouble(bytes) * kSecondsPerDay);
  constexpr double kLow = std::numeric_limits<int32_t>::min(), kHigh = std::numeric_limits<int32_t>::max();
  if (!(seconds >= kLow && seconds <= kHigh)) throw TProtocolError("189/54-55: a stall term outside 32-bit seconds");
  return static_cast<int32_t>(seconds);
}

TControlBarState::TItemTimer* Timer(size_t n) {
  return ControlBarState ? &ControlBarState->ItemTimers[n] : nullptr;
}

// Days: the first timer (the stall's term) starts now; holding the item
// 23062 freezes it.
void OnFirstTerm(const TPayloadReader& r) {
  const int32_t seconds = TermSeconds(r.Bytes(0, 8));
  const bool freeze = Role && Role->SlotCountOfItem(kFreezingItem) > 0;
  if (TControlBarState::TItemTimer* t = Timer(0)) {
    t->Duration = seconds;
    t->Start = GameClockMs();
    if (freeze) t->Frozen = 1;
  }
  if (ControlForm) {
    ControlForm->StallTermSeconds = seconds;
    if (freeze) ControlForm->StallTimeFrozen = 1;
  }
}

void OnSecondTerm(const TPayloadReader& r) {
  const int32_t seconds = TermSeconds(r.Bytes(0, 8));
  if (TControlBarState::TItemTimer* t = Timer(1)) {
    t->Duration = seconds;
    t->Start = GameClockMs();
    t->Frozen = 0;
  }
}

// State byte of the first timer: 1 frozen, 2 running from now.
void OnFirstTimerState(const TPayloadReader& r) {
  const uint8_t state = r.Byte(0);
  const uint8_t frozen = state == kTimerFrozen ? 1 : 0;
  if (TControlBarState::TItemTimer* t = Timer(0)) {
    t->Frozen = frozen;
    if (state == kTimerRunning) t->Start = GameClockMs();
  }
  if (ControlForm) ControlForm->StallTimeFrozen = frozen;
}

}  // namespace stall_messages

void OnStallMessage(uint8_t subCode, const std::string& rest) {
  using namespace stall_messages;
  if (OnSharedRow(TStallEdition::First, subCode, rest)) return;
  const TPayloadReader r(rest);
  switch (subCode) {
    case kMapStalls: return OnMapStalls(rest);
    case kFurnaceValues:
      if (Role) {
        Role->StallRank = r.Word(0);
        Role->StallValue = r.Int32(2);
      }
      return;
    default: return;
  }
}

void OnStallMessage2(uint8_t subCode, const std::string& rest) {
  using namespace stall_messages;
  if (subCode != kMapStalls2 && subCode >= kContents + kSecondOffset && subCode <= kPrices + kSecondOffset &&
      OnSharedRow(TStallEdition::Second, static_cast<uint8_t>(subCode - kSecondOffset), rest))
    return;
  const TPayloadReader r(rest);
  switch (subCode) {
    case kMapStalls2: return OnMapStalls2(rest);
    case kCashBox: {
      const int32_t money = r.Int32(0);
      if (ControlForm) ControlForm->StallCash = money;
      return;
    }
    case kFirstTerm: return OnFirstTerm(r);
    case kSecondTerm: return OnSecondTerm(r);
    case kOwnStallOpen: return SetOwnStallFlag(1);
    case kFirstTimerState: return OnFirstTimerState(r);
    case kSecondTimerFrozen:
      if (TControlBarState::TItemTimer* t = Timer(1)) t->Frozen = 1;
      return;
    default: return;
  }
}
