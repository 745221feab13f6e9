#pragma once
// The martial-arts record: the arts the server has recorded for the own
// character, each with its recorded level, under the title "目前武功记录".
// Only the recorded arts the character still has are listed; the ids of
// the others go back to the server in one report [98 B5] + ids. Ten rows
// show at once and scroll with the base's arrows and thumb; a click picks
// a row. The window is modal while open; the global is nil while it is
// closed.
//
// Layout (window coordinates): "ash001" 270 x 350 at (290, 85), the scroll
// strip "scr004"; close box (233, 0); up "scr007" (237, 40) and down
// "scr008" (237, height - 72), 12 x 12; thumb "scr005" (238, 58) moving
// between 58 and height - 90; row i at x 15..224, y 70 + 21 i .. 86 + 21 i.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDru_ScrollForm.h"

class TDru_RecordWugon : public TDru_ScrollForm {
 public:
  static constexpr int32_t kVisibleRows = 10;
  static constexpr int32_t kRowLeft = 15, kRowRight = 224, kRowTop = 70, kRowPitch = 21, kRowHeight = 16;

  TDru_RecordWugon();

  // Lists the records of `payload` (4-byte records: skill id, level, both
  // 16-bit little-endian; a trailing part shorter than a record is
  // dropped) that the own character holds, reports the others, then
  // focuses the window and makes it modal.
  void Fill(const std::string& payload);
  // The close box: releases the modal state, leaves the window manager and
  // is freed after the running handler; the global is cleared.
  void CloseWindow() override;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  std::vector<uint16_t> Levels;
  int32_t StripPicture = -1;
};

extern TDru_RecordWugon* Dru_RecordWugon;

// Server message 184 sub-code 5 with its records: nothing while the window
// exists; an empty record shows "目前没有任何武功记录"; otherwise the window
// is made and filled.
void OpenMartialRecord(const std::string& records);
