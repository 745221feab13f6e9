#pragma once
// One of the control bar's eight command buttons: it carries a command code
// (group * 1000 + index; -1 = empty), which the options restore per page. It
// is not drawn and a press does nothing.
#include <cstdint>

#include "ui/Tqo_GrBasic.h"

// Least version: only the command code; neither drawn nor pressed
class Tqo_TagButton : public Tqo_GrBasic {
 public:
  static constexpr int32_t kEmpty = -1;

  explicit Tqo_TagButton(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

  // Binds the button to a command code.
  void SetCommand(int32_t code) { Command = code; }

  int32_t Command = kEmpty;
};
