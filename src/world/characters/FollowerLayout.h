#pragma once
// Where a follower of a map character (its horse or one of its carts)
// walks to when the character walks: the character's walk target plus a
// fixed offset by the character's facing, the number of followers in its
// convoy (1..3) and the follower's place in it, then moved onto a free
// cell. Tile maps have their own, closer offsets.
#include <cstdint>

#include "world/map/WalkLeg.h"

class Tqo_Man;

struct TFollowerOffset {
  int32_t DX = 0;
  int32_t DY = 0;
};

// The offset for scene mode `mode` (0 the tile column, 1, 6 and 8 the
// other; any other mode, a count outside 1..3 or a place outside
// 0..count-1: no offset).
TFollowerOffset FollowerOffset(uint8_t mode, uint8_t direction, int32_t count, int32_t place);

// The point a follower of `owner` with convoy (count, place) walks to when
// the owner walks to (x, y): offset, negatives raised to 0, then onto the
// nearest free cell (modes 0 and 1) or a cell reachable from the own
// character (modes 6 and 8, else the centre of the own character's cell).
void PlaceFollower(const Tqo_Man& owner, int32_t count, int32_t place, int32_t& x, int32_t& y);

// Where a follower stands on its leg: its point, and where and when the leg
// began (the follower's own fields).
struct TFollowerLeg {
  int32_t& X;
  int32_t& Y;
  int32_t& LegStartX;
  int32_t& LegStartY;
  uint32_t& LegClock;
};

// One step of a follower's leg towards (targetX, targetY) at `now` (the
// horses' and carts' leg rules): moves the follower, and a leg that
// restarts begins again from there now. The step's outcome.
TLegStep::Outcome StepFollowerLeg(TFollowerLeg leg, int32_t targetX, int32_t targetY, int32_t pace, uint32_t now);
