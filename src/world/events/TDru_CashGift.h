#pragma once
// One scattered gift falling onto the map. It falls in a straight line
// from its flight start to its target at its speed (pixels per 2000 ms,
// computed from the flight start time); kinds 4..6 then hop in a small arc
// that ends on their landing point. Kinds 2 and 3 are drawn as kind 1 (the
// coin "rmo001") for the last 100 pixels of their fall. Once landed the
// scatter turns the gift into a ground item on its spot.
//
// Kinds: 1 "rmo001" (35 x 25 cells), 2 "rmo003" (75 x 30), 3 "rmo002"
// (100 x 65), 4 "wpa001" (20 x 24), 5 "wpa002" (23 x 20), 6 "wpa003"
// (23 x 20), each in five frames side by side, and 7 "ThreeF" drawn whole.
#include <cstdint>

#include "media/TRect.h"

class TDru_CashGift {
 public:
  static constexpr uint8_t kFalling = 0;
  static constexpr uint8_t kLanded = 1;
  static constexpr uint8_t kArcing = 2;
  // The fall's height above the spot a gift starts from.
  static constexpr int32_t kDropHeight = 600;

  // A gift of kind 1..7 (another kind counts as 1): picture, speed and a
  // random arc direction.
  explicit TDru_CashGift(int32_t kind);
  // The arc ends on (x, y): the straight flight's target is set so.
  void SetArc(int32_t x, int32_t y);
  // One frame of motion and animation.
  void Update();
  void Draw(int32_t viewX, int32_t viewY) const;
  // Whether the kind ends its fall in an arc.
  bool Arcs() const { return Kind >= 4 && Kind <= 6; }

  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t LandingX = 0, LandingY = 0;
  int32_t PictureId = -1;
  int32_t Speed = 0;
  uint32_t FlightStart = 0, LastFrameTime = 0, ArcStart = 0;
  int32_t StartX = 0, StartY = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 5;
  uint16_t FrameTime = 60;
  uint8_t State = kFalling;
  TRect Source{};
  uint8_t Kind = 1;
  uint16_t ItemId = 0;
  int32_t CoinPicture = -1;
  double Vx = 0, Vy = 0, Vz = 0;
};
