#pragma once
// An item cell of the mall and the game windows: an image of an item (by
// id) with the values the owner stores with it: extra value (the count or
// the server's extra field), display mode, a value (a price or spare) and
// the key byte. SetItem stores them and makes the cell empty exactly when
// the id is 0; an empty cell draws nothing and takes no press. A cell in
// display mode 23 (locked) keeps its item but draws no picture. A cell in
// display mode 2 draws its Value (the price) under the icon.
//
// A left press on a non-empty cell fires OnClickTag with the tag (the
// cells never start a drag). A non-empty cell the mouse has rested on for
// more than 400 ms of game clock shows the item card once; leaving the
// cell closes the open pop-up.
#include <cstdint>

#include "ui/Tqo_Button.h"
#include "ui/Tqo_Image.h"

class TFal_ItemImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;
  static constexpr uint8_t kLockedMode = 23;
  static constexpr uint8_t kPriceMode = 2;

  explicit TFal_ItemImage(Tqo_GrBasic* parent = nullptr);

  void SetItem(uint16_t itemId, uint16_t extra, uint8_t mode, int32_t value, uint8_t key);
  // Item 0 and every value 0: the cell is empty.
  void Clear() { SetItem(0, 0, 0, 0, 0); }

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Mode = 0;
  int32_t Value = 0;
  uint8_t Key = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;
  TTagEvent OnClickTag;
};
