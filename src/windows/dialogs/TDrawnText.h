#pragma once
// One text a window draws with the bitmap font, as the window computes it
// for a frame: its screen place, line height, wrap width, colours and font.
// The siege, bidding and news windows list their texts so (the tests read
// what is drawn where) and paint the list with DrawTexts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface16.h"

struct TDrawnText {
  int32_t X = 0;
  int32_t Y = 0;
  std::string Text;
  uint16_t Colour = 0xFFFF;
  uint16_t Back = 0;  // the second colour; 0 none
  int32_t LineHeight = 20;
  int32_t Width = 300;  // the wrap width
  bool Large = false;   // the large font
  bool Outlined = false;  // ringed by the second colour, keyed
};

// Draws each text in the list's order, keyed unless it has a second
// colour (which then fills its character cells, or rings the glyphs of an
// outlined text, which stays keyed); nothing without a renderer.
void DrawTexts(const platform::Surface16& target, const std::vector<TDrawnText>& texts);
// The first text of the list whose text is `text`, nil when none.
const TDrawnText* FindDrawnText(const std::vector<TDrawnText>& texts, const std::string& text);
