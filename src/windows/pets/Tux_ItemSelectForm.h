#pragma once
// The item selection window of the pet trade: the own character's four bags
// (one tab each, 20 kind-3 slots in a 5 x 4 grid with a scroll bar) and a
// 4 x 6 grid of up to 24 chosen items (kind-4 slots). Dragging an item out
// of a bag chooses it and holds its bag slot (state 21), so that it
// vanishes from the bag grid; dragging a chosen item gives its hold back.
// OK sends all 24 entries (free ones as zeros) as one request [97 17 01]
// and gives every hold back; cancel and the close box give them back
// without sending. The pet trade window's item button makes the window on
// first use, keeps it and opens it with Show.
//
// Layout (window coordinates): 549 x 435 at (100, 30), background
// "ivt001"; close box "cls002" at (484, 38); OK "saf001" at (333, 342) and
// cancel "saf002" at (405, 342), 56 x 30; tab i (1..4) "tab00is"/"tab00i"
// at (16 + 50 i, 187), 56 x 20; bag slot (c, r) at (66 + 40 c, 210 + 40 r),
// chosen slot (c, r) at (320 + 40 c, 80 + 40 r), 36 x 36; the bag bar
// "scr001"-"scr003" at (269, 205), 26 x 166.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/pets/Tux_PetItemImage.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollBar;
class Tqo_TabButton;

class Tux_ItemSelectForm : public Tqo_Form, public TPetSlotOwner {
 public:
  static constexpr int32_t kLeft = 100, kTop = 30, kWidth = 549, kHeight = 435;
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kBagColumns = 5, kBagRows = 4;
  static constexpr int32_t kChosenColumns = 4, kChosenRows = 6;
  static constexpr int32_t kEntries = kChosenColumns * kChosenRows;
  // The bag slots' and the chosen slots' groups (their tags).
  static constexpr int32_t kBagGroup = 0, kChosenGroup = 1;

  // One chosen entry, in the form of the trade window's entries; free when
  // its item number is 0.
  struct TEntry {
    uint16_t ItemNumber = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
    int32_t Value = 0;
    std::string Name;
    uint8_t State = 0;
    bool Free() const { return ItemNumber == 0; }
  };

  Tux_ItemSelectForm();

  // The choices cleared, focused and modal; the mode is not used.
  void Show(int32_t mode = 0);
  // All 24 entries zeroed; the holds are left as they are.
  void ClearSelection();
  // Each tab's largest top row from its bag's length; the bar follows the
  // current tab.
  void RefreshRanges();
  // A tab was pressed (it set the window's tag).
  void ShowTab();
  void ScrollChanged();
  // A drag that started on a slot ended: group 0 chooses the bag item,
  // group 1 gives the chosen item back.
  void DropHandler(Tux_PetItemImage& slot);
  // Chooses the item of bag slot `bagSlot` (0..514) of bag `tab` (1..4);
  // false when refused.
  bool AddFromBag(int32_t tab, int32_t bagSlot);
  // Puts the item into the first free entry, row by row; false when all 24
  // are taken.
  bool AddEntry(uint16_t item, uint16_t extra, uint8_t key);
  // Every chosen entry's hold given back (the trade window's release) and
  // the entry zeroed.
  void ReleaseAll();
  // OK: see the top of this file; nothing while no trade window exists.
  void Confirm();
  void Cancel();
  // The close box: ReleaseAll; the box hides the window afterwards.
  void CloseBoxPressed();
  // The modal state released, hidden at the end of the frame.
  void Close();

  // The entry at (column, row) of the chosen grid; nullptr outside 4 x 6.
  TEntry* Entry(int32_t column, int32_t row);
  const TEntry* Entry(int32_t column, int32_t row) const;
  int32_t CurrentTab() const;
  int32_t ChosenCount() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage& slot) const override;

  std::array<int32_t, kTabs + 1> TopRow{};
  std::array<int32_t, kTabs + 1> MaxRow{};
  std::array<TEntry, kEntries> Entries{};

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  std::array<Tqo_TabButton*, kTabs> Tabs{};
  std::array<Tux_PetItemImage*, kBagColumns * kBagRows> BagSlots{};
  std::array<Tux_PetItemImage*, kEntries> ChosenSlots{};
  Tqo_ScrollBar* BagScroll = nullptr;

 private:
  // Set while the window moves the bar itself.
  bool settingBar_ = false;
};

// The selection window of the pet trade: made hidden and registered on first
// use, kept for the stage.
extern Tux_ItemSelectForm* ItemSelectForm;
