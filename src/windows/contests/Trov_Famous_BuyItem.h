#pragma once
// The famous-sect war's shop: eight war items priced in war spoils. A click
// selects an entry; OK buys it when the spoils cover its price (the item
// goes on the first free shortcut slot, [31 1C 03] + 16-bit item id, the
// window closes), else "战利金金额不足" and the window stays.
//
// One global instance (Famous_BuyItem, nil while closed), opened by the
// war's scene effect when it is not open. Focus and the modal state are
// asserted every frame. It closes itself from its buttons: the object is
// freed after the handler.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

struct TFamousWarItem {
  int32_t ItemId;
  uint16_t Price;
};
constexpr int32_t kFamousWarItems = 8;
// Entry 1..8; nullptr outside.
const TFamousWarItem* FamousWarItem(int32_t entry);

class Trov_Famous_BuyItem : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 220, kTop = 80, kWidth = 357, kHeight = 217, kBorder = 8;

  // Copies the eight names from the item table; nothing selected.
  Trov_Famous_BuyItem();
  ~Trov_Famous_BuyItem() override;

  // Focuses the window and makes it modal.
  void Show();
  void Buy();
  // Clears the modal state, leaves the window manager and is freed.
  void Close();
  // The first entry 1..8 whose rectangle holds the screen point; 0 none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // The entry whose description shows: the selected one, else the hovered
  // one (0 none).
  int32_t DescribedEntry(int32_t hovered) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<std::string, kFamousWarItems> Names{};
  int32_t Selected = -1;  // -1 none, 1..8
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t FramePicture = -1;
};

extern Trov_Famous_BuyItem* Famous_BuyItem;

// Made, registered and shown when it is not open.
void OpenFamousBuyItem();
