#pragma once
// Plane geometry of the map shared by every walking object and the sea:
// the compass direction from one map point to another, and the fixed view
// projection that turns the map into a slanted view of a ground plane.
//
// Directions are 0..7: 0 up, then counter-clockwise on the screen (y grows
// downwards): 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right,
// 7 up-right; each covers 45 degrees around its axis.
#include <cstdint>

// The compass octant (0..7, 0 down and counter-clockwise from there) of the
// step from (fromX, fromY) to (toX, toY): four signs of the offsets against
// the lines at 22.5 degrees (tan 22.5 = 0.41421) pick it, and two equal
// points give octant 0.
int32_t CompassOctant(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY);
// The direction (above) from one point to another; two equal points give 4
// (down).
uint8_t DirectionBetween(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY);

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
