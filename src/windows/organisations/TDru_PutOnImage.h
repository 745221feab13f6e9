#pragma once
// A slot of the goods window (windows/organisations/TDru_ItemForm.h): holds one placed
// item (id, value, variant) and the page it came from; ItemId 0 when
// empty. A cell's icon may be dropped on it. A click on a filled slot
// gives its item back to the page (the window's ReturnSlot). The slot
// draws its item's icon and, hovered for more than 400 ms of game clock,
// opens the item card once; leaving it closes the card.
#include <cstdint>

#include "ui/Tqo_Image.h"

class TDru_ItemForm;

class TDru_PutOnImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;

  TDru_PutOnImage(TDru_ItemForm* form, int32_t index, int32_t column, int32_t row);

  bool Filled() const { return ItemId != 0; }
  void Clear();

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;

  int32_t Index = 0;  // in row-major order
  int32_t Column = 0;
  int32_t Row = 0;
  uint16_t ItemId = 0;
  uint16_t Value = 0;
  uint8_t Variant = 0;
  int32_t SourcePage = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;

 private:
  TDru_ItemForm* form_;
};
