#pragma once
// One of the six system buttons of the right screen edge. Tags 0..4 open
// the martial-arts window, the character sheet, the inventory, the command
// panel and the system menu; tag 5 slides the whole column up out of view
// and back.
//
// Its picture strip holds cells as wide as the button: 0 normal, 1 hovered,
// 2 pressed, 3..8 the hover animation (a cell every 150 ms). Button 5 draws
// its tab picture (TabPicture, "yu012") behind itself.
//
// Sliding: ToggleSlide flips SlidOut (1 = out of view) and notes the game
// clock. Every paint moves SlideOffset by (now - toggle) x 0.08 px towards
// -309 (out) or 0 (in), so the movement speeds up; the offset never leaves
// -309..0, and a toggle while sliding turns back from where it is. Nothing
// is painted, moved or hit while a battle runs or on the maps 17011..17090.
//
// The six buttons stand in one column, TSysButtonColumn (global
// SysButtonColumn), which the stage controller makes and frees with itself
// and fills when it creates the game stage's windows; the game stage's end
// frees the buttons.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Tqo_Button.h"

class Tqo_SysButton : public Tqo_Button {
 public:
  static constexpr int32_t kSlideLimit = -309;
  static constexpr double kSlidePerMs = 0.08;
  static constexpr uint32_t kAnimationStepMs = 150;

  Tqo_SysButton(int32_t tag, int32_t picture, int32_t tabPicture = -1);

  // Flips the slide direction from now.
  void ToggleSlide();

  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  int32_t CurrentFrame() const override { return State; }

  // Whether the column is held still and untouchable now (battle, the
  // headquarters editor, the maps 17011..17090).
  static bool Frozen();

  int32_t TabPicture = -1;       // the tab picture behind button 5
  uint8_t SlidOut = 0;           // 1 = the column is to be out of view
  int32_t SlideOffset = 0;       // 0 in place .. -309 slid up
  uint32_t SlideStart = 0;       // game clock of the last toggle
  uint32_t FrameTime = 0;        // game clock of the last animation step
  uint8_t State = 0;             // the cell drawn
  uint8_t Animating = 0;
  uint8_t PressCount = 0;

 private:
  void Slide();
  void Press();
};

// The column of the system buttons, in their tag order.
struct TSysButtonColumn {
  std::vector<std::unique_ptr<Tqo_SysButton>> SysButtons;
};

// Made and freed with the stage controller.
extern TSysButtonColumn* SysButtonColumn;
