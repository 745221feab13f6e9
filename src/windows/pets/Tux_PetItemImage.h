#pragma once
// The 36 x 36 item slot of every pet window. A kind byte (0-7) selects,
// through the table of kinds, the owner's grid size, what its left and
// right presses do, the value its item card gets and its drawing rules;
// the owner window hands out its list through TPetSlotOwner.
//
//   kind  owner                       grid  left press    right press   card value
//   0     pet shop                    5x4   owner's press -             entry value (price)
//   1     pet status window (feeding) 4x3   -             owner's press entry value
//   2     pet trade window            2x6   -             owner's press entry value
//   3     item selection, backpack    5x4   drag          -             -1
//   4     item selection (chosen)     4x6   drag          -             -1
//   5     backpack storage (pet)      4x6   drag          -             -1
//   6, 7  pet errands, two lists      3x6   drag          -             -1
//
// Drawing: nothing while the slot is dragged; kinds 3-7 mark themselves
// empty first and not empty again when an item shows; kind 2 leaves pet
// items (52001-52019) blank; kind 3 shows only bag slots the own role
// offers (Tqo_Role::SlotUsable: occupied, state below 16, no escort cart).
// The icon is drawn at the owner's client origin plus the slot's place.
// Hovering an item for more than 400 ms of game clock opens the item card
// once, at the slot's own Top and Left; leaving the slot closes it. A
// right press releases the modal state whatever the kind.
#include <cstdint>

#include "ui/Tqo_Image.h"

class Tux_PetItemImage;

// What a slot shows: the owner's list entry at the slot's place. For kind
// 3 the owner also names the bag and slot it read.
struct TPetSlotEntry {
  uint16_t ItemNumber = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t Value = 0;
  int32_t Bag = 0;
  int32_t BagSlot = -1;
};

// The window that holds pet slots.
class TPetSlotOwner {
 public:
  virtual ~TPetSlotOwner() = default;
  // The entry shown at (column, row) of the slot's grid; an empty entry
  // outside the list.
  virtual TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const = 0;
  // The slot's left press (kinds whose left press is the owner's).
  virtual void PetSlotPressed(Tux_PetItemImage& /*slot*/) {}
  // The slot's right press (kinds whose right press is the owner's).
  virtual void PetSlotRightPressed(Tux_PetItemImage& /*slot*/) {}
};

// One kind's rules.
struct TPetSlotKind {
  uint8_t Columns;
  uint8_t Rows;
  bool LeftToOwner;   // the left press goes to the owner
  bool LeftDrags;     // the left press starts a drag
  bool RightToOwner;  // the right press goes to the owner
  bool EntryValueOnCard;  // the card gets the entry's value, else -1
  bool MarksEmpty;    // kinds 3-7
  bool BlankPetItems;  // kind 2
  bool OfferableOnly;  // kind 3
};

class Tux_PetItemImage : public Tqo_Image {
 public:
  static constexpr int32_t kSize = 36;
  static constexpr uint32_t kCardDelayMs = 400;
  static constexpr uint8_t kKinds = 8;
  static constexpr uint16_t kFirstPet = 52001, kLastPet = 52019;

  // The rules of a kind; kind 0's for a kind outside 0-7.
  static const TPetSlotKind& KindRules(uint8_t kind);

  Tux_PetItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row);

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;

  int32_t Column = 0;
  int32_t Row = 0;
  uint8_t ClickKind = 0;
  uint8_t SourceKind = 0;
  bool Hovering = false;
  uint32_t HoverStart = 0;
  // Copied from the entry each time the slot draws; the card gets them.
  uint16_t ExtraWord = 0;
  int32_t Value = 0;

 private:
  TPetSlotOwner* Owner() const;
};
