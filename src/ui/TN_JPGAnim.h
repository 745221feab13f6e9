#pragma once
// The full-screen frame animation (one global instance, N_JPGAnim, which
// the scene paints every frame while it exists). Its frames are full-screen
// JPEG pictures of the picture cache (FindFullScreenPicture indexes), shown
// FrameMs apart by the game clock. Play(startFrame) shows the window and
// runs from that frame; after the last frame the window hides and OnEnd
// fires. While it plays it covers the screen and takes the mouse.
// Least version: nothing creates the frame animation or names its frames yet, so command 3011 runs its step at once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TN_JPGAnim : public Tqo_Form {
 public:
  TN_JPGAnim();
  ~TN_JPGAnim() override;

  // The frames by full-screen picture name; names no archive has are left
  // out.
  void SetFrames(const std::vector<std::string>& names);
  void Play(int32_t startFrame);
  void Stop();
  // The frame showing now, -1 when not playing.
  int32_t CurrentFrame() const;

  void Paint(const TPaintContext& ctx) override;

  std::vector<int32_t> Frames;
  uint32_t FrameMs = 100;
  bool Playing = false;
  int32_t StartFrame = 0;
  uint32_t StartTime = 0;
  std::function<void()> OnEnd;
};

extern TN_JPGAnim* N_JPGAnim;
