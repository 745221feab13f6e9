#pragma once
// The bookcase's window (not modal): the manuals carried in bag 3 on the
// left (2 x 3 cells over the bookcase handle's manual places) and the
// bookcase's places on the right (5 x 4 cells over its rows, one scroll
// bar). Pressing a filled cell and releasing the button anywhere moves the
// item across by a request; the server's answers keep the contents.
//
// Storing (a manual cell's drop): with 40 or more in the bookcase silently
// nothing; otherwise the handle stores the manual and its manual place is
// free. Only listed manuals can be pressed, so neither the transfer rules
// nor the activation test apply. Taking (a bookcase cell's drop): with
// items in the bookcase, [9D 08] for the place the cell shows, which is
// free at once (the count follows the server's answer, which lists the
// manual again).
//
// Layout (window coordinates): 527 x 401 at (150, 40) on "home14"; "书   柜"
// in the large font at (240, 50), "请点选欲存放或提领的物品" at (58, 352);
// manual cells at (50 + 40 c, 110 + 40 r); bookcase cells at (200 + 41 c,
// 110 + 40 r), its bar at (410, 106); "pad020" at (330, 345) and "pad021"
// at (410, 345), 56 x 30, both closing; the close box "cls002" at (500, 14).
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class ROV_PlayerBookItemImage;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;

class ROV_PlayerBookItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 40, kWidth = 527, kHeight = 401;
  static constexpr int32_t kManualX = 50, kManualY = 110;
  static constexpr int32_t kCaseX = 200, kCaseY = 110, kCasePitchX = 41;
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kCells = kColumns * kRows;

  ROV_PlayerBookItemForm();

  // Kind 1: the first row 0, the bar's maximum 0; kind 2: the maximum 4;
  // another kind only resets the first row.
  void SetCaseKind(int32_t kind);
  void OnScroll();
  // The drop event of every cell (see the top of this file).
  void OnCellDropped(ROV_PlayerBookItemImage& cell);
  // A manual cell's index row x 5 + column to its manual place: 0 [0][0],
  // 1 [1][0], 5 [0][1], 6 [1][1], 10 [0][2], 11 [1][2]; false for another.
  static bool ManualCellPlace(int32_t index, int32_t& column, int32_t& row);
  // Storing the manual of manual place [column][row].
  void StoreManualAt(int32_t column, int32_t row);
  // Taking the place [column][first row + row].
  void TakeManual(int32_t column, int32_t row);
  // Both buttons and the close box: the bookcase handle closes.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<ROV_PlayerBookItemImage*, 6> ManualCells{};  // row by row
  std::array<ROV_PlayerBookItemImage*, kCells> CaseCells{};  // row by row
  Tqo_ScrollBar* Bar = nullptr;
  int32_t FirstRow = 0;
  int32_t MaxRow = 0;
  Tqo_Button* FirstButton = nullptr;   // "pad020"
  Tqo_Button* SecondButton = nullptr;  // "pad021"
  Tqo_CloseButton* CloseBox = nullptr;
};

extern ROV_PlayerBookItemForm* PlayerBookItemForm;
