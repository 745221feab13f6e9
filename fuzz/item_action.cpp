// The item action menu's recycle and discard lists over random bags: for a
// random selected item (id, extra, key, bag) and number, BuildRecycleList
// must take exactly the entries its records count out of the bags (each
// record's id, extra and key, those entries only), never more than the
// number asked nor than took part, and leave the bags consistent; the
// discard's entries (DiscardEntries, what SendDiscard sends) are at most the
// number asked, each an entry of the selected item in state 0 of its bag,
// with a ground place within -10..9 of the own one, and leave the bags as
// they were.
//
// Input, from the front (every field reads 0 past the end;
// fuzz/seeds/item_action holds a few seeds):
//   a count of bag items, each a record byte (the item of the table below),
//     an extra byte (0..3, so instances repeat), a key byte (0..3) and a
//     state byte (0, 4, 20 or another of 1..7 from its low bits);
//   then the selection: a record byte, extra, key, a bag byte (0..5) and a
//     number byte (the number asked, -1..254);
//   the own place's low bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"
#include "windows/events/TDru_Bonus.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace item_action_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Items of the four bags, one of the activatable weapon ranges, the belt
// bag, a stone of the mine maps and an item the table does not know.
struct TFuzzItem {
  uint16_t Number;
  uint8_t Kind;
};
constexpr TFuzzItem kItems[] = {{30001, 20}, {30002, 20}, {1003, 1}, {34361, 6}, {11180, 6},
                                {31005, 21}, {40943, 20}, {44003, 20}, {57001, 31}, {65000, 20}};
constexpr uint16_t kUnknownItem = 65000;

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  MakeFuzzWorld("item_action");
  std::string file = testkit::ItemFileHeader();
  for (const TFuzzItem& item : kItems) {
    if (item.Number == kUnknownItem) continue;
    testkit::CardItem c;
    c.id = item.Number;
    c.name = "item" + std::to_string(item.Number);
    c.kind = item.Kind;
    file += testkit::CardItemRecord(c);
  }
  const std::string folder = DataFolder() + "/Dat";
  platform::CreateDirectories(folder);
  platform::WriteFileAtomic(folder + "/Item3.dat", file);
  LoadItemTable();
  BuildItemIdIndex();
}

Tqo_Role& FreshRole() {
  static Tqo_Role* const role = new Tqo_Role();
  role->ClearBags();
  role->AddItemMark = 0;
  return *role;
}

using TEntry = std::tuple<uint16_t, uint16_t, uint8_t, uint8_t>;  // item, extra, key, state
// The bags' entries with their numbers.
std::map<std::pair<int32_t, TEntry>, int32_t> Content(const Tqo_Role& role) {
  std::map<std::pair<int32_t, TEntry>, int32_t> out;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    const Tqo_Role::TBag& b = role.Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length; ++i) {
      const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      if (s.ItemId != 0)
        ++out[{bag, TEntry{s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, static_cast<uint8_t>(s.State & 0x7F)}}];
    }
  }
  return out;
}

bool Consistent(const Tqo_Role& r) {
  int32_t total = 0;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const Tqo_Role::TBag& b = r.Bags[static_cast<size_t>(bag)];
    int32_t used = 0;
    for (int32_t i = 0; i < b.Length; ++i) used += b.Slots[static_cast<size_t>(i)].ItemId != 0;
    if (used != b.ItemCount) return false;
    total += used;
  }
  return total == r.TotalItemCount;
}

void Run(const uint8_t* data, size_t size) {
  TFuzzInput in(data, size);
  Tqo_Role& role = *Role;
  const int32_t count = in.U8();
  for (int32_t i = 0; i < count; ++i) {
    const TFuzzItem& item = kItems[in.U8() % std::size(kItems)];
    const auto extra = static_cast<int16_t>(in.U8() % 4);
    const uint8_t key = in.U8() % 4;
    const uint8_t s = in.U8();
    const uint8_t state = s < 128 ? 0 : s < 192 ? 4 : s < 224 ? 20 : static_cast<uint8_t>(1 + s % 7);
    role.AddItem(item.Number, extra, state, key);
  }
  const uint16_t item = kItems[in.U8() % std::size(kItems)].Number;
  const uint16_t extra = in.U8() % 4;
  const uint8_t key = in.U8() % 4;
  const uint8_t bag = in.U8() % 6;
  const int32_t n = static_cast<int32_t>(in.U8()) - 1;
  const int32_t ownX = in.U8() * 8, ownY = in.U8() * 8;

  const auto before = Content(role);
  const std::vector<TDropEntry> drops = TDru_Bonus::DiscardEntries(role, item, extra, key, bag, n, ownX, ownY);
  Check(Content(role) == before);
  Check(static_cast<int32_t>(drops.size()) <= std::max(n, 0));
  for (const TDropEntry& d : drops) {
    Check(d.Item == item);
    Check(before.count({bag, TEntry{d.Item, d.Extra, d.Key, 0}}) == 1);
    Check(d.X >= ownX - 10 && d.X <= ownX + 9 && d.Y >= ownY - 10 && d.Y <= ownY + 9);
  }

  const std::vector<TRecycleRecord> records = TDru_Bonus::BuildRecycleList(role, item, extra, key, bag, n);
  Check(Consistent(role));
  const auto after = Content(role);
  int32_t taken = 0;
  std::map<std::pair<int32_t, TEntry>, int32_t> expected = before;
  for (const TRecycleRecord& r : records) {
    Check(r.Item == item && r.Count > 0);
    taken += r.Count;
    // The group's entries leave state 0 first, then state 4.
    int32_t left = r.Count;
    for (uint8_t state : {uint8_t{0}, uint8_t{4}}) {
      auto it = expected.find({bag, TEntry{r.Item, r.Extra, r.Key, state}});
      if (it == expected.end()) continue;
      const int32_t take = std::min(left, it->second);
      it->second -= take;
      left -= take;
      if (it->second == 0) expected.erase(it);
    }
    Check(left == 0);
  }
  Check(taken <= std::max(n, 0));
  Check(after == expected);
}

}  // namespace item_action_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  item_action_fuzz::SetUpOnce();
  Role = &item_action_fuzz::FreshRole();
  item_action_fuzz::Run(data, size);
  EndAllLifetimes();
  Role = nullptr;
  return 0;
}
