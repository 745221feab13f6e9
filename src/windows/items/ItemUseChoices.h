#pragma once
// The handlers the item-use routines install in the list dialog, the
// yes/no dialog and the number prompt: the profession and tool-kind lists
// of the profession item, the feed quantity, the restore doll, the weapon
// choice, the ancient weapon's attributes, the guardian deities' lists, the
// item pick list, and the hover handlers that show an item tooltip for the
// line under the mouse. Each checks its local rules and answers with a
// notice or sends its request; a line, index or slot outside the lists the
// dialog holds does nothing.
#include <cstdint>

// The profession list of item 48033 (line = profession 1-11): the item is
// used and the dialog becomes the tool list of the profession.
void ProfessionChoice(int32_t line);
// The tool list (line 1 or 2) by the profession kept in UserValue2.
void ToolKindChoice(int32_t line);
// The feed items' quantity: 1 up to the count held with the remembered
// extra value and key, at most 250; else "请输入正确数字".
void FeedQuantityEntered(bool ok, int32_t number);
// The restore doll used from the inventory (bag-3 slot) or from a shortcut
// slot (0-7).
void RestoreDollConfirmed(bool yes, int32_t slot);
void RestoreDollShortcutConfirmed(bool yes, int32_t shortcutSlot);
// The weapon list of items 37159-37161: a line asks, the answer sends.
void WeaponChoiceClick(int32_t line);
void WeaponChoiceConfirmed(bool yes, int32_t index);
// The attribute list of item 44097 (line 1 or 2).
void AncientWeaponAttributeChoice(int32_t line);
// Shows the attribute list of item 44097 for the worn ancient weapon.
void ShowAncientWeaponAttributes();
// The guardian deities' lists (items 37284 and 37338) and their lines.
void GuardianDevotionList();
void GuardianDevotionChoice(int32_t line);
void GuardianLevelList();
void GuardianLevelChoice(int32_t line);
// The list of item 37300: lines 1-300 describe LineItems entries 500-799.
void ItemPickChoice(int32_t line);
// Hover handlers (index: the 0-based line under the mouse, -1 none).
void DelayedItemHintHover(int32_t index);
void TagsItemHintHover(int32_t index);
void LineItemHintHover(int32_t index);
void RecipeItemHintHover(int32_t index);
