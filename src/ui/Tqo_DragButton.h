#pragma once
// A button the player can drag to another place: it reports clicks and the
// end of a drag.
#include <functional>

#include "ui/Tqo_Form.h"

class Tqo_DragButton : public Tqo_Form {
 public:
  void Click() {
    if (OnClick) OnClick();
  }
  // Moves the button to its dropped place and reports it.
  void EndDrag(int32_t left, int32_t top) {
    Left = left;
    Top = top;
    if (OnDragEnd) OnDragEnd();
  }

  std::function<void()> OnClick;
  std::function<void()> OnDragEnd;
};
