#pragma once
// One burning fragment of a ground firework. It is thrown from the
// effect's map point, climbs, falls back to its floor and bounces with
// half its speed and half its lift each time until the speed is 0; then it
// lies still and only flickers. Every step (at most one per 30 ms of the
// game clock) picks a random frame 0..14 of its picture's 16-frame strip,
// and near the end of the effect (age + random 0..16 > 90) the last frame.
//
// Picture types 1..5 are "fre012" (36 x 35 cells), "fre013" (20 x 22),
// "fre015" (20 x 20), "fre014" (20 x 30) and "fre011" (42 x 41). Motion
// kinds 1..5 give the speed range, mode, gravity, first drop, height
// divisor, speed bonus and lift; kind 2 moves in mode 1 (its first fall
// ends 300 pixels below its start line, later falls on the line), the
// others in mode 0 (an arc that also turns its angle 5 each step).
//
// The owner (Tqo_MapCtrl::AddEffect) adds the speed bonus and a random
// spread to the lift right after the creation.
#include <cstdint>

#include "media/TRect.h"

class TDru_Fire {
 public:
  static constexpr uint32_t kStepMs = 30;
  static constexpr int32_t kLastFrame = 15;

  // A fragment of picture type 1..5 and motion kind 1..5 at a map point;
  // a type or kind outside its table makes a fragment that never moves
  // and draws nothing.
  TDru_Fire(int32_t pictureType, int32_t motionKind, int32_t x, int32_t y);
  // The lift spread of a motion kind (10, 20, 5, 1, 1; 0 outside 1..5).
  static int32_t Spread(int32_t motionKind);
  // Whether the type and kind were in their tables.
  bool Valid() const { return PictureType != 0; }

  // One step of the effect's age 1..99 when more than 30 ms have passed
  // since the last (the first call always steps).
  void Update(int32_t age);
  void ChooseFrame(int32_t age);
  void Move();
  void MoveArc();
  void MoveBounce();
  void SetFrameRect();
  void Draw(int32_t viewX, int32_t viewY) const;

  int32_t ReferenceX = 0, ReferenceY = 0;
  int32_t HeightReference = 0;
  int32_t Travel = 0;
  int32_t X = 0, Y = 0;
  int32_t Sideways = 0;
  uint8_t Frame = 0;
  uint8_t PictureType = 0;
  uint8_t MotionKind = 0;
  uint8_t HeightDivisor = 1;
  uint8_t SpeedRange = 1;
  uint16_t Angle = 0;
  int32_t FirstDrop = 0;
  int32_t PictureId = -1;
  uint8_t Gravity = 0;
  TRect Source{};
  uint32_t LastStep = 0;
  uint8_t FirstBounce = 1;
  int16_t SpeedBonus = 0;
  int16_t Lift = 0;
  uint8_t Mode = 0;
  int32_t Speed = 0;
  // Set by the first step: the last step time starts as never.
  bool Stepped = false;

 private:
  // The shared step of both modes; `bounceMode` selects mode 1's rules.
  void Step(bool bounceMode);
};
