#pragma once
// The friend search pop-up over the pet errands window: the own friend list
// (the client options' friend names) as a scrolling list; a press on a name
// puts it into the errands window's name editor and leaves the pop-up open.
// The errands window makes it (one global, SearchFriPop), registers it,
// sets its item count to the number of friends and opens it at (405, 100);
// the errands window frees it when it closes.
//
// 140 x 199 on "mek001" (drawn without colour key), the track "ash011"
// along the right edge; row i shows friend TopIndex + i at (Left + 5,
// Top + 22 + 20 i), green on red while the mouse lies on it.
#include <cstdint>

#include "ui/TDru_PopForm.h"

class Tmek_SearchFriPop : public TDru_PopForm {
 public:
  static constexpr int32_t kLeft = 90, kTop = 50, kWidth = 140, kHeight = 199;
  static constexpr int32_t kRowLeft = 5, kRowTop = 22, kRowRight = 132, kRowHeight = 16, kRowStep = 20;

  Tmek_SearchFriPop();

  // The visible row whose press rectangle holds the screen point; -1 for
  // none (the first row's rectangle starts one pixel further left than its
  // hover rectangle).
  int32_t RowAt(int32_t x, int32_t y) const;
  // The friend number a visible row shows.
  int32_t FriendOfRow(int32_t row) const { return row + TopIndex; }

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
};

extern Tmek_SearchFriPop* SearchFriPop;
