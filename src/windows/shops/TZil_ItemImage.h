#pragma once
// A cell of the NPC shop window (windows/shops/TZil_Store_Form.h): pane 0 the
// own bag, 1 the goods, 2 the buy list, 3 the sell list, at (Column, Row)
// of its pane. It draws what the window says it shows. A left press is the
// window's choice (nothing while a sale is outstanding), a right press its
// quantity prompt. A bag or goods cell whose icon shows opens the item card
// once after the mouse rested on it for more than 400 ms of game clock;
// leaving the cell closes it. List cells have no card.
#include <cstdint>

#include "ui/Tqo_Image.h"

class TZil_Store_Form;

class TZil_ItemImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;
  static constexpr uint32_t kTooltipDelayMs = 400;

  TZil_ItemImage(TZil_Store_Form* form, uint8_t pane, int32_t column, int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The right button: the window's quantity prompt for this cell.
  void AskQuantity();

  uint8_t Pane = 0;
  int32_t Column = 0;
  int32_t Row = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;

 private:
  TZil_Store_Form* form_;
};
