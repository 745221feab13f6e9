#pragma once
// The home decoration window's category list: ten lines a page from the
// window's page x 10, the line under the mouse highlighted, a selected line
// kept (the window's page buttons clear it). Every frame while a line is
// selected and the editor takes row choices (place or delete mode), the
// window's row choice runs with the absolute row page x 10 + line.
#include <cstdint>
#include <functional>

#include "ui/Tqo_ListBox.h"

class TROV_ListBox5 : public Tqo_ListBox {
 public:
  static constexpr int32_t kLinesPerPage = 10;

  explicit TROV_ListBox5(Tqo_GrBasic* parent = nullptr);

  // The line of the page under the screen point, -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  void Draw(const TPaintContext& ctx) override;
  // A left press on a line of the page selects it.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Page = 0;
  uint16_t HoverColour = 0x0010;
  // Whether rows are chosen now, and the choice (absolute row).
  std::function<bool()> Choosing;
  std::function<void(int32_t row)> ChooseRow;
};
