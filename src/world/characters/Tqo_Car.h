#pragma once
// A follower of a map character (up to four: Car, SecondCar, ThirdCar,
// FourthCar of Tqo_Man): escort carts and convoys, passenger carriages,
// the mercenary bodyguard and a few NPC figures. The owner creates, moves
// and frees it. The kind decides its class, figure and name (SetKind);
// it walks to its place in the owner's formation when the owner walks
// (Follow, the follower layout of world/characters/FollowerLayout.h), chatters when
// clicked (passengers about their journey, the bodyguard about the
// season, the festivals and martial lore), and a double click on the own
// bodyguard opens the mercenary window.
#include <cstdint>
#include <string>

#include "world/map/TMapObject.h"

class Tqo_Man;

class Tqo_Car : public TMapObject {
 public:
  // The classes of cart kinds.
  enum : int32_t {
    kPreciousConvoy = 0,
    kEscortCart = 1,
    kEscortConvoy = 2,
    kCarriageLady = 3,
    kCarriageRich = 4,
    kCarriageOfficial = 5,
    kCarriageRichOfficial = 6,
    kBodyguard = 7,
    kNpcFigure = 8,
    kNpcFigureRange = 9,
  };
  static constexpr uint32_t kSpeechMs = 2000;

  explicit Tqo_Car(Tqo_Man* owner) : Owner(owner) {}

  // Class, sprite and name of the kind; the name colour white. A kind of
  // no class leaves class and sprite 0 and the name empty.
  void SetKind(int32_t kind);
  void SetName(const std::string& text) { Name = text; }
  // Escort convoys of precious goods: their owner cannot ride.
  bool IsPreciousEscort() const;
  static bool IsPreciousEscortKind(int32_t kind);
  // The owner's target id (0 without an owner).
  int32_t TargetId() const;

  // Stands at (x, y).
  void PlaceAt(int32_t x, int32_t y);
  // The owner walks to (x, y): the cart walks to its place in the
  // formation.
  void Follow(int32_t x, int32_t y);
  void Halt();
  // Per tick: the leg, the animation, the speech's end.
  void Update();

  // A left click: a passenger's or the bodyguard's line.
  void Click();
  void Say(const std::string& text);
  // A double click on the own bodyguard.
  void OpenMercenaryMenu();

  // The line a click says now ("" for none); draws from the program random.
  std::string PickLine() const;
  // A passenger's line for draw r (0..8) of a carriage of `kind` (classes
  // 3..6); `own` with the wear grade of the held escort item (-1: none).
  static std::string PassengerLine(int32_t kind, bool own, int32_t wearGrade, int32_t r);
  // A bodyguard's line: own or another character's (with its owner's name),
  // on game month 0..11 and day 0..29; draws from the program random.
  static std::string BodyguardLine(bool own, int32_t month, int32_t day, const std::string& ownerName);

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Car; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // Step 2 of the overlay pass: the speech.
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawSpeech(int32_t viewLeft, int32_t viewTop);
  // The hover overlay's name (escort classes coloured by the escort item's
  // wear grade).
  void DrawName(int32_t viewLeft, int32_t viewTop) override;

  Tqo_Man* const Owner;
  int32_t SpeechDX = 0;
  int32_t SpeechDY = 0;
  uint8_t Speaking = 0;
  uint32_t SpeechTime = 0;
  std::string SpeechText;
  uint16_t NameColour = 0xFFFF;
  int32_t Kind = 0;
  int32_t Class = 0;
  int32_t Sprite = 0;
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Speed = 330;
  int32_t LegStartX = 0;
  int32_t LegStartY = 0;
  uint32_t LegClock = 0;
  uint32_t FrameClock = 0;
  uint8_t State = 0;  // 0 standing, 1 following
  uint8_t Direction = 4;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 120;
  // When a cart arrived on the map with its owner (0: not marked).
  uint32_t ArrivalTime = 0;
};
