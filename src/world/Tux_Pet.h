#pragma once
// The pet that follows a map character. Its owner creates and frees it
// (Tqo_Man::AttachPet, DetachPet): the pet takes a kind and a name, stands
// at the owner's place, walks to the points the owner walks to with a plain
// leg at the owner's speed + 40 (a long leg puts it on its target) and stops
// when the owner stops. The pet messages set its roaming flags.
#include <cstdint>
#include <string>

class Tqo_Man;

// Least version: no figure, place behind the owner, needs, moods, speech, roaming or work
class Tux_Pet {
 public:
  explicit Tux_Pet(Tqo_Man* owner) : Owner(owner) {}
  Tux_Pet(const Tux_Pet&) = delete;
  Tux_Pet& operator=(const Tux_Pet&) = delete;

  void SetKind(int32_t kind) { Kind = kind; }
  void PlaceAt(int32_t x, int32_t y);
  void WalkTo(int32_t x, int32_t y);
  void StopWalk();
  void Update();

  Tqo_Man* const Owner;
  int32_t Kind = 0;
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  bool Walking = false;
  uint32_t LegClock = 0;
  uint8_t Direction = 0;
  // The pet roams away from its owner, and has left the reachable area.
  bool Outing = false;
  bool OutOfReach = false;
};
