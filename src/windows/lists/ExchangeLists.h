#pragma once
// The two exchange lists of the list dialog and the rename answer:
// - the virtual-goods exchange (feature kind 13, "虚拟物品兑换", four tabs):
//   the server's data text (server text 0 of the dialog) holds 7-byte
//   records: item (16-bit), count per exchange (byte), points (16-bit),
//   number remaining (16-bit); a tab lists the records whose item's kind
//   belongs to it; a line asks and its yes buys ([31 3E] item);
// - the training-point prizes (the synchronised exchange list of
//   TRole_SyncInfo, which the command panel's ShowExchangeList shows): a
//   line asks the quantity within the points and the room, the answer sends
//   [31 C5] line, count;
// - the rename prompt of item 37750: a clean name sends [31 3B] tag, name.
// A trailing partial record and records whose item the item table lacks
// are skipped; a prize that costs 0 points is never offered.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TDru_Form;
struct TItemRecord;

constexpr const char* kVirtualGoodsTitle = "虚拟物品兑换";
constexpr const char* kVirtualGoodsHeader = "物品名称             所需点数       剩余数量";

struct TExchangeLine {
  std::string Text;
  std::string Name;
  uint16_t Item = 0;
  uint8_t Flags = 0;
};

// Whether an item kind is listed under tab 1-4.
bool KindInExchangeTab(uint8_t kind, int32_t tab);
// The lines of tab `tab` for the exchange data text, numbered from 1; the
// item records come from `lookup` (nullptr: no such item), or from the
// item table.
using TExchangeItemLookup = std::function<const TItemRecord*(uint16_t item)>;
std::vector<TExchangeLine> ExchangeLines(std::string_view data, int32_t tab, const TExchangeItemLookup& lookup);
std::vector<TExchangeLine> ExchangeLines(std::string_view data, int32_t tab);
// Rebuilds the dialog's lines for the tab (the tab row's handler).
void ExchangeTabFilter(TDru_Form& d, int32_t tab);

void VirtualGoodsChoice(int32_t line);
void VirtualGoodsConfirmed(bool yes, int32_t index);
void ExchangePointChoice(int32_t line);
void ExchangePointEntered(bool ok, int32_t number, int32_t tag);
void RenameEntered(bool ok, const std::string& text, int32_t tag);
