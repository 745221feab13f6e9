#pragma once
// An item slot whose empty state follows its item: every frame a non-zero
// item makes it non-empty and draws its icon, item 0 makes it empty. The
// hover card, the drag and the other events are the prize slot's
// (windows/Tqo_PrizeImage.h); the card shows only for a non-empty slot
// that is not being dragged. The item-exchange and daily-login windows use
// it.
#include "windows/Tqo_PrizeImage.h"

class Tqo_OrderImage : public Tqo_PrizeImage {
 public:
  explicit Tqo_OrderImage(Tqo_GrBasic* parent) : Tqo_PrizeImage(parent) {}

  void Draw(const TPaintContext& ctx) override;
};
