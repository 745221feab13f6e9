#pragma once
// The reward bag: up to 50 items the server offers the player, taken out
// one by one, and filled again on request at most once a minute and only
// while at least 20 of the 50 places are free. One global instance
// (BackHandle), made with the game windows when the in-game stage starts;
// it makes its window (LBW_BackFormReciveObj, registered hidden), which is
// afterwards only shown and hidden. Command 8035 calls Show, a battle
// start Hide; the reward-bag rows of the notice message (opcode 93, family
// 1) call ReceiveList (sub-code 1) and ReceiveTaken (sub-code 3).
//
// Entries 1..50 hold a block of used entries from entry 1 on (an entry is
// used when both its serial and its item id are not 0); Count is always
// the number of used entries. The refresh timer was never started at
// creation, so the first refresh is allowed whatever the clock reads.
#include <array>
#include <cstdint>
#include <string>

#include "core/Timers.h"

class TPayloadReader;

// One offered item: serial, a second value the server sends (kept), the
// item (its low 16 bits are the item id) and the count of units.
struct TRewardEntry {
  int32_t Serial = 0;
  int32_t Second = 0;
  int32_t Item = 0;
  int32_t Units = 0;
  uint16_t ItemId() const { return static_cast<uint16_t>(Item & 0xFFFF); }
  bool Used() const { return Serial != 0 && ItemId() != 0; }
};

class LBW_BackHandle {
 public:
  static constexpr int32_t kEntries = 50;
  static constexpr int32_t kLeastFreeForRefresh = 20;
  static constexpr uint32_t kRefreshGapMs = 60000;
  // The bytes of a list record that are read: four 32-bit values.
  static constexpr size_t kRecordBytes = 16;

  // The refresh timer unstarted, the first-open flag set, the bag empty;
  // the window made and registered with the window manager, not shown.
  LBW_BackHandle();

  // Refresh timer unstarted, count 0, every entry zero.
  void Clear();
  // Hides the NPC talk window; shows the window modally; the first call
  // asks for a refresh (and clears the first-open flag), later calls only
  // fill the list.
  void Show();
  // Queues the window to be hidden, ends its modal state and hides the NPC
  // talk window.
  void Hide();
  // The window's list again: "您没有任何物品" for an empty bag, else one line
  // per used entry: the item name left-aligned in 15 bytes, " X ", the
  // count of units.
  void FillList();
  // Fewer than 20 free places: "背包已有物品,暂时无法刷新"; else, a minute
  // after the last refresh request (or before the first), [C1 01 03] +
  // the free places and the timer restarts; otherwise "还未到刷新时间".
  void RequestRefresh();
  int32_t FreePlaces() const { return kEntries - Count; }
  void SendRefresh(int32_t freePlaces);
  // [C1 01 02] + the serial of entry `line` (1..50) + the line; nothing
  // for a line outside 1..50.
  void SendTake(int32_t line);

  // The list message after its family and sub-code bytes: the window's
  // list cleared; with a replace flag not 0 every entry zeroed and the
  // records read (each a 16-bit length and its bytes, the first 16 used,
  // missing bytes zero; the count of records never read past the message;
  // a record whose serial or item id is 0 skipped; records past 50
  // dropped); then the list filled. A message without its flag byte
  // raises TProtocolError before anything changes.
  void ReceiveList(TPayloadReader& reader);
  // The taken message after its codes: a serial above 0 of a used entry
  // whose item has a record removes every entry of that serial, closes
  // the gaps, adds "恭喜您领取了%s*%d" (name, units) and fills the list;
  // anything else is ignored.
  void ReceiveTaken(TPayloadReader& reader);

  // Into the first entry not used; false (dropped) when all 50 are used or
  // the entry is not a used one.
  bool AddEntry(const TRewardEntry& entry);
  // The number (1..50) of the used entry with the serial, 0 when none.
  int32_t FindEntry(int32_t serial) const;
  // Zeroes every used entry with the serial (the count lowered for each)
  // and closes the gaps; the number removed.
  int32_t RemoveEntry(int32_t serial);
  // Moves later used entries down into the gaps, keeping their order.
  void CloseGaps();

  // Entry n (1..50); entry 0 for any other n, always zero.
  const TRewardEntry& Entry(int32_t n) const;

  int32_t Count = 0;
  // Entries[n] is entry n; Entries[0] stays zero.
  std::array<TRewardEntry, kEntries + 1> Entries{};
  LbwTime_New RefreshTimer;
  uint8_t FirstOpen = 1;
};

extern LBW_BackHandle* BackHandle;
