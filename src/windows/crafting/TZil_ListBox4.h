#pragma once
// The recipe window's detail list: the selected recipe's requirement lines,
// 18 pixels a row, without selection (a press does nothing).
#include <cstdint>

#include "ui/Tqo_ListBox.h"

class TZil_ListBox4 : public Tqo_ListBox {
 public:
  explicit TZil_ListBox4(Tqo_GrBasic* parent = nullptr);
  void MouseDown(uint8_t, uint8_t, int32_t, int32_t) override {}
};
