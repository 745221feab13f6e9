#pragma once
// The reward list's part of a window fuzz target: the reward bag made in
// the stage lifetime when none exists, then steps that feed it the notice
// message's reward rows (93, family 1) of any bytes, press its list, its
// refresh button and page buttons, show and hide it and let time pass;
// after each step its count equals its used entries, which form one block
// from entry 1, the window shows one line per used entry, and every
// request queued is a refresh [C1 01 03] with the free places (20..50) or
// a take [C1 01 02] of a line 1..50. A broken rule traps. CheckState
// reads the queued requests, so it runs before the step's queues are
// emptied.
//
// A step is a step byte (taken modulo 8) and its fields (0 past the end):
//   0 a list message: a length byte and that many bytes after [01 01];
//   1 a structured list: replace flag byte, a record count byte, per
//     record a length byte and that many bytes, or for a length of 16 a
//     serial byte, a byte choosing one of the items the target's world
//     knows (knownItems) and a units byte;
//   2 a taken message: a 32-bit serial (a byte 0..7 picks the serial of
//     that entry, 8..255 a serial of the input);
//   3 a press on the list at a line byte (255: below the lines);
//   4 the refresh button;
//   5 Show or Hide (a byte's bit 0);
//   6 a page button (a byte's bit 0: down);
//   7 time passing: a byte x 250 ms of FuzzClock (which the target
//     installs as the platform clock).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/NoticeMessages.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BackFormReciveObj.h"
#include "windows/storage/LBW_BackHandle.h"

namespace fuzz_reward_list {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

inline void Message(const std::string& payload) {
  try {
    HandleNoticeMessage(payload);
  } catch (const TProtocolError&) {
    // A malformed message: the stage drops it so.
  }
}

inline std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

inline void StructuredList(TFuzzInput& in, std::span<const uint16_t> knownItems) {
  std::string m("\x01\x01", 2);
  m += static_cast<char>(in.U8());
  const uint8_t records = in.U8();
  m += static_cast<char>(records);
  m += '\0';
  for (uint8_t i = 0; i < records && in.More(); ++i) {
    const uint8_t length = in.U8();
    m += static_cast<char>(length);
    m += '\0';
    if (length == 16 && !knownItems.empty()) {
      // A whole record of an item the world knows: serial, units a byte.
      const uint8_t serial = in.U8();
      const uint16_t item = knownItems[in.U8() % knownItems.size()];
      m += Le32(serial) + Le32(0) + Le32(item) + Le32(in.U8());
    } else {
      m += FuzzBytes(in, length);
    }
  }
  Message(m);
}

inline void Taken(TFuzzInput& in) {
  const uint8_t pick = in.U8();
  const int32_t serial = pick < 8 ? BackHandle->Entry(pick + 1).Serial : in.I32();
  Message(std::string("\x01\x03", 2) + Le32(static_cast<uint32_t>(serial)) + std::string(1, '\0'));
}

inline void PressLine(TFuzzInput& in) {
  if (!BackFormReciveObj || !BackFormReciveObj->ListBox) return;
  LBW_ListBoxBack& list = *BackFormReciveObj->ListBox;
  const uint8_t line = in.U8();
  const TPoint at = list.ScreenPos();
  const int32_t y = line == 255 ? at.Y + list.Height - 1 : at.Y + (line % 20) * list.LineHeight() + 1;
  list.MouseDown(platform::mbLeft, 0, at.X + 30, y);
}

// One step of the reward list.
inline void Step(TFuzzInput& in, std::span<const uint16_t> knownItems) {
  if (!BackHandle) CreateGlobal(StageLifetime(), BackHandle, "BackHandle");
  switch (in.U8() % 8) {
    case 0: Message(std::string("\x01\x01", 2) + FuzzBytes(in, in.U8())); break;
    case 1: StructuredList(in, knownItems); break;
    case 2: Taken(in); break;
    case 3: PressLine(in); break;
    case 4:
      if (BackFormReciveObj) BackFormReciveObj->RefreshClick();
      break;
    case 5:
      if (in.U8() & 1) BackHandle->Show();
      else BackHandle->Hide();
      break;
    case 6:
      if (!BackFormReciveObj) break;
      if (in.U8() & 1) BackFormReciveObj->PageDown();
      else BackFormReciveObj->PageUp();
      break;
    default: FuzzClock().Advance(250 * static_cast<int64_t>(in.U8())); break;
  }
}

// The rules after every step; the queued requests are checked, not taken.
inline void CheckState() {
  if (!BackHandle) return;
  const LBW_BackHandle& bag = *BackHandle;
  Check(bag.Count >= 0 && bag.Count <= LBW_BackHandle::kEntries);
  for (int32_t n = 1; n <= LBW_BackHandle::kEntries; ++n) Check(bag.Entry(n).Used() == (n <= bag.Count));
  Check(!bag.Entries[0].Used());
  if (BackFormReciveObj && BackFormReciveObj->ListBox) {
    const LBW_ListBoxBack& list = *BackFormReciveObj->ListBox;
    Check(list.LineCount() == bag.Count);
    Check(list.SelectedLine >= 0 && list.SelectedLine <= LBW_BackHandle::kEntries);
  }
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue})
    for (const std::string& m : *queue) {
      if (m.size() < 3 || static_cast<uint8_t>(m[0]) != 0xC1 || m[1] != 0x01) continue;
      if (m[2] == 0x03) {
        Check(m.size() == 4 && static_cast<uint8_t>(m[3]) >= LBW_BackHandle::kLeastFreeForRefresh &&
              static_cast<uint8_t>(m[3]) <= LBW_BackHandle::kEntries);
      } else {
        Check(m[2] == 0x02 && m.size() == 8 && static_cast<uint8_t>(m[7]) >= 1 &&
              static_cast<uint8_t>(m[7]) <= LBW_BackHandle::kEntries);
      }
    }
}

}  // namespace fuzz_reward_list
