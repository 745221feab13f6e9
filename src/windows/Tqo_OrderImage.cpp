#include "windows/Tqo_OrderImage.h"

void Tqo_OrderImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  SetEmpty(Item == 0);
  if (Empty) return;
  // No card while the slot is dragged.
  DrawItem(!Dragging);
}
