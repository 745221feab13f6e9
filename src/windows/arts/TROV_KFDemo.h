#pragma once
// The light-effect preview's window: the picture "cwugon5" at (565, 10)
// with the replay button "cwugon10" at (595, 40), 90 x 25, and the close
// button at (700, 40), 50 x 25 ("cwugon20" with the simplified character
// set, else "cwugon19"), and the casters' names in 0xFFE0 (line height
// 100, wrap width 200): on the creator's or a solo client the own name at
// (585, 266) and the partner's, when on the map, at (555, 146); on the
// partner's client the own name at (585, 146) and the creator's, when on
// the map, at (585, 266). The window keeps the bounds it is made with
// (none). One global instance, ROV_KFDemo, made by the preview scene
// (windows/arts/TROV_EditLight.h) when it is made.
//
// Input: in scene mode 10 a press that no window takes (none lies under
// the mouse) goes to MouseDown and goes no further (the map under the
// preview does not walk); the key presses are offered to KeyDown, which
// takes none of them, so the chat editor keeps its keys.
#include <cstdint>
#include <memory>

#include "ui/Tqo_Form.h"

class TInputFilter;
class Tqo_Button;

class TROV_KFDemo : public Tqo_Form {
 public:
  // The area of the scene a left press moves the light to.
  static constexpr int32_t kClickLeft = 17, kClickTop = 95, kClickRight = 780, kClickBottom = 440;
  static constexpr int32_t kHalfLight = 175;

  TROV_KFDemo();
  ~TROV_KFDemo() override;

  // The timeline from its start (step and layer frames 0) with the sound.
  void Replay();
  // A left press inside (17, 95) .. (780, 440), edges included, centres the
  // light frame on the press and replays; anything else does nothing.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  // Closes the preview, except on the partner's client of a combined art:
  // the partner's preview ends with the creation.
  void CloseButton();
  // Ends the preview: this window leaves the window manager (its modal
  // state released) and is freed after the running handler, the global
  // cleared; then on the partner's client the scene mode the preview
  // saved comes back, on any other the light chooser's scene mode (11)
  // returns with its strip shown again when the strip exists (else a scene
  // still in mode 10 goes back to the saved mode); the preview scene is
  // freed and its global cleared; the system buttons and the
  // important-news window show again at the end of the frame.
  void ClosePreview();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Button* ReplayButton = nullptr;
  Tqo_Button* CloseBox = nullptr;

 private:
  std::unique_ptr<TInputFilter> input_;
};

extern TROV_KFDemo* ROV_KFDemo;
