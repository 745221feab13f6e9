#pragma once
// The item tooltip: the stage controller creates it with the game windows,
// hidden. ShowItemInfo opens it as the window manager's pop-up at the given
// place, as a yellow box with the item's name from the item table (the
// details of the item record are not shown yet); any press elsewhere closes
// it, as every pop-up.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: only the item's name; no details of the item record
class Tqo_ItemInfoForm : public Tqo_Form {
 public:
  // Builds the tooltip of an item (number, count, bag slot or -1, the
  // link's extra flags) and opens it with its corner at (x, y).
  void ShowItemInfo(uint16_t itemNumber, uint16_t count, int32_t slot, int32_t y, int32_t x, uint8_t extraFlags);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }

  uint16_t ItemNumber = 0;
  uint16_t Count = 0;
  int32_t Slot = -1;
  uint8_t ExtraFlags = 0;
  std::string ItemName;
};

extern Tqo_ItemInfoForm* ItemInfoForm;
