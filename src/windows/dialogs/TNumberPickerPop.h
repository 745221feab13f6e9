#pragma once
// The common part of the month and day pop-ups of the character-creation
// window: a background picture drawn without the colour key and the numbers
// 1..Count in a grid, each two characters wide (" 1" .. "30"). The number
// under the mouse is drawn green on red, the others dark on the background.
// A press on a number makes it the chosen value (the tag, 1 at creation);
// the window manager closes the pop-up as it closes every pop-up.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

struct TNumberGrid {
  int32_t Count;
  int32_t Columns;
  int32_t X, Y;           // the first number, from the pop-up's corner
  int32_t StepX, StepY;   // from one column or row to the next
  int32_t CellWidth, CellHeight;
};

class TNumberPickerPop : public Tqo_PopForm {
 public:
  TNumberPickerPop(const TNumberGrid& grid, const char* background);

  // The number whose cell holds the screen point; 0 for none.
  int32_t NumberAt(int32_t x, int32_t y) const;
  int32_t Selection() const { return Tag; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  const TNumberGrid Grid;

 private:
  int32_t CellX(int32_t number) const;
  int32_t CellY(int32_t number) const;
};
