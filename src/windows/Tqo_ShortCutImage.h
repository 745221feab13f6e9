#pragma once
// One of the control bar's eight shortcut slots: its index (the tag), an
// empty flag and the picture it shows; OnDrop reports where a dragged slot
// was dropped (the bar's OnShortcutDrop). It is not drawn, starts no drag
// and uses no item on a press.
#include <cstdint>
#include <functional>

#include "ui/Tqo_GrBasic.h"

// Least version: not drawn; no drag, no item use on a press
class Tqo_ShortCutImage : public Tqo_GrBasic {
 public:
  using TDropEvent = std::function<void(Tqo_ShortCutImage* dragged, Tqo_GrBasic* target)>;

  explicit Tqo_ShortCutImage(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) {}

  uint8_t Empty = 1;
  TDropEvent OnDrop;
};
