#pragma once
// A grid cell of the goods window (windows/organisations/TDru_ItemForm.h): the 36 x 36
// cell at (Column, Row) of the window's 5 x 4 grid shows the entry of the
// current page at (scroll position + Row) x 5 + Column. It draws the
// entry's icon only while the window says the entry shows (ShowsEntry),
// and is Empty otherwise, so that an empty cell takes no press. A left
// press drags the icon; its release (on the cell or on a slot) places the
// entry, a right press asks the quantity: both are the window's. Hovering
// a shown entry for more than 400 ms of game clock opens the item card
// once; leaving the cell closes it.
#include <cstdint>

#include "ui/Tqo_Image.h"

class TDru_ItemForm;

class TDru_ItemImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;
  static constexpr uint32_t kTooltipDelayMs = 400;

  TDru_ItemImage(TDru_ItemForm* form, int32_t column, int32_t row);

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;

  int32_t Column = 0;
  int32_t Row = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;

 private:
  TDru_ItemForm* form_;
};

// The item card of a hovered goods cell or slot, once the hover has lasted
// more than 400 ms of game clock: shown at (x, y), `hovering` then cleared
// so that it shows once.
void ShowCardWhenDue(bool& hovering, uint32_t hoverStart, uint16_t item, uint16_t value, uint8_t variant,
                     int32_t x, int32_t y);
