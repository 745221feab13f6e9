#pragma once
// Plane geometry of the map shared by every walking object and the sea:
// the compass direction from one map point to another, and the fixed view
// projection that turns the map into a slanted view of a ground plane.
//
// Directions are 0..7: 0 up, then counter-clockwise on the screen (y grows
// downwards): 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
// 7 up-right; each covers 45 degrees around its axis.
#include <cstdint>

// The direction (0..7, above) of point 1 seen from point 2. With dx = x1 -
// x2 and dy = y2 - y1 (dy grows upwards), four signs in double precision
// against the lines at 22.5 degrees (t = 0.41421, the tangent of 22.5):
// s1 = sign(t dx - dy), s2 = sign(dx - t dy), s3 = sign(dx + t dy),
// s4 = sign(t dx + dy); starting from 0, each test that holds replaces the
// result, in this order: s4 >= 0 and s3 < 0 gives 1, s1 <= 0 and s4 < 0 2,
// s2 <= 0 and s1 > 0 3, s3 <= 0 and s2 > 0 4, s4 <= 0 and s3 > 0 5,
// s1 >= 0 and s4 > 0 6, s2 >= 0 and s1 < 0 7. The same tests settle a
// point on a boundary line (dx 100000, dy 41421 gives 6); two equal points
// give 0.
int32_t DirectionOf8(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// The direction of point 2 seen from point 1, the way a walker at point 1
// faces to go to point 2: (DirectionOf8 + 4) % 8; two equal points give 4
// (down).
uint8_t FacingOf8(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

// A point of the ground frame (z up from the ground plane, negative above
// it) or of the view, in single floats as the leaps and the sea compute
// them.
struct TPoint3f {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// The view of a ground point: a fixed rotation of 60 degrees about the x
// axis, (x, 0.5 y + 0.866 z, -0.866 y + 0.5 z).
TPoint3f Project3D(TPoint3f ground);
// The point of the ground plane (z = 0) that a view point shows: (x, 2 y,
// 0), the inverse of the x/y part of the rotation on that plane.
TPoint3f Unproject2D(float viewX, float viewY);

// A map coordinate for a 16-bit field of a request or record: clamped to
// 0..65535, never wrapped.
inline int32_t ClampToWord(int64_t v) { return v < 0 ? 0 : v > 65535 ? 65535 : static_cast<int32_t>(v); }
