#pragma once
// One step along a walk leg, shared by every walking object of the map: map
// characters, NPCs, roaming monsters, horses, carts, pets and children. A
// leg runs from its start point, begun at a clock reading, to its target;
// the position after `elapsed` ms at `pace` pixels per 2000 ms is the start
// plus (target - start) x pace x elapsed / (2000 x leg length), truncated,
// with x raised by one when x + y is odd, and never past the target.
//
// The walkers differ in a few rules, each a field of their policy:
// - Arithmetic: the character, pet and child multiply pace x offset x time
//   in 64 bits and divide by a single-float length; the horse and the cart
//   do it all in single floats; the NPCs and monsters divide the offset by
//   2000 first, in single floats.
// - LongLeg: a leg reaching 3000 px or more to the right or downwards, or
//   more than 3000 px to the left or upwards, jumps to the target (character,
//   horse, cart, pet), ends where the walker stands (NPC, monster) or is
//   walked like any other (child).
// - BackStep: a step that would move a coordinate farther from the target
//   than it is is refused (character; the coordinate stays), refused with
//   the leg restarting from the present position (horse, cart, pet), or
//   taken (NPC, monster, child: the target clamp alone).
// - Blocked: with a blocked-point test, a character on a blocked point goes
//   back to where it stood when the target is blocked too, else to the
//   target; an NPC or wandering monster stays where it stands. Others have
//   no test.
#include <cstdint>

enum class TLegArithmetic : uint8_t { Product64, SingleProduct, SingleDivideFirst };
enum class TLongLegRule : uint8_t { JumpToTarget, StopInPlace, Walk };
enum class TBackStepRule : uint8_t { Take, Hold, HoldAndRestart };
enum class TBlockedRule : uint8_t { None, BackOrToTarget, StopInPlace };

struct TLegPolicy {
  TLegArithmetic Arithmetic = TLegArithmetic::Product64;
  TLongLegRule LongLeg = TLongLegRule::JumpToTarget;
  TBackStepRule BackStep = TBackStepRule::Hold;
  TBlockedRule Blocked = TBlockedRule::None;
};

inline constexpr TLegPolicy kManLeg{TLegArithmetic::Product64, TLongLegRule::JumpToTarget, TBackStepRule::Hold,
                                    TBlockedRule::BackOrToTarget};
inline constexpr TLegPolicy kNpcLeg{TLegArithmetic::SingleDivideFirst, TLongLegRule::StopInPlace,
                                    TBackStepRule::Take, TBlockedRule::StopInPlace};
inline constexpr TLegPolicy kMonsterWanderLeg = kNpcLeg;
inline constexpr TLegPolicy kMonsterChaseLeg{TLegArithmetic::SingleDivideFirst, TLongLegRule::StopInPlace,
                                             TBackStepRule::Take, TBlockedRule::None};
inline constexpr TLegPolicy kHorseLeg{TLegArithmetic::SingleProduct, TLongLegRule::JumpToTarget,
                                      TBackStepRule::HoldAndRestart, TBlockedRule::None};
inline constexpr TLegPolicy kCartLeg = kHorseLeg;
inline constexpr TLegPolicy kPetLeg{TLegArithmetic::Product64, TLongLegRule::JumpToTarget,
                                    TBackStepRule::HoldAndRestart, TBlockedRule::None};
inline constexpr TLegPolicy kChildLeg{TLegArithmetic::Product64, TLongLegRule::Walk, TBackStepRule::Take,
                                      TBlockedRule::None};

// Whether a map point is blocked for walking (nil: no test).
using TBlockedTest = bool (*)(int32_t x, int32_t y);

struct TWalkLeg {
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
};

struct TLegStep {
  enum Outcome : uint8_t {
    Moving,   // on the way; X, Y the new position
    Arrived,  // X, Y is the target
    ZeroLeg,  // the target is the start: nothing moved
    LongLeg,  // the leg was too long: X, Y per the policy
    Blocked,  // a blocked point: X, Y per the policy
  };
  Outcome Result = Moving;
  int32_t X = 0;
  int32_t Y = 0;
  // HoldAndRestart refused a step: the leg starts again from (X, Y) now.
  bool Restart = false;
};

// Whether (dx, dy) leaves the leg square: -3000 <= d < 3000 on both axes.
inline bool OutsideLegSquare(int64_t dx, int64_t dy) { return dx < -3000 || dx >= 3000 || dy < -3000 || dy >= 3000; }

// One step of `leg` for a walker at (x, y), `elapsed` ms after the leg began.
TLegStep StepWalkLeg(const TWalkLeg& leg, int32_t x, int32_t y, int32_t pace, uint32_t elapsed,
                     const TLegPolicy& policy, TBlockedTest blocked = nullptr);
