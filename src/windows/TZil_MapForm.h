#pragma once
// The world map window: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input. It keeps the server's marks (at most 10 records of three
// 16-bit values); placing them only counts.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input; the marks are kept but not placed
class TZil_MapForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxMarks = 10;
  void PlaceMarks() { ++MarkPlacements; }
  std::array<std::array<uint16_t, 3>, kMaxMarks> Marks{};
  int32_t MarkCount = 0;
  int32_t MarkPlacements = 0;
};

extern TZil_MapForm* Zil_MapForm;
