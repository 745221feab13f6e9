#pragma once
// The flower window's phrase rows: four rows of 18 pixels from 10 pixels
// below the top, each the first 52 bytes of its entry drawn from 9 pixels
// in, the row under the mouse green on red, the others red without a
// background. TopRow is the first shown entry.
//
// A press finds the shown row whose text it hits (from 20 pixels in, 12
// pixels a byte of the shown text) and selects that entry; a press on no
// row keeps the selection. Then, when an entry is selected, OnPick hears
// it (so a press beside the rows picks the last entry again; nothing
// happens while none was ever selected).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_ListBox.h"

class Tux_ListBox : public Tqo_ListBox {
 public:
  static constexpr int32_t kShownRows = 4;
  static constexpr size_t kShownBytes = 52;
  static constexpr int32_t kTextLeft = 9;
  static constexpr int32_t kHitLeft = 20;
  static constexpr int32_t kListWidth = 440, kListHeight = 50;

  explicit Tux_ListBox(Tqo_GrBasic* parent = nullptr);

  // The shown row (0 = first shown) whose text holds the screen point; -1
  // when none.
  int32_t ShownRowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t TopRow = 0;
  std::function<void(int32_t entry)> OnPick;
};
