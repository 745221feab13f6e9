// Mode 4 of the bonus dialog: the item action menu of a double-clicked
// inventory item (the inventory's selected item).
#include <algorithm>
#include <map>
#include <tuple>

#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/TDru_Bonus.h"
#include "world/crafting/HiddenCraftProducts.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace item_menu {

constexpr uint8_t kStateBits = 0x7F;
constexpr int32_t kChatLineKind = 16;

uint8_t StateOf(const TBagSlot& s) { return s.State & kStateBits; }
bool In(uint16_t v, uint16_t lo, uint16_t hi) { return v >= lo && v <= hi; }
int32_t OwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}
bool Flagged(uint16_t item) { return QueryItemFlagOnly(item); }

// Whether a bag entry takes part in the recycle of the selected item.
bool RecycleMatch(const TBagSlot& s, uint16_t item, uint16_t extra, uint8_t key, uint8_t bag) {
  if (s.ItemId != item) return false;
  const uint8_t state = StateOf(s);
  if (state != Tqo_Role::kNormal && state != Tqo_Role::kUsableBag3) return false;
  const uint16_t sExtra = static_cast<uint16_t>(s.Extra);
  const int32_t cls = SpecialItemClass(item);
  if (bag == 1) {
    const bool plain = cls != 1 && cls != 2 && !Flagged(item);
    if (plain && !TDru_Bonus::InSingleRanges(item)) return true;
    if (plain) return sExtra == extra;
    return sExtra == extra && s.Key == key;
  }
  if (bag == 2) {
    if (cls != 1 && !Flagged(item)) return true;
    return sExtra == extra && s.Key == key;
  }
  return true;
}

// Removes the group's entries from the bags: those in state 0 first, then
// those in state 4, which took part in the count as well (the server takes
// both, so the bags must lose both).
void RemoveGroup(Tqo_Role& role, uint8_t bag, const TRecycleRecord& r) {
  if (bag < 1 || bag > Tqo_Role::kBags) return;
  const Tqo_Role::TBag& b = role.Bags[bag];
  const auto extra = static_cast<int16_t>(r.Extra);
  int32_t plain = 0;
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (s.ItemId == r.Item && s.Extra == extra && s.Key == r.Key && StateOf(s) == Tqo_Role::kNormal) ++plain;
  }
  const int32_t first = std::min<int32_t>(plain, r.Count);
  role.ClearMatchingSlots(r.Item, extra, first, Tqo_Role::kNormal, r.Key);
  role.ClearMatchingSlots(r.Item, extra, r.Count - first, Tqo_Role::kUsableBag3, r.Key);
}

std::string Afterwards(const std::string& text, size_t from) { return from < text.size() ? text.substr(from) : ""; }

}  // namespace item_menu

bool TDru_Bonus::InSingleRanges(uint16_t item) {
  using item_menu::In;
  return In(item, 11179, 11184) || In(item, 12180, 12185) || In(item, 13104, 13109) || In(item, 14094, 14099) ||
         In(item, 15118, 15123) || In(item, 15901, 15906) || In(item, 18119, 18124);
}

void TDru_Bonus::OpenItemMenu(const std::string& payload) {
  const size_t mark = payload.find("#@#");
  ItemName = mark == std::string::npos ? payload : payload.substr(0, mark);
  const std::string rest = mark == std::string::npos ? std::string() : item_menu::Afterwards(payload, mark + 3);
  ShortcutPrompt = "请输入要放置「" + ItemName + "」的物品到快捷列的数量" + rest;
  DiscardPrompt = "请输入要丢弃「" + ItemName + "」物品的数量" + rest;
  RecyclePrompt = "请输入要系统回收「" + ItemName + "」物品的数量" + rest;
  Rows = {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收", "4.统计此类物品数量"};
  // "(1.." and ")" around the held number.
  CountText = rest.size() > 5 ? rest.substr(4, rest.size() - 5) : std::string();
}

void TDru_Bonus::RunItemRow() {
  using namespace item_menu;
  if (!ItemForm || !Role) return Close();
  const uint16_t item = ItemForm->SelectedItemId;
  if (Row == 1) {
    if (!ItemForm->CanPutOnShortcut()) return;
    Close();
    if (TextInputForm)
      TextInputForm->AskNumber(ShortcutPrompt, 0, [](bool ok, int32_t n) {
        if (ItemForm) ItemForm->PutItemsOnShortcuts(ok, n);
      }, ItemForm);
    return;
  }
  if (Row == 4) {
    char line[256];
    std::snprintf(line, sizeof line, "您身上目前有「%s」个「%s」", CountText.c_str(), ItemName.c_str());
    if (NoteLog) NoteLog->AddChatLine(line, kChatLineKind, false, -1);
    return Close();
  }
  if (Row != 2 && Row != 3) return;
  const int32_t map = OwnMap();
  if ((map == 9122 || map == 9140 || map == 9141) && In(item, 44002, 44007)) Row = 3;
  if (IsItemActivated(item, static_cast<uint16_t>(ItemForm->SelectedExtra), ItemForm->SelectedKey)) return;
  if (map == 1802) return;
  // The match the server announced (153/3) refuses a discard here as it
  // does a drop from the bags.
  if (Session && Session->MatchRunning) {
    Notice("比赛中无法丢弃物品");
    return Close();
  }
  if (item == kBeltBag && Role->HasBoxItem()) {
    Notice("请先卸下霹雳腰包上的东西");
    return Close();
  }
  const Tqo_Man* own = OwnMan();
  if (Row == 2 && Dru_ItemNpcManager && own && Dru_ItemNpcManager->SpotBlocked(own->X(), own->Y(), 22)) {
    Notice("请留口饭给别人吧");
    return Close();
  }
  const TItemRecord* record = FindItemRecord(item);
  const uint8_t transfer = record ? record->TransferClass() : 0;
  const bool barred = transfer == 4 || transfer == 5 || transfer == 8 || transfer == 9;
  if (barred && !(Row == 3 && IsHiddenCraftProduct(item))) {
    Notice("此物品无法丢弃");
    return Close();
  }
  Hide();
  Discarding = Row == 2;
  if (TextInputForm)
    TextInputForm->AskNumber(Discarding ? DiscardPrompt : RecyclePrompt, 0,
                             [this](bool ok, int32_t n) { CountEntered(ok, n); }, this);
}

void TDru_Bonus::CountEntered(bool ok, int32_t number) {
  if (!ok || !ItemForm || !Role) return Close();
  Tqo_ItemForm& form = *ItemForm;
  const uint16_t item = form.SelectedItemId;
  if (Discarding) {
    if (Session && Session->DropBlocked) return Close();
    if (number > kMaxDiscard) {
      Notice("一次最多只能丢弃50个");
    } else if (number >= 1) {
      number = std::min(number, form.SelectedMaxCount);
      if (form.GroundItemRoomFor(number)) {
        SendDiscard(number);
        if (item == kBeltBag) {
          form.LayoutPicture = "frm004";
          form.BackgroundPicture = UiPicture(form.LayoutPicture);
          form.ApplyBagLayout(2);
          form.LayoutByte = 2;
        }
      } else {
        Notice("地上物太多，暂时无法丢弃");
      }
    }
    return Close();
  }
  if (item != kBeltBag && number >= 1) {
    number = std::min(number, form.SelectedMaxCount);
    form.SelectedMaxCount = number;
    // The answer outlives this menu: it reads the inventory's selection.
    if (OKCancelForm)
      OKCancelForm->AskYesNo(0, "确定要系统回收「" + ItemName + "」物品" + std::to_string(number) + "个",
                             [](bool yes, int32_t) { TDru_Bonus::RecycleAnswered(yes); }, ItemForm);
  }
  Close();
}

std::vector<TDropEntry> TDru_Bonus::DiscardEntries(const Tqo_Role& role, uint16_t item, uint16_t extra, uint8_t key,
                                                   uint8_t bag, int32_t n, int32_t ownX, int32_t ownY) {
  std::vector<TDropEntry> out;
  if (bag < 1 || bag > 4 || n <= 0) return out;
  const bool exact = (bag == 1 || bag == 2) && SpecialItemClass(item) == 1;
  const Tqo_Role::TBag& b = role.Bags[bag];
  for (int32_t i = 0; i < b.Length && static_cast<int32_t>(out.size()) < n; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (s.ItemId != item || item_menu::StateOf(s) != Tqo_Role::kNormal) continue;
    if (exact && (static_cast<uint16_t>(s.Extra) != extra || s.Key != key)) continue;
    // A ground place around the own character, drawn anew per entry.
    const int32_t x = ownX + ProgramRandom(20) - 10;
    const int32_t y = ownY + ProgramRandom(20) - 10;
    out.push_back({s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, x, y});
  }
  return out;
}

void TDru_Bonus::SendDiscard(int32_t n) {
  if (!ItemForm || !Role) return;
  const Tqo_Man* own = OwnMan();
  const std::vector<TDropEntry> entries =
      DiscardEntries(*Role, ItemForm->SelectedItemId, static_cast<uint16_t>(ItemForm->SelectedExtra),
                     ItemForm->SelectedKey, ItemForm->SelectedBag, n, own ? own->X() : 0, own ? own->Y() : 0);
  if (MsgSender) MsgSender->SendDropEntries(entries);
}

std::vector<TRecycleRecord> TDru_Bonus::BuildRecycleList(Tqo_Role& role, uint16_t item, uint16_t extra, uint8_t key,
                                                         uint8_t bag, int32_t n) {
  std::vector<TRecycleRecord> out;
  if (bag < 1 || bag > 4 || n <= 0) return out;
  // Equal (item, extra, key) triples in the order of their text keys
  // ("%.5d%.5d%.3d"), which is the numeric order of the triple.
  std::vector<std::tuple<uint16_t, uint16_t, uint8_t>> keys;
  const Tqo_Role::TBag& b = role.Bags[bag];
  for (int32_t i = 0; i < b.Length; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (item_menu::RecycleMatch(s, item, extra, key, bag)) keys.emplace_back(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key);
  }
  std::sort(keys.begin(), keys.end());
  const size_t take = std::min(static_cast<size_t>(n), keys.size());
  for (size_t at = 0; at < take;) {
    size_t end = at;
    while (end < take && keys[end] == keys[at]) ++end;
    const auto& [id, ex, k] = keys[at];
    out.push_back({id, ex, k, static_cast<uint16_t>(end - at)});
    item_menu::RemoveGroup(role, bag, out.back());
    at = end;
  }
  return out;
}

void TDru_Bonus::RecycleAnswered(bool ok) {
  if (!ok || !ItemForm || !Role) return;
  const uint16_t item = ItemForm->SelectedItemId;
  const std::vector<TRecycleRecord> records =
      BuildRecycleList(*Role, item, static_cast<uint16_t>(ItemForm->SelectedExtra), ItemForm->SelectedKey,
                       ItemForm->SelectedBag, ItemForm->SelectedMaxCount);
  if (MsgSender) MsgSender->SendRecycle(records);
  if (!mek_HighLevelSkill || Role->CheckItemCount(item, 0, 1)) return;
  using S = Tmek_HighLevelSkill;
  size_t total = 0;
  switch (item) {
    case 58396: total = S::SeriesDefence(1); break;
    case 58397: total = S::SeriesDefence(2); break;
    case 58398: total = S::SeriesDefence(3); break;
    case 37147: total = S::kIceDefence; break;
    default: return;
  }
  mek_HighLevelSkill->Totals[total] -= 100;
}
