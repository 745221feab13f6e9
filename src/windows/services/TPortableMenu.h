#pragma once
// The common form of the portable service menus (bank, logistics, escort):
// "alf001" at 92,12, 599 x 422, border width 8; the title in the large font
// at 221,50 (154 wide, green 2016); entry i at 80, 100 + 28 i, red (0xF800)
// under the mouse and white otherwise. Entry i's box spans x 80 .. 70 + 10 x
// its length in bytes and y 100 + 28 i .. 113 + 28 i (relative to the
// window). A press chooses the last entry whose box holds the point (none:
// nothing); the menu's RunEntry acts, and an entry that ran closes the menu.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TPortableMenu : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 92, kTop = 12, kWidth = 599, kHeight = 422, kBorder = 8;
  static constexpr int32_t kTitleLeft = 221, kTitleTop = 50, kTitleWidth = 154;
  static constexpr int32_t kEntryLeft = 80, kEntryTop = 100, kEntryStep = 28;
  static constexpr uint16_t kTitleColour = 2016, kHoverColour = 0xF800, kEntryColour = 0xFFFF;

  TPortableMenu(std::string title, std::vector<std::string> entries);

  // Focused and modal.
  void Show();
  // The entry (from 0) whose box holds the window-relative point; the last
  // one when boxes overlap; -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;
  // The press of entry `index` (from 0): true when its action ran (the menu
  // then closes).
  virtual bool RunEntry(int32_t index) = 0;
  // Out of the window manager and freed; its global emptied.
  virtual void Close() = 0;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  const std::string Title;
  const std::vector<std::string> Entries;
};
