#pragma once
// The chat-channel pop-up of the control bar, opened by its channel-list
// button at its own place (160, 412), 90 x 170, picture "add016".
//
// Rows: in the WCG mode, unless the own map is 17334..17336, the three WCG
// channels ("千里传音", "桌频交谈", "队伍交谈") from 114 pixels below its
// top; otherwise the eight normal channels ("千里传音" .. "客服中心") from
// 14 pixels below. Row j spans x Left + 12 .. Left + 76 and 18 pixels from
// its start + 18 j. The row under the mouse is drawn green on red.
//
// A press on a row selects its channel on the bar (the 8-row list: on the
// war-mode panel instead while that exists and the bar is hidden); a press
// elsewhere selects nothing. The window manager closes it as every pop-up.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class Tqo_ChannelPop : public Tqo_PopForm {
 public:
  Tqo_ChannelPop();

  // Whether the pop-up shows the three WCG rows now.
  static bool ShowsWcgRows();
  // The row under the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 private:
  int32_t FirstRowTop() const;
};

extern Tqo_ChannelPop* ChannelPop;
