#pragma once
// A window that closes itself a moment after a close was asked for: 250 ms
// of game clock after RequestClose, its Paint fires OnClose (once). The
// zodiac choice window is one.
#include <cstdint>
#include <functional>

#include "ui/Tqo_Form.h"

class TFal_CloseForm : public Tqo_Form {
 public:
  static constexpr uint32_t kCloseDelayMs = 250;

  // Notes the game clock and sets the close-requested flag.
  void RequestClose();
  // The hover test, the children, then the close event once the delay has
  // passed.
  void Paint(const TPaintContext& ctx) override;

  bool CloseRequested = false;
  uint32_t CloseRequestTime = 0;
  std::function<void()> OnClose;
};
