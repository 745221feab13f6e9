#include "handlers/services/StorageBoxMessages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/StageFeatureRecords.h"
#include "session/TNoteLog.h"
#include "windows/commands/PanelListChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/ListWindowKinds.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace storage_box_messages {

constexpr size_t kItemRecordBytes = 7;
constexpr size_t kNameAt = 7, kNameRoom = 20;
constexpr size_t kEntries = TStageFeatureRecords::kLogisticsRecords;
constexpr uint16_t kLastItemIndex = 30000;
constexpr uint16_t kTitleColour = 1397, kKindColour = 0xFC00, kCountColour = 2016, kLineColour = 0xFFFF;
constexpr const char* kBoxNames[] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
constexpr size_t kWithdrawnTextBytes = 33, kWithdrawnNoticeBytes = 35;

using TEntry = std::array<uint8_t, TStageFeatureRecords::kLogisticsRecordBytes>;

struct TItemRecord7 {
  uint16_t Item = 0, Extra = 0, Count = 0;
  uint8_t Key = 0;
};

TItemRecord7 ReadRecord(const TPayloadReader& r, size_t at) {
  return {r.Word(at), r.Word(at + 2), r.Word(at + 5), r.Byte(at + 4)};
}

void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

bool ItemInTable(uint16_t item, const char* sub) {
  if (ItemIndexOf(item) <= kLastItemIndex) return true;
  WriteErrorLog(std::string("contest ") + sub + ": item " + std::to_string(item) + " lies past the item table");
  return false;
}

std::string EntryName(const TEntry& e) { return RecordName(e.data(), kNameAt, e.size()); }
uint16_t EntryCount(const TEntry& e) { return RecordWord(e.data(), 5); }

std::string EntryLine(const TEntry& e) { return PadRight(EntryName(e), 24) + "x " + std::to_string(EntryCount(e)); }
std::string StoredLine(int32_t count) { return "目前已存放" + std::to_string(count) + "种物品"; }

TEntry MakeEntry(const TItemRecord7& rec) {
  TEntry e{};
  PutWord(e.data(), rec.Item);
  PutWord(e.data() + 2, rec.Extra);
  e[4] = rec.Key;
  PutWord(e.data() + 5, rec.Count);
  const std::string name = CutTextAt(ItemNameOf(rec.Item), kNameRoom);
  e[kNameAt] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), e.begin() + kNameAt + 1);
  return e;
}

bool StorageListShown() {
  using THandler = void (*)(int32_t);
  const THandler* handler = Dru_Form->OnLineRightClick.target<THandler>();
  return handler && *handler == &LogisticsTakeAsk;
}

void ShowContents(uint8_t kind, int32_t entries) {
  if (!Dru_Form) return;
  if (Dru_Form->Shown) {
    WriteErrorLog("storage box list dropped: the list window shows another list");
    return;
  }
  TDru_Form& d = list_window_kinds::Begin(280, 85, 382, 324, "get003");
  d.LargeTitle = false;
  d.Title = "按右键可输入数量";
  d.TitleColor = kTitleColour;
  d.TitleTop = 23;
  d.SubTitle = kBoxNames[kind];
  d.SubTitleColor = kKindColour;
  d.SubTitleLeft = 23;
  d.SubTitleTop = 23;
  d.UserValue1 = kind;
  d.LineColor = kLineColour;
  d.LineLeft = 45;
  d.UserValue2 = 0;
  if (entries > 0) {
    d.UserValue2 = entries;
    d.Footer = StoredLine(entries);
    d.FooterColor = kCountColour;
    d.FooterLeft = 240;
    d.FooterTop = 333;
  }
  d.OnLineClick = LogisticsTakeOne;
  d.OnLineRightClick = LogisticsTakeAsk;
  d.OnLineHover = LogisticsItemHintHover;
  d.CloseOnClick = false;
  d.CloseOnRightClick = false;
  d.ClearLines();
  for (int32_t i = 0; i < entries; ++i) {
    const TEntry& e = StageFeatureRecords.Logistics[static_cast<size_t>(i)];
    d.AddLine(EntryLine(e));
    d.Tags1.push_back(RecordWord(e.data(), 0));
  }
  d.ShowList(2);
}

}  // namespace storage_box_messages

void OnStorageBoxContents(const std::string& fields) {
  using namespace storage_box_messages;
  const TPayloadReader r(fields);
  const uint8_t kind = r.Size() == 0 ? 0 : r.Byte(0);
  auto& contents = StageFeatureRecords.Logistics;
  contents = {};
  size_t stored = 0;
  const size_t records = r.RecordCount(1, kItemRecordBytes);
  for (size_t n = 0; n < records; ++n) {
    const TItemRecord7 rec = ReadRecord(r, 1 + n * kItemRecordBytes);
    if (stored == kEntries) {
      WriteErrorLog("contest 177: a storage box holds at most 100 entries; the rest is refused");
      return;
    }
    if (!ItemInTable(rec.Item, "177")) return;
    // Before the first greater id: equal ids keep their arrival order.
    size_t at = 0;
    while (at < stored && RecordWord(contents[at].data(), 0) <= rec.Item) ++at;
    std::move_backward(contents.begin() + static_cast<std::ptrdiff_t>(at),
                       contents.begin() + static_cast<std::ptrdiff_t>(stored),
                       contents.begin() + static_cast<std::ptrdiff_t>(stored + 1));
    contents[at] = MakeEntry(rec);
    ++stored;
  }
  if (kind > 2) {
    WriteErrorLog("contest 177: box kind " + std::to_string(kind) + " outside 0-2");
    return;
  }
  ShowContents(kind, static_cast<int32_t>(stored));
}

void OnStorageBoxWithdrawn(const std::string& fields) {
  using namespace storage_box_messages;
  const TPayloadReader r(fields);
  const int32_t line = StageFeatureRecords.LogisticsLine;
  TEntry* chosen = line >= 1 && line <= static_cast<int32_t>(kEntries)
                       ? &StageFeatureRecords.Logistics[static_cast<size_t>(line) - 1]
                       : nullptr;
  const std::string name = chosen ? EntryName(*chosen) : std::string();
  const size_t records = r.RecordCount(1, kItemRecordBytes);
  uint16_t lastCount = 0;
  for (size_t n = 0; n < records; ++n) {
    const TItemRecord7 rec = ReadRecord(r, 1 + n * kItemRecordBytes);
    if (!ItemInTable(rec.Item, "178")) return;
    // One unit at a time: a bag that fills simply takes no more.
    for (uint16_t unit = 0; unit < rec.Count; ++unit)
      if (Role) Role->AddItem(rec.Item, static_cast<int16_t>(rec.Extra), 0, rec.Key);
    Notice(CutTextAt(CutTextAt("已成功提领出:" + name, kWithdrawnTextBytes) + "x " + std::to_string(rec.Count),
                     kWithdrawnNoticeBytes));
    lastCount = rec.Count;
  }
  if (records == 0 || !chosen) return;
  const uint16_t left = static_cast<uint16_t>(std::max(0, EntryCount(*chosen) - lastCount));
  PutWord(chosen->data() + 5, left);
  // Only the storage list's lines change: another list may show meanwhile.
  if (!Dru_Form || !StorageListShown()) return;
  Dru_Form->SetLineText(line - 1, EntryLine(*chosen));
  if (left == 0 && Dru_Form->UserValue2 >= 1 && Dru_Form->UserValue2 <= static_cast<int32_t>(kEntries)) {
    --Dru_Form->UserValue2;
    Dru_Form->Footer = StoredLine(Dru_Form->UserValue2);
  }
}

void OnStorageBoxItemsChanged(const std::string& fields) {
  using namespace storage_box_messages;
  const TPayloadReader r(fields);
  const size_t records = r.RecordCount(1, kItemRecordBytes);
  for (size_t n = 0; n < records; ++n) {
    const TItemRecord7 rec = ReadRecord(r, 1 + n * kItemRecordBytes);
    if (!ItemInTable(rec.Item, "179")) return;
    if (Role) Role->ClearMatchingSlots(rec.Item, static_cast<int16_t>(rec.Extra), rec.Count, 0, rec.Key);
  }
}
