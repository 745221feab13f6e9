#pragma once
// One bag cell of the escort agency's consign window: a press on a filled
// cell sets the handle's click kind (1 left, 2 right) and calls the window's
// OnItemClicked at once.
#include <cstdint>

#include "windows/items/TBagPressCell.h"

class LBW_BodyGaurdItemForm;

class LBW_BodyGaurdItemImage : public TBagPressCell {
 public:
  using TBagPressCell::TBagPressCell;

 protected:
  const TBagSlot* ShownSlot() const override;
  void Pressed(bool left) override;

 private:
  LBW_BodyGaurdItemForm* Form() const;
};
