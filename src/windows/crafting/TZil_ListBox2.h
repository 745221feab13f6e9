#pragma once
// The category chooser's drop list: its picture ("ivt006") always, its
// rows (18 pixels high, text 20 pixels right of the left edge, the row
// under the mouse on the hover band, the selected row on the selected
// band) only while the chooser's list is open (IsOpen). A press selects the
// row as a list box does; then OnPicked hears the selected row.
#include <cstdint>
#include <functional>

#include "ui/Tqo_ListBox.h"

class TZil_ListBox2 : public Tqo_ListBox {
 public:
  static constexpr int32_t kTextLeft = 20;
  static constexpr uint16_t kHoverColour = 0x7BEF, kHoverBand = 0x0010;

  explicit TZil_ListBox2(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t PictureId = -1;
  std::function<bool()> IsOpen;
  std::function<void(int32_t row)> OnPicked;
};
