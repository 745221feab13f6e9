#pragma once
// One bag cell of the escort agency's consign window, 36 x 36: the slot of
// the current bag its column and row stand for. A press on a filled cell
// sets the handle's click kind (1 left, 2 right) and calls the window's
// OnItemClicked at once; no drag follows. A filled cell the mouse rests on
// shows the item card (price -1) once.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/TBagGridPanel.h"

class LBW_BodyGaurdItemForm;

class LBW_BodyGaurdItemImage : public Tqo_Image {
 public:
  LBW_BodyGaurdItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;

 private:
  LBW_BodyGaurdItemForm* Form() const;
  void Pressed(uint8_t clickKind);
};
