#pragma once
// Small helpers of the command panel's units: the list dialog placed for
// one of the panel's lists, and a window made on first use.
#include <cstdint>
#include <string>

#include "ui/StageWindows.h"

class TDru_Form;

// The list dialog at (left, top), width x height, on `picture` with the
// title and no lines; nullptr while it is shown for another list.
TDru_Form* PanelList(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                     const std::string& title);

// The window in the global, created hidden and registered when there is
// none.
template <typename T>
T& WindowOnce(T*& global, const char* name) {
  if (!global) CreateGlobalWindow(global, name, false);
  return *global;
}
