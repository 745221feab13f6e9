#include "windows/lists/ExchangeLists.h"

#include <algorithm>
#include <cstdio>

#include "core/NetCommon.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "ui/TDru_ScrollBar.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kExchangeRecordBytes = 7;
constexpr int32_t kBagPlaces = 300;
constexpr int32_t kPrizePlaces = 400;

std::string Format(const char* format, const std::string& text) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, text.c_str());
  return buffer;
}

uint16_t ExchangeListsWord(std::string_view data, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1]) << 8);
}

// The room left under the carrying capacity.
int64_t LoadRoom() {
  return Role ? static_cast<int64_t>(Role->MaxLoad()) - static_cast<int64_t>(Role->CurrentLoad()) : 0;
}

// The prize of a 1-based line of the list: the synchronised exchange list's
// entry.
const TExchangePrice* PrizeOfLine(int32_t line) { return TDru_Form::LineEntry(ExchangeList, line); }

}  // namespace

bool KindInExchangeTab(uint8_t kind, int32_t tab) {
  switch (tab) {
    case 1:
      return kind < 10;
    case 2:
      return kind >= 10 && kind <= 17;
    case 3:
      return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 || kind == 47;
    case 4:
      return kind == 34 || kind == 45;
    default:
      return false;
  }
}

std::vector<TExchangeLine> ExchangeLines(std::string_view data, int32_t tab) {
  return ExchangeLines(data, tab, [](uint16_t item) -> const TItemRecord* {
    return ItemTable && ItemIndexOf(item) != 0 ? &ItemRecord(item) : nullptr;
  });
}

std::vector<TExchangeLine> ExchangeLines(std::string_view data, int32_t tab, const TExchangeItemLookup& lookup) {
  std::vector<TExchangeLine> lines;
  for (size_t at = 0; at + kExchangeRecordBytes <= data.size(); at += kExchangeRecordBytes) {
    const uint16_t item = ExchangeListsWord(data, at);
    const auto count = static_cast<uint8_t>(data[at + 2]);
    const uint16_t points = ExchangeListsWord(data, at + 3);
    const uint16_t remaining = ExchangeListsWord(data, at + 5);
    const TItemRecord* found = lookup(item);
    if (!found) continue;
    const TItemRecord& record = *found;
    if (!KindInExchangeTab(record.Kind(), tab)) continue;
    TExchangeLine line;
    line.Name = record.Name();
    line.Item = item;
    line.Flags = record.Bytes[TItemRecord::kMaxDurability];
    line.Text = Format("%-20s", std::to_string(lines.size() + 1) + "." + line.Name) +
                Format("%8s", std::to_string(points) + "点") + "/" + std::to_string(count) + "个" +
                Format(count < 2 ? "%13s" : "%12s", std::to_string(remaining));
    lines.push_back(std::move(line));
  }
  return lines;
}

void ExchangeTabFilter(TDru_Form& d, int32_t tab) {
  d.ClearLines();
  d.LineData.clear();
  d.Tags1.clear();
  d.Tags2.clear();
  d.Tags3.clear();
  if (d.ScrollBar) d.ScrollBar->SetPosition(0);
  const std::vector<TExchangeLine> lines = ExchangeLines(ServerText(d, 0), tab);
  for (const TExchangeLine& line : lines) {
    d.AddLine(line.Text);
    d.LineData.push_back(line.Name);
    d.Tags1.push_back(line.Item);
    d.Tags2.push_back(0);
    d.Tags3.push_back(line.Flags);
  }
  if (d.ScrollBar) {
    d.ScrollBar->SetPosition(0);
    d.ScrollBar->SetCount(static_cast<int32_t>(lines.size()));
  }
}

void VirtualGoodsChoice(int32_t line) {
  if (!Dru_Form || !Role) return;
  int32_t item = 0;
  if (!IndexValue(Dru_Form->Tags1, line - 1, item)) return;
  const int64_t weight = ItemRecord(static_cast<uint16_t>(item)).Weight();
  if (static_cast<int64_t>(Role->MaxLoad()) < static_cast<int64_t>(Role->CurrentLoad()) + weight) {
    ChoiceNotice("空间或负重不足");
    return;
  }
  if (Role->ItemCount(false) >= kBagPlaces) {
    ChoiceNotice("空间不足");
    return;
  }
  std::string name;
  IndexText(Dru_Form->LineData, line - 1, name);
  if (OKCancelForm) OKCancelForm->AskYesNo(line - 1, "确定购买「" + name + "」？", VirtualGoodsConfirmed, Dru_Form);
}

void VirtualGoodsConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  int32_t item = 0;
  if (!IndexValue(Dru_Form->Tags1, index, item)) return;
  ChoiceSend(RequestBytes({0x31, 0x3E}) + Int16ToBytes(static_cast<uint32_t>(item)));
  Dru_Form->LineData.clear();
  Dru_Form->Tags1.clear();
  Dru_Form->Tags2.clear();
  Dru_Form->Tags3.clear();
}

void ExchangePointChoice(int32_t line) {
  const auto* prize = PrizeOfLine(line);
  if (!prize || !Role || !TextInputForm) return;
  const uint16_t cost = prize->Points;
  if (cost == 0) {
    ChoiceNotice("物品信息有误");
    return;
  }
  const int64_t points = StageFeatureRecords.TrainingPoints;
  if (points < cost) {
    ChoiceNotice("兑换点数不足");
    return;
  }
  int64_t limit = points / cost;
  limit = std::min<int64_t>(limit, kPrizePlaces - Role->ItemCount(false));
  const uint8_t weight = ItemRecord(prize->ItemId).Weight();
  if (limit > 0 && weight != 0) limit = std::min<int64_t>(limit, LoadRoom() / weight);
  if (limit <= 0) {
    ChoiceNotice("空间或负重不足");
    return;
  }
  TextInputForm->AskNumberInRange(line, "请输入要兑换的数量1.." + std::to_string(limit), 0, static_cast<int32_t>(limit),
                                  ExchangePointEntered, Dru_Form);
}

void ExchangePointEntered(bool ok, int32_t number, int32_t tag) {
  if (!ok || ExchangeList.empty()) return;
  const auto* prize = PrizeOfLine(tag);
  if (number <= 0 || !prize) {
    ChoiceNotice("物品信息有误");
    return;
  }
  const uint16_t cost = prize->Points;
  if (static_cast<int64_t>(number) * cost > static_cast<int64_t>(StageFeatureRecords.TrainingPoints)) {
    ChoiceNotice("兑换点数不足");
    return;
  }
  if (!ItemTable || ItemIndexOf(prize->ItemId) == 0 || cost == 0) {
    ChoiceNotice("物品信息有误");
    return;
  }
  ChoiceSend(RequestBytes({0x31, 0xC5}) + Int16ToBytes(static_cast<uint32_t>(tag)) +
             Int16ToBytes(static_cast<uint32_t>(number)));
}

void RenameEntered(bool ok, const std::string& text, int32_t tag) {
  if (!ok) return;
  if ((Session && Session->ContainsDirtyWord(text)) || !IsValidNameText(text)) {
    ChoiceNotice("不正确的新名称");
    return;
  }
  ChoiceSend(RequestBytes({0x31, 0x3B}) + Int16ToBytes(static_cast<uint32_t>(tag)) + text);
}
