#pragma once
// The world map window: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input. It keeps the server's marks (at most 10 records of three
// 16-bit values); placing them only counts.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input beyond the small-map decision; the marks are kept but not placed
class TZil_MapForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxMarks = 10;
  void PlaceMarks() { ++MarkPlacements; }
  std::array<std::array<uint16_t, 3>, kMaxMarks> Marks{};
  int32_t MarkCount = 0;
  int32_t MarkPlacements = 0;

  // Run when the window is painted and has not decided yet: the world map
  // (view state 1), or on the scene maps of the hundreds 0, 13, 28, 33, 81
  // and 82 that the small map window knows, the small map at the own
  // position (view state 2).
  void DecideSmallMap();
  void Paint(const TPaintContext& ctx) override;
  // The drawing offset of the special maps (1368, 1640, 15935-15950 and
  // 16081-16100) for the point (x, y); false and (0, 0) for any other map.
  static bool SpecialMapOffset(int32_t map, int32_t x, int32_t y, int32_t& outX, int32_t& outY);
  uint8_t ViewState = 0;
  bool Decided = false;
};

extern TZil_MapForm* Zil_MapForm;
