#pragma once
// One child figure on the current map: its position, walk and leap, its
// look, its activity (0 following its owner, 1-4 working, 5 and 6 on an
// errand, 7 work paused), the errand route and waypoints it walks, its fade
// and spin effects, the farm-plot animation of its work, and its drawing.
// The children's registry (world/children/TDru_ChildManager.h) owns the figures,
// runs their per-frame Update and frees them.
//
// Walking uses the shared leg step with the child's policy: 64-bit
// products, long legs walked like any other, no back-step refusal and no
// blocked-cell test; the step is clamped at the target. Every time is an
// unsigned 32-bit difference of the game clock.
#include <array>
#include <cstdint>
#include <string>

#include "world/children/TChild_Route.h"
#include "world/map/TMapObject.h"
#include "world/map/WalkLeg.h"

struct TPlayerLook;

class TDru_ChildMan : public TMapObject {
 public:
  static constexpr uint8_t kStanding = 0, kWalking = 1, kLeaping = 4;
  static constexpr uint8_t kEffectBit = 2;
  static constexpr uint8_t kFadeDone = 255;
  static constexpr uint8_t kNoWaypointList = 255;
  static constexpr uint8_t kBeforeFirstPoint = 255;
  static constexpr uint32_t kErrandReportMs = 300000;
  static constexpr uint32_t kWorkStepMs = 3200;
  static constexpr int32_t kLastRouteLeg = 19;
  static constexpr int32_t kDefaultSpeed = 260;
  static constexpr size_t kNameBytes = 16;
  uint8_t AtSea = 0;  // the child is at sea with its parent

  struct TPiece {
    int16_t ItemId = 0;
    int16_t Extra = 0;
    uint8_t Key = 0;
  };

  TDru_ChildMan();

  // --- Accessors ----------------------------------------------------------------
  void SetId(int32_t id) { Id = id; }
  void SetName(const std::string& name) { Name = name.substr(0, kNameBytes); }
  const std::string& GetName() const { return Name; }
  void SetLook(uint8_t look) { Look = look; }
  uint8_t GetLook() const { return Look; }
  uint8_t GetBodyKind() const { return BodyKind; }
  void SetMapNo(uint16_t mapNo) { MapNo = mapNo; }
  int32_t X() const { return FX; }
  int32_t Y() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }
  bool IsOwnChild() const;
  int32_t OwnerId() const;

  // --- Records and moves ------------------------------------------------------------
  // Changes state, frame, interval and frame count only when the state
  // differs.
  void SetState(uint8_t state, uint8_t frame, uint16_t interval, uint8_t frameCount);
  // A 39-byte appearance record (shorter: nothing is read).
  void ReadAppearance(const std::string& record);
  void PlaceAt(int32_t x, int32_t y, uint8_t direction);
  void WalkTo(int32_t x, int32_t y);
  void DeckWalkTo(int32_t x, int32_t y);
  void LeapTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void Update();
  void UpdateOnDeck();

  // --- Errands ---------------------------------------------------------------------
  void JumpToRouteStart();
  void WalkToRouteStart(uint16_t mapNo);
  void WalkRouteLeg(int32_t n);
  void WalkWaypointLeg();
  void WalkToWaypoint();
  void NextRoutePoint();
  // The effect step of a standing figure with the effect bit.
  void EffectStep();

  // --- Work --------------------------------------------------------------------------
  void StartWork();
  void WorkTick();
  void StopWork();

  // --- Input and drawing -----------------------------------------------------------------
  void Click();
  TMapObjectClass ClassTag() const override { return TMapObjectClass::Child; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  void DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) override;
  void DrawName(int32_t viewLeft, int32_t viewTop) override;
  void Draw(int32_t viewLeft, int32_t viewTop);
  void DrawFigure(int32_t viewLeft, int32_t viewTop);
  void DrawOnDeck(int32_t viewLeft, int32_t viewTop);
  void DrawEffect(int32_t viewLeft, int32_t viewTop);
  void DrawWorkIcon(int32_t viewLeft, int32_t viewTop);

  // --- Fields (the leg's start kept with its target) ------------------------------------------
  int32_t FrameTimeWalking = 100;
  uint8_t Shown = 1;
  uint32_t WorkIconClock = 0;
  int32_t WorkIconFrame = 0;
  int32_t FX = 0;
  int32_t FY = 0;
  int32_t Id = 0;
  uint16_t MapNo = 0;
  // The walk leg: where it began and its target.
  TWalkLeg Leg;
  int32_t Speed = kDefaultSpeed;
  uint32_t StepStart = 0;
  uint32_t FrameClock = 0;
  uint8_t State = kStanding;
  uint8_t Direction = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 100;
  std::string Name;  // at most 16 bytes
  uint8_t Look = 0;
  uint8_t BodyKind = 0;
  int32_t DeckX = 0;
  int32_t DeckY = 0;
  float LeapOriginX = 0, LeapOriginY = 0, LeapOriginZ = 0;
  float LeapVelX = 0, LeapVelY = 0, LeapVelZ = 0;
  int32_t LeapDuration = 0;
  std::array<TPiece, 3> Pieces{};
  uint8_t Activity = 0;
  TChildRouteRecord Route;
  uint8_t RoutePoint = 0;
  uint8_t WaypointList = kNoWaypointList;
  uint32_t ReportTime = 0;
  int32_t ShipId = 0;
  int32_t BoatOwnerId = 0;
  int32_t CartLink = 0;  // the coach or boat it sits in, 0 none
  uint32_t WorkClock = 0;
  uint8_t WorkTicks = 0;
  uint8_t Working = 0;
  uint8_t WorkSpot = 0;
  uint16_t WorkItem = 0;
  uint8_t EffectFlags = 0;
  uint8_t EffectFrame = 0;
  uint8_t Fade = 0;
  uint8_t EffectInterval = 100;
  uint8_t EffectKind = 0;
  uint32_t SpinClock = 0;
  uint32_t EffectClock = 0;
  uint8_t Transformed = 0;
  uint16_t TransformLook = 0;

 private:
  void AnimationStep(bool onDeck);
  // One step of the walk leg, moving (x, y); true when the target is
  // reached (or the leg is empty).
  bool WalkStep(int32_t& x, int32_t& y);
  void LeapStep();
  void StartLeg(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // The figure's brightness: the fade of an effect, else the night piece's.
  int32_t Brightness() const;
  // The deck drawing knows no effects: only the night piece darkens it.
  int32_t NightBrightness() const;
  TPlayerLook LookRecord() const;
  void DrawTransformed(int32_t x, int32_t y, int32_t pose, bool layered);
};

// The name lines of a figure: over its head (the viewport's name pass), and
// in the coach view for following children.
void DrawChildTitle(const TDru_ChildMan& child, int32_t viewLeft, int32_t viewTop);
void DrawChildOverlay(const TDru_ChildMan& child, int32_t viewLeft, int32_t viewTop);
