#pragma once
// The cross-server ranking of treasure-box openers ("宝盒风云榜"): rank,
// server name, player name and boxes opened for the 20 places of the
// session's BoxRankingTable, 14 rows at a time, and the player's own open
// count as it was when the window was made. Sends nothing; not modal.
//
// Window at (280, 40), 500 x 450, border 8; background "cser_1", inner
// picture "cser_3"; close box "cls002" (452, 5); up "scr007" (455, 32), down
// "scr008" (455, 370), thumb "cser_2" 15 x 27 moving from 42 to 345 (window
// coordinates). Rows at Top + 80 + 21 r, 16 high.
//
// One global instance, made by the ranking message (CreateGlobalWindow).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
struct TBoxRankingRecord;

class TZUB_KeyKing : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kPlaces = 20, kShownRows = 14;
  static constexpr int32_t kThumbMin = 42, kThumbMax = 345;

  TZUB_KeyKing();

  // Count 20, 14 visible rows, focus (not modal).
  void Show();
  // Resets the cursor, leaves the window manager and frees the window after
  // the running handler; the global is cleared.
  void Close();

  void ScrollUp();
  void ScrollDown();
  // The thumb dragged: the top row follows its position.
  void ThumbMoved();
  // The thumb placed after the top row.
  void PlaceThumb();
  // The thumb's window top for the current top row.
  int32_t ThumbTop() const;
  // The place (1..20) of the row under a screen point; 0 when none.
  int32_t PlaceAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Count = kPlaces;
  int32_t TopRow = 0;  // 0..Count - ShownRows
  int32_t ShownRows = kShownRows;
  int32_t OpenCount = 0;  // the own count when the window was made

  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t BackgroundPicture = -1, InnerPicture = -1;
};

extern TZUB_KeyKing* ZUB_KeyKing;
