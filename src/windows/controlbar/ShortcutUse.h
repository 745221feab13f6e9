#pragma once
// The use of a shortcut slot's item (the right press on a slot of the
// control bar): the common steps the item cases share, the case of an
// item number and the whole use path.
#include <cstdint>
#include <string>

struct TShortcut;

// What a case leaves to do: nothing more, or the use by item kind.
enum class TShortcutCase : uint8_t { Done, ByKind };

// One press on slot 0-7 of the own role.
struct TShortcutUse {
  explicit TShortcutUse(int32_t slot);
  // find: the bag slot holding the slot's item, serial and key.
  bool Find();
  // use / release / release or reset / take off / empty / reset / mark pending.
  void Use();
  void Release();
  void ReleaseOrReset();
  void TakeOff();
  void EmptySlot();
  void ResetSlot();
  void MarkPending();
  // item code text: item (2), serial (2), key (1).
  std::string ItemCode() const;
  // remember: the command panel keeps the item for the follow-up action.
  void Remember() const;
  // tool in use: the bag-3 slot found (or the held slot when heldSlot and
  // the slot holds one) gets state 4, the item becomes the role's current
  // tool; tool send: the work request, then that slot's state 0.
  void ToolInUse(bool heldSlot = false);
  void ToolSend();
  void ToolStateZero();

  int32_t Slot;
  TShortcut& S;
  uint16_t Item = 0;
  uint16_t Serial = 0;
  uint8_t Key = 0;
  bool Found = false;
  int32_t Bag = 0;
  int32_t BagSlot = 0;
  int32_t ToolSlot = -1;  // the bag-3 slot ToolInUse marked
};

// The whole press on slot 0-7 (another slot does nothing).
void UseShortcutSlot(int32_t slot);
// The case of the item number (binary search over the sorted ranges); an
// item without a case goes on by kind.
TShortcutCase RunShortcutCase(TShortcutUse& use);
// Whether the case rows are sorted and do not overlap.
bool ShortcutCasesSorted();
