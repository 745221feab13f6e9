#pragma once
// Dragging a window by its background: the press keeps the mouse's offset
// from the window's corner and makes the window the drag source, a drag
// moves the corner with the mouse, the release ends the drag and tells
// where the corner came to rest, for the window's own rule of putting a
// window that left the screen back. Corners are held to the 32-bit range,
// so a far mouse point never wraps.
#include <cstdint>

#include "ui/TPoint.h"

class Tqo_GrBasic;

struct TWindowDrag {
  void Press(Tqo_GrBasic& window, int32_t x, int32_t y);
  // Moves the window's corner with the mouse while a drag runs.
  void Move(Tqo_GrBasic& window, int32_t x, int32_t y) const;
  // Ends a running drag: true with the corner for the mouse point in `at`;
  // false when no drag ran.
  bool Release(int32_t x, int32_t y, TPoint& at);

  bool Dragging = false;
  TPoint Offset{};

 private:
  TPoint CornerFor(int32_t x, int32_t y) const;
};
