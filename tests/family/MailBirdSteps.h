#pragma once
// The player's click on the bottom bar's mail bird, which the mail tests
// share. The bird takes the mouse only once it has landed (its last frame),
// in a 42 x 23 area 12 pixels right of and 117 pixels below the point it is
// drawn at.
#include <cstdint>
#include <functional>

#include "support/ScreenInput.h"
#include "ui/TPoint.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_BirdButton.h"

namespace mail_bird_steps {

// The middle of the landed bird's press area, a screen point.
inline TPoint MailBirdPressPoint(const Tqo_BirdButton& bird) {
  const TPoint at = bird.DrawPoint();
  return TPoint{at.X + 12 + 42 / 2, at.Y + 117 + 23 / 2};
}

// Frames drawn with the mouse where it is, `wait(ms)` advancing the game
// clock by a frame step of the bird before each, until the bird has landed;
// whether it has.
inline bool LandMailBird(const Tqo_BirdButton& bird, const std::function<void(int64_t)>& wait) {
  for (int32_t i = 0; i <= Tqo_BirdButton::kLastFrame && bird.Frame != Tqo_BirdButton::kLastFrame; ++i) {
    wait(Tqo_BirdButton::kStepMs + 1);
    testing_support::MoveMouseTo(MenuHandler->MouseX, MenuHandler->MouseY);
  }
  return bird.Frame == Tqo_BirdButton::kLastFrame;
}

// Clicks the bird where it takes the mouse; false, and no click, while it
// has not landed.
inline bool ClickMailBird(const Tqo_BirdButton& bird) {
  if (bird.Frame != Tqo_BirdButton::kLastFrame) return false;
  const TPoint at = MailBirdPressPoint(bird);
  testing_support::ClickAt(at.X, at.Y);
  return true;
}

}  // namespace mail_bird_steps
