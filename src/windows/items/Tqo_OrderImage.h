#pragma once
// An item slot whose empty state follows its item: every frame a non-zero
// item makes it non-empty and draws its icon, item 0 makes it empty. The
// hover card, the drag and the other events are the prize slot's
// (windows/contests/Tqo_PrizeImage.h); the card shows only for a non-empty slot
// that is not being dragged. The item-exchange and daily-login windows use
// it.
//
// What those windows add: a slot that is not Draggable starts no drag (a
// press only ends the hover and fires OnClickTag with the tag); Extra is
// handed to the item card as its value; a Count above 0 is drawn right-
// aligned at the slot's lower right corner in CountColour; SetItemCount
// sets item and count together.
#include <cstdint>

#include "ui/Tqo_Button.h"
#include "windows/contests/Tqo_PrizeImage.h"

class Tqo_OrderImage : public Tqo_PrizeImage {
 public:
  explicit Tqo_OrderImage(Tqo_GrBasic* parent) : Tqo_PrizeImage(parent) {}

  void SetDraggable(bool on) { Draggable = on; }
  void SetItemCount(uint16_t item, int32_t count);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  bool Draggable = true;
  uint16_t Extra = 0;
  int32_t Count = 0;
  uint16_t CountColour = 0xFFFF;
  TTagEvent OnClickTag;
};
