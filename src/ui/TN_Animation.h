#pragma once
// A picture-strip animation that can also move along a path.
//
// Frames: the strip is the first of Pictures, its frames side by side, each
// Width x Height (the widget's size); the frame shown is FrameOrder
// [OrderPos]. While FramesRunning, each paint more than FrameMs after the
// last step takes one step through the order, forwards (Direction 0) or
// backwards (1). Past the end a looping animation starts over and fires
// OnCycle; one that does not loop stops on its last frame and fires
// OnFinish. Frames advance only while the animation is visible, in its
// paint.
//
// Movement: X and Y (relative to the parent's client origin, and so
// possibly negative) move in straight lines from point to point of Path at
// Speed pixels a second by the game clock; reaching a point snaps to it and
// fires OnPoint with its index; after the last point the movement stops.
//
// The events get the tag.
// Least version: no window animates with it yet (the lottery machine and its rolling ball); tests drive it
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/TPoint.h"
#include "ui/Tqo_GrBasic.h"

class TN_Animation : public Tqo_GrBasic {
 public:
  explicit TN_Animation(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }

  // The strip, its frame count and frame time; the order becomes
  // 0..count-1 from its first entry. `drawFlag` is the key flag the frames
  // are drawn with.
  void SetPicture(uint8_t drawFlag, int32_t frameCount, uint32_t frameMs, const std::vector<int32_t>& pictureIds);
  void SetFrameOrder(const std::vector<uint16_t>& order);
  void StartFrames();
  void StopFrames() { FramesRunning = false; }
  // To the first entry (the last when running backwards), then start.
  void RestartFrames();

  void SetPath(const std::vector<TPoint>& points);
  void SetX(int32_t x);
  void SetY(int32_t y);
  void SetSpeed(uint8_t pixelsPerSecond) { Speed = pixelsPerSecond; }
  // Moves from where it stands to the first point of the path.
  void StartMoving();
  void StopMoving() { Moving = false; }

  // Steps the frames and the movement by the game clock (Paint does it).
  void Update();
  // The order entry shown now.
  uint16_t CurrentFrame() const;

  // Also places the animation at (left, top), which may be negative.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Paint(const TPaintContext& ctx) override;
  void Draw(const TPaintContext& ctx) override;

  std::vector<int32_t> Pictures;
  uint8_t DrawFlag = 1;
  uint32_t FrameMs = 100;
  std::vector<uint16_t> FrameOrder;
  size_t OrderPos = 0;
  uint8_t Direction = 0;  // 0 forwards, 1 backwards
  bool Loop = false;
  bool FramesRunning = false;
  uint32_t LastFrameTime = 0;

  int32_t X = 0;
  int32_t Y = 0;
  std::vector<TPoint> Path;
  size_t PathIndex = 0;  // the point moved to
  uint8_t Speed = 10;
  bool Moving = false;

  std::function<void(int32_t tag)> OnCycle;
  std::function<void(int32_t tag)> OnFinish;
  std::function<void(int32_t tag, int32_t pointIndex)> OnPoint;

 private:
  void StepFrame();
  void StepMove();
  double posX_ = 0, posY_ = 0;
  uint32_t lastMoveTime_ = 0;
};
