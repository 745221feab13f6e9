#pragma once
// The item cell of the deposit windows (TStuffDepositForm.h): it shows the
// slot the window's bag grid maps it to and hands its left and right presses
// to its window's LeftClick / RightClick (TBagPressCell.h).
#include <cstdint>

#include "windows/items/TBagPressCell.h"

class TStuffDepositForm;

class Tmek_ItemImageForStrongBox : public TBagPressCell {
 public:
  using TBagPressCell::TBagPressCell;

 protected:
  const TBagSlot* ShownSlot() const override;
  void Pressed(bool left) override;

 private:
  TStuffDepositForm* Form() const;
};

// The storage box window's cell: the same cell.
class Trov_ItemImageForStrongBox : public Tmek_ItemImageForStrongBox {
 public:
  using Tmek_ItemImageForStrongBox::Tmek_ItemImageForStrongBox;
};
