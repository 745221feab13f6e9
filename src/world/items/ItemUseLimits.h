#pragma once
// Whether the own character may use an item at all, asked by the
// inventory's and the shortcut bar's use paths before a request is built:
// the item record's requirements (CanUseItem), the limits tied to
// particular item numbers (CheckItemUseLimits): room and weight for
// the packs, combat-experience caps, the once-only hammers, the elixir
// scrolls, the effect caps, gender and organisation. A refusal is told
// here (or silent); the hammers and the elixir entries keep what was
// accepted, so the test runs once per use. Item 37750 asks for the new
// name (the command panel's rename answer) and is not used itself.
// The shortcut bar's own test (CanPutItemOnShortcut) is here too.
#include <cstdint>
#include <span>

// Whether the record's requirements are met: a food that would take the
// satiety above 100 (told "饱食度太高，无法食用"), the required skill's level
// (a character who lacks the skill altogether passes; 3607 may be met by
// 3616 at 60), literacy (code 170), trade (172) or a basic skill's level
// (kind 1) or experience (kind 2), and the gender. Every refusal but the
// satiety one is silent. A basic-skill code naming no skill (index above
// 14) is bad item data: refused and logged. An item without a record passes.
bool CanUseItem(uint16_t item);
// Whether the item may be used now (false for an item without a row).
bool CheckItemUseLimits(uint16_t item, uint16_t second, uint8_t third);
// The room a list of (item, count) needs: weight (record weight x count)
// and slots (the counts), each at least 0.
struct TPackLoad {
  int32_t Weight = 0;
  int32_t Slots = 0;
};
struct TPackEntry {
  uint16_t Item;
  int32_t Count;
};
TPackLoad PackLoadOfList(std::span<const TPackEntry> list);
// The contents table of packs 28315 and 28316 (the pack itself last, count
// -1); empty for another item.
std::span<const TPackEntry> PackContentsOf(uint16_t pack);
// Whether the item may go onto the shortcut bar: category 44 and the
// slot-machine and exchange items (use kind 1, value 3 or 4) and a list of
// numbers are told "此物品不能放置快捷列上"; the gift tokens 23045 and 23046
// are refused silently.
bool CanPutItemOnShortcut(uint16_t item);
