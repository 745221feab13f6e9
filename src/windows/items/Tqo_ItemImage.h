#pragma once
// The item slot widgets of the inventory window, each showing one item of
// the own role: a bag cell (Tqo_ItemImage; its tag is the cell's index in
// the shown row band and it shows bag slot first row * 5 + tag of the
// shown bag), an equipment slot (Tqo_EquipImage; tag = equipment place
// 1..9) and a belt-bag pocket (TDru_PocketImage; tag = place 0..6).
//
// Each draws its icon (a bag cell only while the slot is usable), opens the
// item card once per hover on the first frame more than 400 ms after the
// pointer came, and drags its item (the window decides where it went). A
// Ctrl+click puts the item's link into the focused chat editor (refused for
// the special class 3 and the named weapons); the gift and summon tokens
// 23045 and 23046 arm the gift cursor or ask for the summon; the map item
// 41004 opens the maze map. A bag cell's double click opens the item-action
// menu; an equipment slot's right or double click takes the item off; a
// pocket's double click takes the item out. A tag outside its range draws
// nothing and takes no click.
#include <array>
#include <cstdint>

#include "ui/Tqo_Image.h"

class Tqo_ItemForm;

// What the three slot kinds share: the hover timer of the item card.
class Tqo_ItemSlotImage : public Tqo_Image {
 public:
  // Empty until a frame finds an item to draw.
  explicit Tqo_ItemSlotImage(Tqo_GrBasic* parent = nullptr) : Tqo_Image(parent) { Empty = true; }
  static constexpr uint32_t kCardDelayMs = 400;

  void MouseEnter() override;
  void MouseLeave() override;

  bool Hovering = false;
  uint32_t HoverStart = 0;

 protected:
  // The slot's screen position (the parent's client origin + Left, Top).
  TPoint SlotScreenPos() const;
  // The card, once per hover, when the pointer has rested long enough.
  void ShowCardWhenDue(uint16_t item, uint16_t second, uint8_t third);
  // The Ctrl+click link into the focused chat editor (refused for some
  // items). The press goes on afterwards: a token or the map item held
  // with Ctrl still does what a plain press does.
  static void LinkIntoChat(uint8_t shift, uint16_t item, uint16_t second, uint8_t third);
  // The summon request [9B 35] of a token with its target.
  static void SendSummon(uint16_t item, uint16_t second, uint8_t third);
};

class Tqo_ItemImage : public Tqo_ItemSlotImage {
 public:
  // The maze map (41004): the window manager's map-open flag set, the
  // maze-map window focused and the inventory hidden; a left click or a
  // right press on the map does this.
  static void OpenMazeMap();
  using Tqo_ItemSlotImage::Tqo_ItemSlotImage;

  // The six bytes of the own bag record the cell shows: item number (2),
  // second value (2), the key byte and the flag byte. Six zero bytes
  // without an owner, for a shown bag outside 1-4, or for a slot beyond
  // the bag's 515 slots (514 is the last), which is never read.
  static std::array<uint8_t, 6> ReadSlotItem(const Tqo_ItemImage& image);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
  // The right press uses the cell's item (InventoryItemUse.cpp).
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The entry checks of the map, the quiz and the cell, then the item's
  // use (UseInventorySlot) with the values the cell shows.
  void UseInventoryItem(uint8_t shift, int32_t x, int32_t y);

  Tqo_ItemForm* Owner = nullptr;
  int32_t SlotIndex = 0;
  uint16_t DrawnItem = 0;  // the item number drawn in the last frame
};

class Tqo_EquipImage : public Tqo_ItemSlotImage {
 public:
  using Tqo_ItemSlotImage::Tqo_ItemSlotImage;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 private:
  bool InRange() const;
};

class TDru_PocketImage : public Tqo_ItemSlotImage {
 public:
  using Tqo_ItemSlotImage::Tqo_ItemSlotImage;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;

 private:
  bool InRange() const;
};
