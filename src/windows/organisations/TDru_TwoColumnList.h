#pragma once
// The base of the two-column scrolling lists of the headquarters bids and
// the organisation news: a names column and a second column (the bid, or
// the state) of equal length, eleven rows a page.
//
// Layout (window coordinates; the window has no border): 599 x 422 at
// (105, 65), frame "alf001"; the close box "cls002" 16 x 16 at (555, 27),
// up "scr007" 12 x 12 at (519, 87), down "scr008" 12 x 12 at (519, 316),
// the thumb "scr005" 10 x 10 at (520, 100) travelling 100..305. The
// headings at (80, 90) and (312, 90), yellow; row i of the page at y 110 +
// 20 i, its press area x 80..504 and 16 pixels high. Names are drawn at x
// 80, the second column at x 312 (or, right-aligned, ending at x 488 with 8
// pixels a byte), the small font with line height 20 and wrap width 192.
// The row under the mouse is yellow on red, the selected row yellow, the
// others white.
//
// Scrolling is the scroll base's (windows/dialogs/TDru_ScrollForm.h) with a
// page of eleven rows; a press on the thumb's track (x 520..530, y
// 100..305) above the thumb's top scrolls up one row, at or below it down
// one row; a press on a drawn row selects it.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDrawnText.h"
#include "windows/dialogs/TDru_ScrollForm.h"

class TDru_TwoColumnList : public TDru_ScrollForm {
 public:
  static constexpr int32_t kLeft = 105, kTop = 65, kWidth = 599, kHeight = 422;
  static constexpr int32_t kPageRows = 11;
  static constexpr int32_t kRowTop = 110, kRowPitch = 20, kRowHeight = 16;
  static constexpr int32_t kRowLeft = 80, kRowRight = 504;
  static constexpr int32_t kNameX = 80, kSecondX = 312, kSecondRight = 488;
  static constexpr int32_t kHeadingY = 90;
  static constexpr int32_t kThumbX = 520, kThumbWidth = 10, kThumbMin = 100, kThumbMax = 305;
  static constexpr int32_t kLineHeight = 20, kWrapWidth = 192, kHeadingWidth = 300;
  static constexpr int32_t kByteWidth = 8;
  static constexpr const char* kNameHeading = "---------组织名称---------";

  // `secondHeading` heads the second column; `secondRightAligned` draws
  // that column ending at x 488.
  TDru_TwoColumnList(const char* secondHeading, bool secondRightAligned);

  void AddRow(const std::string& name, const std::string& second);
  // First row 0, RowCount from the columns, ShownCount the rows of the
  // first page, no row selected, the thumb placed.
  void ResetView();
  // Focuses the window and makes it modal.
  void ShowModal();

  // The drawn row (0-based) at a window point, -1 for none.
  int32_t DrawnRowAt(int32_t x, int32_t y) const;
  // The texts of a frame with the mouse at the screen point: the title
  // (TitleTexts), the two headings, then each drawn row's name and second
  // text.
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;
  // The window's own title texts (the bidding list's title); none in the
  // base.
  virtual std::vector<TDrawnText> TitleTexts() const;
  // The title picture (the news list's), drawn over the frame; -1 none.
  int32_t TitlePicture = -1;
  int32_t TitlePictureX = 0, TitlePictureY = 0;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  std::vector<std::string> Seconds;

 protected:
  // The close of a descendant: both columns emptied, the modal state
  // released, the window out of the window manager and freed after the
  // running handler (through the descendant's global).
  void WithdrawList();

 private:
  std::string secondHeading_;
  bool secondRightAligned_ = false;
};
