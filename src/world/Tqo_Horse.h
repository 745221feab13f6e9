#pragma once
// A map character's horse. The rider creates and frees it (Tqo_Man::Mount,
// Dismount): the horse takes a kind (0..5: its name and sprite from the
// horse table), stands at the rider's place, follows the rider's walks with
// a plain leg at the rider's pace + 20 while it walks beside, and carries
// the rider while ridden (state 3).
#include <cstdint>
#include <string>

class Tqo_Man;

// Least version: no place behind the rider, no walking up to be mounted, no drawing, label or requests
class Tqo_Horse {
 public:
  static constexpr int32_t kKinds = 6;
  static constexpr uint8_t kRidden = 3;

  explicit Tqo_Horse(Tqo_Man* rider) : Rider(rider) {}
  Tqo_Horse(const Tqo_Horse&) = delete;
  Tqo_Horse& operator=(const Tqo_Horse&) = delete;

  // The kind, its sprite, name and points (a kind outside 0..5 keeps only
  // the number).
  void SetKind(int32_t kind);
  // The horse table's sprite of a kind (0 outside the table).
  static uint16_t KindSprite(int32_t kind);
  void PlaceAt(int32_t x, int32_t y);
  void Follow(int32_t x, int32_t y);
  void Halt();
  // The rider sits on it (state 3) or not (standing).
  void SetRidden(bool ridden);
  void Update();

  Tqo_Man* const Rider;
  int32_t Kind = 0;
  uint16_t Sprite = 0;
  std::string Name;  // at most 10 bytes
  int32_t Points = 0;
  int32_t MaxPoints = 0;
  // Two values the server keeps with the horse, carried unchanged.
  uint32_t ValueA = 0;
  uint16_t ValueB = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t LegStartX = 0;
  int32_t LegStartY = 0;
  uint32_t LegClock = 0;
  uint8_t State = 0;  // 0 standing, 1 following, 3 ridden
  uint8_t Direction = 4;
};
