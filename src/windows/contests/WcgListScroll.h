#pragma once
// The list scrolling shared by the cross-server and champion-king list
// windows (battle list, camp choice, ranking, team registration, prize
// box), and their small drawing helpers.
//
// A list shows at most RowLimit rows from Position on; VisibleRows is
// recomputed only when the list is refilled (Refill), so a list that
// shrinks while scrolled draws fewer rows until then. The arrows move the
// position by one (down only while it is below Count - RowLimit); the
// dragged thumb sets the position in proportion to its place between
// ThumbMin and ThumbMax; the released thumb is placed back at the
// position's place (at ThumbMin while the list fits).
//
// Rows are 21 pixels apart from Top + 80; a row's rectangle runs 16 pixels
// down, between two x bounds, right and bottom edges outside.
#include <cstdint>
#include <string>

class Tqo_ScrollButton;
struct TPaintContext;

struct TWcgListScroll {
  static constexpr int32_t kFirstRowY = 80, kRowPitch = 21, kRowHeight = 16;

  int32_t RowLimit = 14;
  int32_t ThumbMin = 0, ThumbMax = 0;
  int32_t Position = 0;
  int32_t Count = 0;
  int32_t VisibleRows = 0;
  Tqo_ScrollButton* Thumb = nullptr;

  // Count := count; VisibleRows := the smaller of RowLimit and
  // Count - Position, not below 0.
  void Refill(int32_t count);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The drawn row r (0 .. VisibleRows - 1) whose rectangle holds the screen
  // point, for a window at (left, top) and rows from x0 to x1; -1 when none.
  int32_t RowAt(int32_t left, int32_t top, int32_t x0, int32_t x1, int32_t x, int32_t y) const;
  static int32_t RowY(int32_t top, int32_t r) { return top + kFirstRowY + kRowPitch * r; }
};

// A text of a list window: keyed on a background of 0, the small font
// unless `large`, the shadowed style (9 pixels a half-width character) when
// `shadowed`.
void WcgText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t back, uint16_t fore,
             bool shadowed = false, bool large = false);
// The x where a small-font text of `text` ends at `right` (8 pixels a byte).
inline int32_t WcgRightAligned(int32_t right, const std::string& text) {
  return right - 8 * static_cast<int32_t>(text.size());
}
// The text without its surrounding blanks.
std::string WcgTrimmed(const std::string& text);

class Tqo_Man;
// The map character with the id, the own one included; null for 0 or none.
const Tqo_Man* WcgManOnMap(int32_t id);
