#pragma once
// The bag-grid deposit window the strong box, the porter and the storage
// boxes share (Tmek_SaveStuffForm and Trov_SaveStuffForm are its two
// kinds): the own four bags as rows of 5 cells with tabs and a scroll bar,
// a close box, the item a left click chose and the slots of one item a
// right click grouped by key.
//
// (150, 30), 625 x 414, background "frm004"; tab n (1..4) at (26 + 50 n,
// 139); cells 36 x 36 at (79 + 40 column, 162 + 40 row); the bar at (280,
// 159); the close box "cls002" at (440, 65). Each bag keeps its first
// shown row, at most max(0, (slots in use + 4) div 5 - 1).
//
// A press on a cell reads the slot the cell shows: an empty cell or a slot
// on a shortcut (state 20) does nothing. The storing tests both kinds run,
// in order, with their notices: an item usable only in its slot, and items
// of transfer class 10 or refused by the transfer rules (mode 1), give
// "此物品不可储存"; the extended waist bag (40943) still holding items gives
// "请先卸下霹雳腰包上的东西".
//
// CollectStacks (item, bag) groups the slots of the item in the bag by key
// byte: the records are emptied first and the query byte set to 200; each
// slot holding the item adds one piece to the first record that is free or
// has the slot's key, and lowers the query byte to the slot's key when
// smaller; the pieces are counted. The storing elements of n pieces walk
// the records in order, each giving min(its count, pieces left) until none
// are left.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/services/ServiceWindows.h"
#include "windows/items/TBagGridPanel.h"

class Tqo_CloseButton;
struct TBagSlot;

// 1 while the last click of a deposit window concerned one slot, 0 while it
// concerned all slots of an item (both kinds share it).
extern uint8_t StoreSingleItem;

class TStuffDepositForm : public TServiceWindow {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 625, kHeight = 414;
  static constexpr size_t kRecords = 5000;
  static constexpr uint8_t kHighestQueryByte = 200;

  // One group of an item's slots with one key.
  struct Rmek_SavingStuff {
    uint16_t ItemId = 0;  // 0: free
    uint16_t Extra = 0;
    uint8_t Key = 0;
    uint16_t Count = 0;
  };
  // The item a click chose.
  struct TPendingItem {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };
  // A storing element: a part of a record.
  struct TElement {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
    int32_t Count = 0;
  };

  TStuffDepositForm();

  // A tab press (it wrote its bag into Tag): the tabs' frames and ranges.
  void SelectBag();
  // Every bag's range from its slots in use; the bar follows the current bag.
  void UpdateRanges();
  // See the top of this file; the number of pieces.
  int32_t CollectStacks(uint16_t itemId, int32_t bag);
  // The elements of n pieces from the records; each element's count is at
  // most `largest` (a larger record gives several elements).
  std::vector<TElement> ElementsOf(int32_t pieces, int32_t largest) const;

  // The slot the cell at (column, row) shows; nullptr when none.
  const TBagSlot* ShownSlot(int32_t column, int32_t row) const;
  // The storing tests (see the top); false after their notice.
  static bool MayStore(uint16_t itemId);

  // The presses of the cells and the close box, the kind's own rules.
  virtual void LeftClick(int32_t column, int32_t row) = 0;
  virtual void RightClick(int32_t column, int32_t row) = 0;
  virtual void CloseForm() = 0;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TBagGridPanel Bag;
  Tqo_CloseButton* CloseBox = nullptr;
  TPendingItem Pending;
  std::string ItemName;
  int32_t Total = 0;  // the pieces a right click counted
  uint8_t QueryByte = kHighestQueryByte;
  std::vector<Rmek_SavingStuff> Records;  // at most kRecords

 protected:
  // A left press's slot after the common reads: nullptr when the cell shows
  // nothing, the slot is on a shortcut or (when `activation`) the item is
  // activated (which tells the player itself).
  const TBagSlot* PressedSlot(int32_t column, int32_t row, bool activation) const;
  // The ranges brought up to date, the window shown focused and modal.
  void ShowFocused();
  // Modal again (after an answer).
  void ModalAgain();
};
