#pragma once
// The list of choices of a battle widget panel: up to nine one-line rows
// drawn in the small font, the row under the mouse highlighted. Its hit
// tests read the mouse position the battle input router stored
// (TVH_Handle), so a move is judged by where the mouse was before it.
#include <array>
#include <cstdint>
#include <string>

#include "media/TRect.h"
#include "platform/Surface16.h"

class TVH_ListBox {
 public:
  static constexpr int32_t kMaxRows = 9;

  // Shown again with nothing hovered or chosen.
  void Reset();
  void SetBounds(int32_t left, int32_t top, int32_t w, int32_t h);
  // The stored mouse position strictly inside the list.
  bool HitTest() const;
  // The first row whose band (shifted 5 pixels up) strictly holds the
  // stored mouse position, with x strictly inside the list; -1 none.
  int32_t RowUnderMouse() const;
  // While shown: the row under the mouse when it is inside the list, else
  // none.
  void UpdateHover();
  // A press: inside the list the row under the mouse becomes the chosen
  // one; true when that is a row.
  bool Click();
  // Each row cut or padded with spaces to width / 8 - 1 bytes, the width of
  // the small font's half-width characters that fit with a margin.
  void FitRows();
  // While shown: row r at (x, y + r * rowHeight), wrapped at the list's
  // width; the hovered row in the hover colours.
  void Draw(const platform::Surface16& target) const;

  uint8_t visible = 0;
  int32_t offsetX = 0, offsetY = 0;  // inside the owning panel
  int32_t x = 0, y = 0, width = 0, height = 0;
  TRect sourceRect{};
  // RGB565 colours.
  uint32_t textColour = 0xFFFF;
  uint32_t hoverBackColour = 0;
  uint32_t hoverTextColour = 0xF800;
  int32_t rowCount = 0;  // 0..kMaxRows
  int32_t rowHeight = 0;
  std::string title;  // kept empty, never drawn
  std::array<std::string, kMaxRows> rows{};
  int32_t hoveredRow = -1;
  int32_t chosenRow = -1;

 private:
  int32_t Rows() const;
};
