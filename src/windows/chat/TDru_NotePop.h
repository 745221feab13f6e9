#pragma once
// The chat log's right-click menu about a line's sender: five entries,
// 105 x 109 on its background "org009", opened at the click by the log and
// closed as every pop-up is (a press elsewhere).
//
//   1 "设成拒听者"  put the sender on the ignore list
//   2 "设成好友"    put the sender on the friend list
//   3 "设定字型颜色" open the chat-colour window
//   4 "邀请对方切磋" invite the sender to a sparring match
//   5 "复制"        copy the line's message to the clipboard
//
// Each caption lies at (7, 12 + 18 (entry - 1)); it is drawn green on red
// while the mouse is over its caption rectangle, else dark on nothing. A
// press acts on the first entry whose click rectangle holds it; while the
// cursor's kind is not 0 only the first two act.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class TDru_NotePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kEntries = 5;

  TDru_NotePop();

  // The entry (1-5) whose click rectangle holds the screen point, 0 none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // Runs an entry's action.
  void Choose(int32_t entry);

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
};
