#pragma once
// A card cell of the card album (windows/rewards/TCard_System.h): one of the 300
// bag-card images (a card item of bag 3 that a double click adds to the
// selected set), one of the 14 card images of the selected set, or one of
// the two reward images. It draws its item's icon at its screen position
// (card items 16101..16500 three pixels right and two down) and, unless it
// is draw-only, is the widget under the mouse on its 36 x 36 square (so
// the window manager's double click reaches it) and shows the item card
// when the mouse has rested there for more than 400 ms. Presses and right
// presses do nothing; it is never dragged.
//
// The double click on a bag-card image checks the card against the
// selected set: a card of no card place of the set gives "%s不属于%s"
// (item name, set name), a card already added "%s已经存在于%s中";
// otherwise the question "你确定要把[%s]加入[%s]" asks with the card
// number as its tag, and AddAnswer sends the add request [0C 05] + set id
// (16-bit) + card number on OK while the last double-clicked image is still
// a bag-card image.
#include <cstdint>

#include "windows/items/Tqo_ItemImage.h"

class TCard_ItemImage : public Tqo_ItemSlotImage {
 public:
  static constexpr int32_t kHitSize = 36;
  static constexpr uint16_t kFirstCard = 16101, kLastCard = 16500;

  using Tqo_ItemSlotImage::Tqo_ItemSlotImage;

  // Shows an item (id 0 clears the cell: empty and hidden).
  void SetItem(int32_t slot, uint16_t item, uint16_t extra, uint8_t key);
  void Clear() { SetItem(-1, 0, 0, 0); }
  // Moves the cell to a screen point (the window keeps its own origin).
  void PlaceAt(int32_t x, int32_t y);
  static bool IsCardItem(uint16_t item) { return item >= kFirstCard && item <= kLastCard; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DblClick() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The add question's answer (card number as the tag).
  static void AddAnswer(bool ok, int32_t cardNumber);

  int32_t BagSlot = -1;
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t ScreenX = 0;
  int32_t ScreenY = 0;
  uint8_t BagCard = 0;   // 1 for the bag-card images
  uint8_t DrawOnly = 0;  // set for the set-card and reward images

  // The bag-card image double-clicked last (nullptr: none, or it went).
  static TCard_ItemImage* LastClicked;

 private:
  bool UnderMouse() const;
};
