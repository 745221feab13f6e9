#pragma once
// A scrolling list of rows of 20 pixels. A row holds a text of at most 30
// bytes (cut on a character boundary, so a double-byte character is never
// split), a selected flag and its 16-bit colour. The rows run from the
// list's top, over the width left of the track (the whole width without
// one), from TopRow on. The owner dresses the list with pictures, each with
// its box relative to the list: the background, the track, the up and down
// buttons (moving TopRow by one row) and the thumb (dragged along the
// track).
//
// A left press on a row fires OnRowClick with its index, marks it the one
// selected row and records it as LastClicked; a right press fires
// OnRowRightClick. While HoverHighlight is on HoverRow follows the row under
// the mouse (-1 none), drawn highlighted, and OnHover fires when it
// changes.
// Least version: no window empties the list with ResetItems yet (the game lobby's group list)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/TBounds.h"
#include "ui/Tqo_GrBasic.h"

class Tqo_Button;
class Tqo_ScrollButton;

struct TN_ListItem {
  std::string Text;
  uint8_t Selected = 0;
  uint16_t Colour = 0xFFFF;
};

class TN_ListBox : public Tqo_GrBasic {
 public:
  static constexpr size_t kMaxTextBytes = 30;
  static constexpr int32_t kRowHeight = 20;

  explicit TN_ListBox(Tqo_GrBasic* parent = nullptr);

  void SetPosition(int32_t x, int32_t y) { SetBounds(x, y, Width, Height); }
  void SetBackground(const std::string& picture, const TBounds& box);
  void SetTrack(const std::string& picture, const TBounds& box);
  void SetUpButton(const std::string& picture, const TBounds& box);
  void SetDownButton(const std::string& picture, const TBounds& box);
  void SetThumb(const std::string& picture, const TBounds& box);

  // Appends a row (an empty text gives an empty row); its index.
  int64_t AddItem(const std::string& text);
  // The row's text; empty out of range.
  std::string GetItem(int64_t index) const;
  void SetItem(int64_t index, const std::string& text);
  void SetItemText(int64_t index, const std::string& text) { SetItem(index, text); }
  void SetItemColor(int64_t index, uint16_t colour);
  // Later rows move up.
  void DeleteItem(int64_t index);
  void Clear();
  // Empties the list and makes room for `count` rows.
  void ResetItems(int64_t count);
  int64_t Count() const { return static_cast<int64_t>(Items.size()); }
  // Rows shown at once, and the highest TopRow.
  int32_t PageRows() const;
  int64_t MaxTopRow() const;
  void SetTopRow(int64_t row);
  // The row under the screen point, -1 when none.
  int64_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<TN_ListItem> Items;
  int64_t TopRow = 0;
  int64_t LastClicked = -1;
  int64_t HoverRow = -1;
  bool HoverHighlight = false;
  uint16_t HighlightColour = 0x001F;
  int32_t BackgroundPicture = -1;
  TBounds BackgroundBox;
  int32_t TrackPicture = -1;
  TBounds TrackBox;
  Tqo_Button* UpButton;
  Tqo_Button* DownButton;
  Tqo_ScrollButton* Thumb;
  std::function<void(int64_t row)> OnRowClick;
  std::function<void(int64_t row)> OnRowRightClick;
  std::function<void(int64_t row)> OnHover;

 private:
  int32_t RowsWidth() const;
  void PlaceThumb();
  void ThumbMoved();
};
