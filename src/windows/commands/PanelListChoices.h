#pragma once
// The lines of the command panel's lists (the sect list, item removal),
// the attribute sheet's plus buttons (weapon attributes, resistance
// points), the logistics centre's item list, the death-notice and
// time-query menus with the death notices.
// Each reads its line's values through the list dialog's per-line lists; a
// line the lists do not hold does nothing.
#include <cstdint>

// Least version: no command fills the lists "自创门派名单" (command 3018) and "物品消除" (command 8026): those commands' steps are not known, so SectListChoice and ItemRemovalChoice are reached by no press
// "自创门派名单": the player id of the line (Tags1); the own id is refused.
void SectListChoice(int32_t line);
// "...邀你合并门派": [9E 3B] 1 (yes) or 2.
void AnswerSectMergeInvite(bool yes, int32_t tag);
// "物品消除": a quantity of the stack (count in Tags1) that leaves at least
// one unit; the answer sends [31 5D] item (Tags2), quantity.
void ItemRemovalChoice(int32_t line);
void ItemRemovalEntered(bool ok, int32_t number);
// The weapon-attribute plus button: feature kind 6 for the weapon serial.
void WeaponAttributeClick(int32_t serial);
// The resistance plus buttons (1-5): a question, then [31 1D] tag.
void ResistancePointClick(int32_t tag);
void ResistancePointConfirmed(bool yes, int32_t tag);
const char* ResistanceName(int32_t tag);
// The logistics centre's list: a click takes one unit, a right click asks
// how many, the hover shows the item.
constexpr int32_t kLogisticsBagLimit = 300;
void LogisticsTakeOne(int32_t line);
void LogisticsTakeAsk(int32_t line);
void LogisticsTakeEntered(bool ok, int32_t number);
void LogisticsItemHintHover(int32_t index);
// The menus of the shared list window: the death notices (255/100) and
// the time queries (255/138).
void ShowDeathNoticeMenu();
void ShowTimeQueryMenu();
// Line 1 the notices of being killed, line 2 those of kills.
void ShowDeathNotices(int32_t line);
// Line 1 [31 85], line 2 [31 B5].
void OnTimeQueryChoice(int32_t line);
