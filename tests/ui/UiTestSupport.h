#pragma once
// Helpers of the widget-framework tests: a fixture with the headless host,
// the fake clock, the cursor and the window manager, a memory frame, and
// widgets that paint a plain colour and record what reaches them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Form.h"

namespace ui_test {

// Everything a widget, filter or map saw, in order ("A down", "map down
// 112,70", ...).
extern std::vector<std::string> Log;

// A child that fills its rectangle with its colour and logs its input.
class Box : public Tqo_GrBasic {
 public:
  Box(Tqo_GrBasic* parent, const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height,
      uint16_t colour);
  ~Box() override;
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyPress(const std::string& character) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;

  std::string Name;
  uint16_t Colour;
  int* DestroyCount = nullptr;  // raised by the destructor when set
};

// A game window as the windows are written: it draws its colour, claims the
// mouse inside its rectangle and paints its children last.
class Window : public Tqo_Form {
 public:
  Window(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour);
  ~Window() override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;

  std::string Name;
  uint16_t Colour;
  int* DestroyCount = nullptr;
};

// A map that logs its presses; the view origin is settable.
class TestMap : public TMapInput {
 public:
  TPoint ViewOrigin() const override { return Origin; }
  bool MapClickRefused() const override { return Refused; }
  void MapMouseDown(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) override;
  void MapMouseUp(uint8_t button, uint8_t shift, TPoint mapPoint, int32_t x, int32_t y) override;
  void MapDblClick(TPoint mapPoint, int32_t x, int32_t y) override;
  TPoint Origin{};
  bool Refused = false;
};

// A picture for the UI picture cache of a MediaScope.
struct TestPicture {
  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint16_t> Pixels;
};
// A strip of frames side by side, each `frameWidth` x `height` filled with
// its colour.
TestPicture Strip(const std::string& name, int32_t frameWidth, int32_t height, const std::vector<uint16_t>& colours);

// While it lives: a temporary data folder whose "pic\menu.mrg" holds the
// pictures, the UI picture cache over it, and the two bitmap fonts with a
// distinct pattern in every glyph, drawn by the text renderer (the cache and
// the renderer are surface objects: its end ends the surface lifetime).
class MediaScope {
 public:
  explicit MediaScope(const std::vector<TestPicture>& pictures = {});
  ~MediaScope();
  MediaScope(const MediaScope&) = delete;
  MediaScope& operator=(const MediaScope&) = delete;

 private:
  testing_support::TempDir dir_;
};

// The fixture: fresh host and fake clock, the cursor and the window manager
// (program objects), a map registered, a memory frame; its end ends every
// lifetime.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture();
  ~UiFixture() override;

  // One drawn frame as the stage controller runs it: hover change, new hover
  // pass, the windows painted onto the frame, the cursor's tick.
  void Frame();
  // Moves the mouse (a move event) and draws a frame so the hover follows.
  void MoveTo(int32_t x, int32_t y);
  // A press and its release at (x, y) after moving there.
  void Click(int32_t x, int32_t y, uint8_t button = 0);
  uint16_t Pixel(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }
  // Advances the game clock.
  void Wait(int64_t ms) { (*clock_).Advance(ms); }

  testing_support::ScopedFakeClock clock_;
  Tqo_PlainPic frame_{800, 600};
  TestMap map_;
};

// The fixture with one shown window "W" at (100, 100), 500 x 400, for the
// controls to be placed in.
class WindowFixture : public UiFixture {
 protected:
  WindowFixture();
  Window window{"W", 100, 100, 500, 400, 10};
};

}  // namespace ui_test
