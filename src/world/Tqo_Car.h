#pragma once
// A cart that travels with a map character (up to four: the first, a named
// second one, a third and a fourth). Its owner creates, moves and frees it:
// the cart is put at the owner's place, follows the owner's walks with a
// plain leg at the owner's pace + 20 (a long leg puts it on its target) and
// stops when the owner stops.
#include <cstdint>
#include <string>

class Tqo_Man;

// Least version: no place behind the owner, no drawing, names, speech or mercenary menu
class Tqo_Car {
 public:
  explicit Tqo_Car(Tqo_Man* owner) : Owner(owner) {}
  Tqo_Car(const Tqo_Car&) = delete;
  Tqo_Car& operator=(const Tqo_Car&) = delete;

  void SetKind(int32_t kind) { Kind = kind; }
  // Stands at (x, y).
  void PlaceAt(int32_t x, int32_t y);
  // A leg from the present position to (x, y).
  void Follow(int32_t x, int32_t y);
  // Stands where it is.
  void Halt();
  // One step of the leg (per frame, from the owner's update).
  void Update();

  Tqo_Man* const Owner;
  int32_t Kind = 0;
  std::string Name;  // the second cart's name
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t LegStartX = 0;
  int32_t LegStartY = 0;
  uint32_t LegClock = 0;
  uint8_t State = 0;  // 0 standing, 1 following
  uint8_t Direction = 4;
  // When a cart arrived on the map with its owner (0: not marked).
  uint32_t ArrivalTime = 0;
};
