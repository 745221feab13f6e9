#pragma once
// The pieces of the battle model's automation step (TVH_Fight::StepUpdate)
// that act on one fighter: the display counters, the sprite step, the run
// arc, the walk with its arrival and the snap to the own cell. Every client
// runs them alike, so they use nothing but the fighter, the cell grid and
// the view.
#include <cstdint>

class TVH_Fight;
struct Human;

namespace battle_step {
constexpr uint8_t kCounterLimit = 30;   // hit trail, effect frames, counter labels, skill label
constexpr uint8_t kLabelLimit = 36;     // the floating labels
constexpr int32_t kArrivalReach = 10;   // pixels on each axis
constexpr int32_t kSpriteFootX = 81, kSpriteFootY = 91;  // cell point to sprite position

// The display counters of a side-A fighter (all of them) or of a side-B
// fighter (the hit trail, the skill label and floating label 1).
void AdvanceCountersA(Human& h);
void AdvanceCountersB(Human& h);
// The floating label's move for frame 1..35 (0 past them).
int32_t LabelJump(uint8_t frame);
// One step of the sprite toward its waypoint (at most 9 pixels an axis).
void SpriteStep(Human& h);
// The height of the run arc while runKind is 1 or 2.
void UpdateRunArc(Human& h);
// The sprite position of the fighter's own cell (cell point - view - foot).
void SnapToCell(const TVH_Fight& f, Human& h, bool alsoTarget);
// Walks fighter `slot` of side 1 (A) or 2 (B) one step; `markWalking`
// sets the walking action state (side A past slot 0). Answers whether it
// arrived in this step; the side's moved flag is then set.
bool Walk(TVH_Fight& f, uint8_t side, int32_t slot, bool markWalking);
}  // namespace battle_step
