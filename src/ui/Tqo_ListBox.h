#pragma once
// A list of text rows. Rows start 10 pixels below the widget's top, one
// every RowHeight pixels. A left press on a row's text (the row's bytes x
// CharWidth from the left edge) selects the row and fires OnSelect; the
// selected row (-1 none) is drawn on the SelectedColour band. Clear and
// AddLine are virtual for the feature list boxes built on this one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class Tqo_ListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kFirstRowOffset = 10;

  explicit Tqo_ListBox(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }

  virtual void Clear();
  virtual void AddLine(const std::string& text);

  // The row under the screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  int32_t Selected = -1;
  int32_t RowHeight = 20;
  int32_t CharWidth = 8;
  uint16_t SelectedColour = 0x001F;
  std::function<void(int32_t row)> OnSelect;
};
