#pragma once
// The pop-up list of the self-made art windows: mode 1 the wizard's rows,
// mode 2 the sound chooser's. The window that holds it owns it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TDru_PopForm.h"

// Least version: keeps its mode and rows; no rows are drawn, a press chooses nothing
class TDru_WugonPop : public TDru_PopForm {
 public:
  explicit TDru_WugonPop(int32_t mode);
  const int32_t Mode;
  std::vector<std::string> Rows;
};
