#pragma once
// The tick list of the skill-removal window: lines of text, each with a
// check box ("Skl007", 23 x 12: the left 11 pixels unticked, the right 12
// ticked) and a number of levels. 11 lines show a page from FirstShown; a
// left click on a shown row that holds a line ticks it and tells the owner
// window; a right click on a shown row unticks it. 240 lines can be
// ticked: lines beyond the flags show but take no tick.
//
// Font modes: 0 8 px per byte and 15 px lines (the default), 1 10 and 19,
// 2 12 and 24. The rows lie one line height apart from 10 px below the
// list's top; a row's click band runs from the list's left + 20 to + 300.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class LBW_DelSKillForm;

class LBW_DelSkillListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kPageLines = 11;
  static constexpr int32_t kFlagCount = 240;
  static constexpr uint16_t kBackColour = 12768;
  struct TLineFlag {
    bool Selected = false;
    uint8_t Levels = 0;
  };

  // `onSelect` runs with the line after a tick (may be empty); `owner` is
  // told of every tick (may be nil).
  LBW_DelSkillListBox(Tqo_GrBasic* parent, std::function<void(int32_t line)> onSelect, LBW_DelSKillForm* owner);

  // Least version: no window changes the list's font mode (SetFontMode) yet; every list keeps mode 0
  void SetFontMode(int32_t mode);
  // No lines, every flag cleared, the anchor -1, the first shown line 0.
  void Clear();
  void AddLine(const std::string& text);

  // The line's flag; nullptr for a line without one (beyond 240 or below 0).
  TLineFlag* FlagOf(int32_t line);
  const TLineFlag* FlagOf(int32_t line) const;
  bool IsSelected(int32_t line) const;
  // The shown row (0..10) whose click band holds the screen point, -1 for
  // none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t LineHeight() const;
  int32_t ByteWidth() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  std::array<TLineFlag, kFlagCount> Flags{};
  int32_t Anchor = -1;
  int32_t FirstShown = 0;
  int32_t LineCount = 0;
  int32_t FontMode = 0;
  std::function<void(int32_t line)> OnSelect;
  LBW_DelSKillForm* Owner = nullptr;
  int32_t TickPicture = -1;
};
