#include "core/MapGeometry.h"

namespace {

constexpr double kTan22_5 = 0.41421;

// 30000 for a positive value, -30000 for a negative one, 0 for 0.
int32_t Sign(double v) { return v > 0 ? 30000 : v < 0 ? -30000 : 0; }

// The rows of the view rotation.
constexpr float kM00 = 1, kM01 = 0, kM02 = 0;
constexpr float kM10 = 0, kM11 = 0.5f, kM12 = 0.866f;
constexpr float kM20 = 0, kM21 = -0.866f, kM22 = 0.5f;

}  // namespace

int32_t DirectionOf8(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const double p = static_cast<double>(x1 - x2);
  const double q = static_cast<double>(y2 - y1);
  const int32_t s1 = Sign(p * kTan22_5 - q);
  const int32_t s2 = Sign(p - q * kTan22_5);
  const int32_t s3 = Sign(p + q * kTan22_5);
  const int32_t s4 = Sign(p * kTan22_5 + q);
  // Each test that holds replaces the direction, in this order.
  int32_t direction = 0;
  if (s4 >= 0 && s3 < 0) direction = 1;
  if (s1 <= 0 && s4 < 0) direction = 2;
  if (s2 <= 0 && s1 > 0) direction = 3;
  if (s3 <= 0 && s2 > 0) direction = 4;
  if (s4 <= 0 && s3 > 0) direction = 5;
  if (s1 >= 0 && s4 > 0) direction = 6;
  if (s2 >= 0 && s1 < 0) direction = 7;
  return direction;
}

uint8_t FacingOf8(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  return static_cast<uint8_t>((DirectionOf8(x1, y1, x2, y2) + 4) % 8);
}

TPoint3f Project3D(TPoint3f g) {
  return {kM00 * g.X + kM01 * g.Y + kM02 * g.Z, kM10 * g.X + kM11 * g.Y + kM12 * g.Z,
          kM20 * g.X + kM21 * g.Y + kM22 * g.Z};
}

TPoint3f Unproject2D(float viewX, float viewY) {
  constexpr float det = kM00 * kM11 - kM01 * kM10;
  return {(viewX * kM11 - viewY * kM10) / det, (viewY * kM00 - viewX * kM01) / det, 0};
}
