#pragma once
// The base of the two read-only headquarters boards, the siege days and
// the headquarters ranking: 599 x 422 at (105, 65), frame "alf001", the
// close box "cls002" 16 x 16 at (555, 27) and a thumb "scr005" 10 x 10 at
// (520, 100) that moves between 100 and 305 and drives nothing (the boards
// do not scroll). Coordinates are the window's own (no border). Headings
// are yellow, rows white, the small font with line height 20 and wrap width
// 300. The close box runs CloseWindow, which the board overrides to free
// itself.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_CloseButton;
class Tqo_ScrollButton;

class TDru_HeadquartersBoard : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 105, kTop = 65, kWidth = 599, kHeight = 422;
  static constexpr int32_t kThumbMin = 100, kThumbMax = 305;
  static constexpr int32_t kLineHeight = 20, kTextWidth = 300;
  static constexpr uint16_t kHeadingColour = 0xFFE0, kRowColour = 0xFFFF;

  TDru_HeadquartersBoard();

  virtual void CloseWindow();
  // Focuses the window and makes it modal.
  void ShowModal();
  // The texts of a frame, in screen coordinates.
  virtual std::vector<TDrawnText> FrameTexts() const = 0;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 protected:
  // A heading or row text at window point (x, y).
  TDrawnText TextAt(int32_t x, int32_t y, const std::string& text, uint16_t colour) const;
};
