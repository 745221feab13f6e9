#pragma once
// A map character's horse. The rider creates and frees it (Tqo_Man::Mount,
// Dismount). The horse takes a kind (0..5: its name, sprite, points and
// value from the horse table), walks to its place behind the rider when
// the rider walks (the follower layout of world/characters/FollowerLayout.h), walks up
// to the rider when the player asks to mount and sends the mount request
// once when it stands on the rider, and carries the rider while ridden
// (state 3). It is drawn on tile maps only; its label shows the name, and
// for the own horse its escort values and points.
#include <cstdint>
#include <string>

#include "world/map/TMapObject.h"

class Tqo_Man;

class Tqo_Horse : public TMapObject {
 public:
  static constexpr int32_t kKinds = 6;
  static constexpr uint8_t kStanding = 0;
  static constexpr uint8_t kFollowing = 1;
  static constexpr uint8_t kApproaching = 2;
  static constexpr uint8_t kRidden = 3;
  static constexpr uint32_t kSpeechMs = 2000;

  explicit Tqo_Horse(Tqo_Man* rider) : Rider(rider) {}

  // The kind's name, value, points and sprite; a kind outside 0..5 changes
  // nothing.
  void SetKind(int32_t kind);
  void SetName(const std::string& text) { Name = text.substr(0, 10); }
  // The horse table's sprite of a kind (0 outside the table).
  static uint16_t KindSprite(int32_t kind);
  // A horse of a rider (or a stable's owner) whose second player status
  // byte is 6..8 or 132..134 is drawn with its kind's second look, the
  // look + kSecondLookStep.
  static constexpr int32_t kSecondLookStep = 6;
  static bool TakesSecondLook(uint8_t playerStatus) {
    return (playerStatus >= 6 && playerStatus <= 8) || (playerStatus >= 132 && playerStatus <= 134);
  }
  // The fee of taking a horse of a kind out of the stable (0 outside the
  // table).
  static uint32_t KindFee(int32_t kind);
  // The lifespan of a kind in game-clock steps (0 outside the table).
  static uint32_t KindLifespan(int32_t kind);
  void PlaceAt(int32_t x, int32_t y);

  // The player clicked the horse: only the own horse answers (a group
  // refuses, a rider dismounts, a precious escort refuses, else the horse
  // walks up to be mounted).
  void TryMount();
  // The right button on the own horse: the rename and release window.
  void OpenNameWindow();
  void StartApproach();
  // The rider sits on it (state 3) or not (standing).
  void SetRidden(bool ridden);
  void Halt();
  // The rider walks to (x, y): the horse walks to its follower place.
  void Follow(int32_t x, int32_t y);
  void Update();

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Horse; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  void DrawName(int32_t viewLeft, int32_t viewTop) override { DrawLabel(viewLeft, viewTop); }
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawLabel(int32_t viewLeft, int32_t viewTop);
  // The widths of the label's bars: the escort life bar (-1: none drawn)
  // and the points bar.
  static int32_t LifeBarWidth(uint8_t escortKind, int32_t escortValue);
  static int32_t PointsBarWidth(int32_t points, int32_t maxPoints);

  Tqo_Man* const Rider;
  uint8_t Speaking = 0;
  uint32_t SpeechTime = 0;
  std::string SpeechText;
  uint8_t MountSent = 0;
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
  int32_t HorseValue = 330;
  uint32_t LegClock = 0;
  uint32_t FrameClock = 0;
  int32_t LegStartX = 0;
  int32_t LegStartY = 0;
  uint8_t State = kStanding;
  uint8_t Direction = 4;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 120;
};
