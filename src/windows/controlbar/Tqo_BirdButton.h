#pragma once
// The mail bird of the bottom bar: it flies in when mail waits on the
// server and takes the player to the mail.
//
// Animation (AnimMode): 0 not shown; 1 flies in over the frames 0..12 of
// the strip "yu029" and stays on frame 12; 2 flies away over the frames
// 0..7 of "yu030" and stays on frame 7. A frame step comes on the first
// frame drawn more than 120 ms after the one before; while the mail list is
// open (MailWindowState 1) the bird flaps over the frames 6..9. Frame 12 of
// a player's letter (LetterFlag clear) is the whole picture "yu058". Every
// frame is 132 x 158, frame n at x = 132 n; the bird stands at (668, S -
// 192) below the small log (S its Top) while that is shown, at (668, 408)
// while it is hidden. At frame 12 the mouse takes it in a 42 x 23 area at
// (680, S - 75), or (680, 525) with the small log hidden.
//
// A press: a muted player gets "您已经被禁言了"; while a mail window is
// open nothing happens; with mail waiting the mail list is asked for
// ([38]); otherwise the compose window opens for a new mail.
#include <cstdint>

#include "ui/Tqo_GrBasic.h"

class Tqo_BirdButton : public Tqo_GrBasic {
 public:
  static constexpr int32_t kFrameWidth = 132;
  static constexpr int32_t kFrameHeight = 158;
  static constexpr int32_t kLastFrame = 12;
  static constexpr int32_t kLastAwayFrame = 7;
  static constexpr uint32_t kStepMs = 120;

  explicit Tqo_BirdButton(Tqo_GrBasic* parent = nullptr);

  // The mail notice: mail waits (the bird flies in) or no longer does.
  void SetMailWaiting(bool waiting);
  // The bar's small bird button: fly in, or fly away.
  void Toggle();
  // The screen point the bird is drawn at.
  TPoint DrawPoint() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Frame = 0;
  uint32_t ArrivalTime = 0;
  uint8_t MailWaiting = 0;
  uint32_t LastStep = 0;
  uint8_t AnimMode = 0;
  uint8_t MailWindowState = 0;  // 0 none, 1 mail list, 2 reading, 3 composing
  uint8_t MailMode = 0;         // 3 a mail to the whole sect or organisation, 0 none
  uint8_t LetterFlag = 1;
  int32_t LetterPicture = -1;   // "yu058"
  int32_t AwayPicture = -1;     // "yu030"
  int32_t ArrivePicture = -1;   // "yu029"

 private:
  bool SmallLogShown() const;
  int32_t SmallLogTop() const;
};
