#pragma once
// An item slot of the prize window (windows/contests/Tqo_PrizeForm.h): it shows the
// icon of its item (0 none), which is also the icon that follows the mouse
// while the slot is dragged. Empty slots draw nothing and start no drag but
// take drops. Hovering a shown item for more than 400 ms of game clock
// opens the item card once, with the extra-flags byte of the item's record
// (0 without a record); leaving the slot closes the open pop-up. A press
// starts the drag (Tqo_Image) and ends the hover; a double click does
// nothing.
#include <cstdint>

#include "ui/Tqo_Image.h"

class Tqo_PrizeImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;
  static constexpr uint32_t kTooltipDelayMs = 400;

  explicit Tqo_PrizeImage(Tqo_GrBasic* parent);

  // The item, and the empty flag following it.
  void SetItem(uint16_t item);

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void Draw(const TPaintContext& ctx) override;

  uint16_t Item = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;

 protected:
  // The icon at the parent's client origin plus the slot's place, then,
  // with `card`, the item card when the hover is due.
  void DrawItem(bool card);
};
