#pragma once
// An item cell of the inventory window: its owner is the inventory window
// and its tag the cell's index in the shown row band (slot index); the bag
// slot it shows is the shown bag's first row * 5 + the slot index.
#include <array>
#include <cstdint>

#include "ui/Tqo_Image.h"

class Tqo_ItemForm;

// Least version: the cell draws nothing of its own; only the bag slot it shows is read
class Tqo_ItemImage : public Tqo_Image {
 public:
  using Tqo_Image::Tqo_Image;

  // The six bytes of the own bag record the cell shows: item number (2),
  // second value (2), the key byte and the flag byte. Six zero bytes
  // without an owner, for a shown bag outside 1-4, or for a slot beyond
  // the bag's 515 slots (514 is the last), which is never read.
  static std::array<uint8_t, 6> ReadSlotItem(const Tqo_ItemImage& image);

  Tqo_ItemForm* Owner = nullptr;
  int32_t SlotIndex = 0;
};
