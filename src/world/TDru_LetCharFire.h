#pragma once
// A character firework: a text that rises and bursts over the map in one
// of six colours. The command panel keeps ten in its slots.
#include <cstdint>
#include <string>

// Least version: nothing is drawn and it never burns out by itself; it only keeps its set-up
class TDru_LetCharFire {
 public:
  void Setup(int32_t fontMode, int32_t x, int32_t y) {
    FontMode = fontMode;
    X = x;
    Y = y;
  }
  void SetText(const std::string& text, int32_t colour) {
    Text = text;
    Colour = colour;
  }

  int32_t Slot = 0;  // 1..10
  int32_t FontMode = 0;
  int32_t X = 0;
  int32_t Y = 0;
  std::string Text;
  int32_t Colour = 0;
};
