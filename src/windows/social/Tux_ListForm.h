#pragma once
// The small list of the mercenary's eight action modes ("请点选佣兵行动模式"),
// owned by the mercenary window, which makes it, registers it with the
// window manager (hidden) and fills its entries. ShowList takes the
// highlighted mode from the following mercenary and shows the list focused
// and modal; a press on a row sends the action mode [97 06] + the row
// number (also when it is the current mode) and presses the close box,
// which hides the list 250 ms later.
//
// Layout (window coordinates): "add006" 238 x 150 at (300, 150), close box
// "cls002" at (212, 10); the caption at (46, 15) in 0x0841, 224 wide; rows
// 0..3 in a left column at (30, 43 + 21 i), rows 4..7 in a right column at
// (130, 43 + 21 (i - 4)), each hit area 80 x 13 (x 30..110 or 130..210,
// y 43 + 21 i .. 56 + 21 i). The row under the mouse is yellow on a red
// outline, the highlighted mode red, the others blue.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;
struct TDrawnText;

class Tux_ListForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 150, kWidth = 238, kHeight = 150;
  static constexpr int32_t kRows = 8;

  struct TEntry {
    int32_t Number = 0;
    std::string Name;
  };

  Tux_ListForm();

  // Stores the kind, takes the highlighted mode from the following
  // mercenary, rebuilds the name list, focuses the window and makes it
  // modal.
  void ShowList(int32_t kind);
  // Entry `index` (0..7) takes the number and the name; another index is
  // ignored.
  void SetEntry(int32_t index, int32_t number, const std::string& name);
  // The row 0..7 under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The texts of a frame with the mouse at (mouseX, mouseY).
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::string Caption;
  std::array<TEntry, kRows> Entries{};
  std::vector<std::string> Names;
  int32_t Highlighted = 0;
  int32_t ListKind = 0;
  Tqo_CloseButton* CloseBox = nullptr;
};
