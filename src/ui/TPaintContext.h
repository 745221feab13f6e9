#pragma once
// What one paint pass hands to every Paint: the surface the frame is drawn
// on, the mouse point of the pass (screen pixels) and the window manager's
// hovered-object slot. Hit testing happens while painting: windows paint
// back to front and each widget that finds the mouse over it claims the
// slot, so the last claimant (the front-most) wins, and the next press goes
// to what the pass found.
#include <cstdint>

#include "platform/Surface16.h"

class Tqo_HoverObject;

struct TPaintContext {
  platform::Surface16 Target;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  Tqo_HoverObject** HoverSlot = nullptr;

  // Makes the object the one under the mouse (the later claim wins).
  void Claim(Tqo_HoverObject* object) const {
    if (HoverSlot) *HoverSlot = object;
  }
  // Whether the mouse point lies in the rectangle (left and top inside,
  // right and bottom outside).
  bool MouseIn(int32_t left, int32_t top, int32_t width, int32_t height) const {
    return MouseX >= left && MouseY >= top && static_cast<int64_t>(MouseX) < static_cast<int64_t>(left) + width &&
           static_cast<int64_t>(MouseY) < static_cast<int64_t>(top) + height;
  }
};
