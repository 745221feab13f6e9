#pragma once
// The storage boxes of the contest and event messages (opcode 169): what a
// box holds, the units taken out and the item changes. Each takes the
// fields after the sub-code. The contents are the stage controller's
// storage records (session/StageFeatureRecords.h: Logistics, 100 entries
// of 28 bytes: item id, extra value, key, count, the item's name cut to 20
// bytes) and the entry chosen in the list window is its LogisticsLine.
//
// - 177 OnStorageBoxContents: box kind 0-2, then 7-byte item records (item
//   id, extra value, key byte, count). The contents are cleared and each
//   record is inserted in item-id order (equal ids in arrival order). Then
//   the shared list window lists them ("按右键可输入数量", the kind's name
//   beneath, "目前已存放" n "种物品" when there is an entry) with the
//   logistics take-one / ask-a-number handlers (windows/commands/PanelListChoices.h)
//   and the kind in UserValue1, the count of entries in UserValue2.
// - 178 OnStorageBoxWithdrawn: a skipped byte, then item records: each
//   record's units go into the bags one at a time (a full bag takes fewer)
//   with a notice "已成功提领出:" name "x " count; then the chosen entry
//   loses the last record's count (never below 0) and its line shows the
//   rest; an entry emptied lowers the window's count and its third line.
//   Without a chosen entry 1-100 no entry and no line changes.
// - 179 OnStorageBoxItemsChanged: a skipped byte, then item records, each
//   taken out of the bags (Tqo_Role::ClearMatchingSlots with state 0).
//
// A box kind above 2 ends 177 after the contents are stored (no window); a
// 101st record or an item past record 30000 of the item table ends the
// handling where it stands. Bytes after the last whole record are ignored.
#include <string>

void OnStorageBoxContents(const std::string& fields);      // 177
void OnStorageBoxWithdrawn(const std::string& fields);     // 178
void OnStorageBoxItemsChanged(const std::string& fields);  // 179
