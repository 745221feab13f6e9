#pragma once
// The throw of the aiming cursor: while the cursor is of kind 57 (the
// snowball, water-ball and firecracker cursor the throwing items load), a
// map click throws at the clicked point, at most once a second: the
// projectile manager is made when absent (scene/TDru_AmmuManager.h), the
// request [98 A0] + x + y (16-bit each) goes out and the cursor returns to
// kind 0.
#include <cstdint>

struct TPoint;

constexpr int32_t kThrowCursor = 57;
constexpr uint32_t kThrowSpacingMs = 1000;

// Whether the click threw (false within a second of the last throw).
bool ThrowAtMapPoint(const TPoint& mapPoint);
// Makes the throw the kind-57 map-click action of the cursor; the world
// made anew has thrown nothing.
void InstallThrowClick();
