#pragma once
// One bag cell of the bank's deposit window (the window's bag grid): a press
// of either button on it sets (left) or clears (right) LBW_BankLeftPress and
// calls the window's CellPressed at once.
#include <cstdint>

#include "windows/items/TBagPressCell.h"

class LBW_BankItemForm;

class LBW_BankItemImage : public TBagPressCell {
 public:
  using TBagPressCell::TBagPressCell;

 protected:
  const TBagSlot* ShownSlot() const override;
  void Pressed(bool left) override;

 private:
  LBW_BankItemForm* Form() const;
};
