#pragma once
// Picture buttons. A button draws one frame of its picture strip, the
// frames side by side and each as wide as the button: 0 normal, 1 pressed,
// 2 disabled. A left press while the button is enabled and not already
// pressed shows the pressed frame for 250 ms and fires OnClick and then
// OnClickTag at once; a press during those 250 ms does nothing. The press
// ends in the first Draw more than 250 ms after it (PressEnded), so the
// timers of the buttons below run while their window is painted.
//
// Events get the button (the owner is what the handler captures); the
// point of the press is the window manager's mouse point.
//
// Family:
// - Tqo_ModalButton: fires at once and hides its window (HideLater) when
//   the press ends.
// - Tqo_DoCloseButton: a press only marks it pressed; when the press ends it
//   hides its window (HideLater) and then fires OnClick.
// - Tqo_CloseButton: the close box of a window, 16 x 16 with cursor kind 9,
//   frames 0 normal and 1 pressed; fires at once and hides its window when
//   the press ends, unless HidesOwner is cleared (the list dialog and the
//   martial-arts study window close themselves).
// - Tqo_TabButton: shows the pressed frame while selected; a press first
//   copies its tag into its parent's tag, then acts as a button press.
// - Tqo_AddButton: the small plus and minus button; see below.
#include <cstdint>
#include <functional>

#include "ui/Tqo_GrBasic.h"

using TTagEvent = std::function<void(int32_t tag)>;

class Tqo_Button : public Tqo_GrBasic {
 public:
  static constexpr uint32_t kPressedMs = 250;
  static constexpr int32_t kNormalFrame = 0;
  static constexpr int32_t kPressedFrame = 1;
  static constexpr int32_t kDisabledFrame = 2;

  explicit Tqo_Button(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // Re-centres the caption after the bounds or the caption changed.
  void Changed() override;

  // The frame drawn now.
  virtual int32_t CurrentFrame() const;
  // Forgets a press without its end (dialogs clear their buttons before
  // they ask again).
  void ClearPressed() { Pressed = false; }

  bool Pressed = false;
  uint32_t PressTime = 0;  // game clock of the press
  TWidgetEvent OnClick;
  TTagEvent OnClickTag;

 protected:
  // Marks the button pressed now.
  void Press();
  // Called once when a press has lasted more than 250 ms (from Draw).
  virtual void PressEnded() {}
  void FireClick();
  // Ends the press when it has lasted long enough.
  void UpdatePress();
  // Draws CurrentFrame of the picture strip and the caption over it.
  void DrawFrame(const TPaintContext& ctx);
};

class Tqo_ModalButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;

 protected:
  void PressEnded() override;
};

class Tqo_DoCloseButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 protected:
  void PressEnded() override;
};

class Tqo_CloseButton : public Tqo_Button {
 public:
  static constexpr int32_t kSize = 16;
  static constexpr int32_t kCloseCursorKind = 9;

  explicit Tqo_CloseButton(Tqo_GrBasic* form);
  int32_t CurrentFrame() const override;

  // Cleared by windows that close themselves.
  bool HidesOwner = true;

 protected:
  void PressEnded() override;
};

class Tqo_TabButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;
  void SetSelected(bool selected) { Selected = selected; }
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  int32_t CurrentFrame() const override;

  bool Selected = false;
};

// The small plus and minus button of the character-creation window and of
// many lists. It keeps its own frame index: a press while enabled sets it to
// 1 (pressed) and fires OnAdd with the tag (every press: there is no
// 250 ms lock); the draw after the one that showed the pressed frame goes
// back to 0. SetAddButtonEnabled sets frame 2 while disabled. The mouse is
// over it only where the frame's pixel under the mouse is not transparent.
class Tqo_AddButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  int32_t CurrentFrame() const override { return FrameIndex; }

  uint8_t FrameIndex = kNormalFrame;
  uint8_t DrawCount = 0;
  TTagEvent OnAdd;
};

// Enables or disables the button and shows frame 0 or 2.
void SetAddButtonEnabled(Tqo_AddButton* button, bool enabled);
