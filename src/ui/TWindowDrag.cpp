#include "ui/TWindowDrag.h"

#include <algorithm>

#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

int32_t WindowDragDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) - b, INT32_MIN, INT32_MAX));
}

}  // namespace

void TWindowDrag::Press(Tqo_GrBasic& window, int32_t x, int32_t y) {
  Dragging = true;
  Offset = {WindowDragDifference(x, window.Left), WindowDragDifference(y, window.Top)};
  if (MenuHandler) MenuHandler->SetDragSource(&window);
}

void TWindowDrag::Move(Tqo_GrBasic& window, int32_t x, int32_t y) const {
  if (!Dragging) return;
  const TPoint at = CornerFor(x, y);
  window.SetLeft(at.X);
  window.SetTop(at.Y);
}

bool TWindowDrag::Release(int32_t x, int32_t y, TPoint& at) {
  if (!Dragging) return false;
  Dragging = false;
  at = CornerFor(x, y);
  return true;
}

TPoint TWindowDrag::CornerFor(int32_t x, int32_t y) const {
  return {WindowDragDifference(x, Offset.X), WindowDragDifference(y, Offset.Y)};
}
