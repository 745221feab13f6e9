#pragma once
// One shot in flight on the current map: a ship's cannon ball, a thrown
// snowball or New-Year item, or a straight lob. A passive record: its owner
// (the ship manager for cannon shots, the projectile manager for thrown
// items) creates it with Create, sets Id, State and the report flags, calls
// Step once per tick and Draw once per frame, and frees it.
//
// The position is computed afresh from the game clock on every step (a late
// tick only moves the shot further along its path). A ballistic flight
// (state 1) follows a throw parabola in the ground frame projected into the
// view; a straight lob (state 4) runs along the start-to-target line and
// rises on a half sine. When a ballistic flight ends the shot sends its
// landing report (layout and check value in docs/formats.md) and asks its
// owner to remove every shot with its id (kinds 1-6, 11, 12 and 21; other
// kinds stay inert in the owner's list).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a shot asks of the one that holds it: the ships and the character
// around its landing point, and its removal once it has ended.
class TAmmunitionOwner {
 public:
  virtual ~TAmmunitionOwner();
  // The ids of all ships (`playersOnly`: only the player ships) within
  // 500 px left or right and 400 px above or below (x, y).
  virtual std::vector<int32_t> ShipIdsNear(int32_t x, int32_t y, bool playersOnly) const;
  // The id of the map character a thrown item landing at (x, y) strikes, 0
  // for nobody.
  virtual int32_t CharacterIdAt(int32_t x, int32_t y) const;
  // Frees every shot with this id (the caller's record among them: it must
  // not be touched after the call).
  virtual void RemoveProjectiles(uint32_t id) = 0;
};

// The twelve-way direction 0..11 of a throw from (x, y) to (tx, ty): the
// whole degrees of the clockwise angle from straight up in 30-degree
// sectors, 0 from 346 to 15, 1 from 16 to 45 ... 11 from 316 to 345 (the
// same point gives 0).
uint8_t ThrowDirection(int32_t x, int32_t y, int32_t tx, int32_t ty);

class TDru_Ammunition {
 public:
  enum : uint8_t { kEnded = 0, kBallistic = 1, kLob = 4 };
  enum : uint8_t { kSnowball = 11, kNewYearItem = 12, kLobbedShot = 13, kFirecracker = 21 };
  enum : uint8_t { kThrowClass = 4, kLobClass = 5 };

  TDru_Ammunition() = default;
  virtual ~TDru_Ammunition() = default;

  // Builds the shot of `kind` launched at whole degrees `angle` from
  // (startX, startY) at (targetX, targetY) by launcher class 1..5 (1-3 ship
  // guns, 4 a throw by hand, 5 a straight lob). `shiftThrow` applies the
  // throw's hand offset and twelve-way direction for class 4 (the projectile
  // manager's throws). The state stays 0 until the owner sets it.
  void Create(uint8_t kind, int32_t angle, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
              uint8_t launcherClass, bool shiftThrow = true);

  // The flight line (start, target) and the side of (px, py) against it: 1
  // or -1, 7 on the line and when the cross product overflows 32 bits.
  void SetFlightLine(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);
  int8_t SideOfFlightLine(int32_t px, int32_t py) const;
  // The frame strip's rows by kind.
  void SetFrameStrip();
  // Speed and gravity by angle: the gun table (classes 1-3 set the speed in
  // the four bands, every class the gravity) and the throw table (angle
  // clamped into 15..45 and the direction into 0..11, so a row is always
  // read and the shot always ends).
  void ChooseGunSpeed(int32_t angle, uint8_t launcherClass);
  void ChooseThrowSpeed(int32_t angle);

  // Advances the flight from the game clock (nothing while no time passed
  // since the start); see the header comment.
  void Step();
  // The shot and its shadow, at their map positions minus the map view.
  void Draw() const;

  // The check value of a landing report and the report itself as it goes
  // out (family 0x9C sub-code 32/64, or 0x98 sub-code 161); false when the
  // id or a coordinate with the check added does not fit 16 bits (logged,
  // nothing sent).
  static uint8_t LandingCheck(uint32_t id, int32_t x, int32_t y);
  static bool LandingPayload(uint32_t id, int32_t x, int32_t y, const std::vector<int32_t>& ids, std::string& out);
  void SendLandingReport() const;

  // --- Fields, in the game's order -----------------------------------------
  uint32_t Id = 0;
  int32_t X = 0, Y = 0;
  int32_t LobHeight = 0;
  int32_t StartX = 0, StartY = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t GroundStartX = 0, GroundStartY = 0;
  int32_t GroundTargetX = 0, GroundTargetY = 0;
  uint32_t StartTime = 0;
  int32_t Speed = 0;
  uint32_t LastFrameTime = 0;
  uint8_t State = kEnded;
  uint8_t Direction = 0;
  uint8_t Frame = 0, FrameCount = 4;
  uint16_t FrameInterval = 100;
  uint8_t Kind = 0;
  int32_t Picture = -1;
  double HorizontalSpeed = 0, VerticalSpeed = 0, LaunchSpeed = 0;
  float Height = 0;
  float Gravity = 0;
  int32_t LandingLine = 0;
  bool BelowGround = false;
  int8_t ReferenceSide = 0;
  std::array<int32_t, 4> FlightLine{};  // start x, target x, start y, target y
  int32_t GroundPointX = 0, GroundPointY = 0;
  uint16_t StripTop = 0, StripBottom = 0;
  bool ReportLanding = false;
  bool NpcShot = false;
  int32_t SecondPicture = -1;
  uint8_t ThrowReport = 0;
  float StraightDistance = 0;
  uint16_t PeakHeight = 0;

  // Who removes the shot and answers its questions; nil: nobody (ended
  // shots then stay).
  TAmmunitionOwner* Owner = nullptr;
  // The launcher class given at creation.
  uint8_t LauncherClass = 0;

 private:
  void StepBallistic(uint32_t t);
  void StepLob(uint32_t t);
  bool EndsOnDownwardTest() const;
};
