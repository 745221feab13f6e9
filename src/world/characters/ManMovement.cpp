// How a map character moves: the routines that start, stop and redirect a
// walk, the per-frame update along the walk leg at the pace of its group,
// the leap along a ballistic arc, the flying circle, and the twin update on
// a boat deck. Walking speeds are pixels per 2000 ms (world/map/WalkLeg.h).
#include <cmath>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "world/characters/Tqo_Car.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"
#include "world/map/WalkLeg.h"

namespace {

constexpr uint16_t kStandInterval = 100;
constexpr uint8_t kStandFrames = 8;
constexpr uint8_t kFaceOnce = 4;
constexpr double kWalkedPerLongLeg = 1000;
constexpr uint8_t kLandingFactor = 100;
constexpr int32_t kTrainingReport = 1;

uint8_t ManMovementSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

// The walk test of other characters on the current kind of map.
TBlockedTest BlockedTestOfScene() {
  switch (ManMovementSceneMode()) {
    case 0:
      return &TileCellBlockedAt;
    case 1:
      return &SceneCellBlockedAt;
    default:
      return nullptr;
  }
}

bool GmSwitchOn() { return Session && Session->GmSwitch; }

TCharacterLinks* ManMovementLinks() { return qo_Mans ? &qo_Mans->Links : nullptr; }

// A float of the leap arc as a whole pixel, bounded to 32 bits.
int32_t TruncateToInt(float v) {
  if (!(v > -2.0e9f)) return -2000000000;
  if (v > 2.0e9f) return 2000000000;
  return static_cast<int32_t>(v);
}

void AddWalked(double pixels) {
  if (Role) {
    Role->WalkedDistance += pixels;
    Role->EncounterDistance += static_cast<float>(pixels);
  }
}

}  // namespace

uint8_t Tqo_Man::DirectionTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return FacingOf8(fromX, fromY, toX, toY);
}

void Tqo_Man::RestartLeg() {
  StartX = FX;
  StartY = FY;
  StepStart = GameClockMs();
}

// --- Starting, stopping and redirecting ------------------------------------------------

void Tqo_Man::PlaceAt(int32_t x, int32_t y, uint8_t direction) {
  TargetX = FX = x;
  TargetY = FY = y;
  RestartLeg();
  SetState(kStanding, 0, kStandInterval, kStandFrames);
  Direction = direction;
}

void Tqo_Man::PlaceAtAndFace(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  Direction = DirectionTo(FX, FY, x, y);
  FX = x;
  FY = y;
  RestartLeg();
  SetState(kStanding, 0, kStandInterval, kStandFrames);
}

void Tqo_Man::StopWalking() {
  TargetX = FX;
  TargetY = FY;
  RestartLeg();
  SetState(kStanding, 0, kStandInterval, kStandFrames);
  if (IsOwn()) {
    TCharacterLinks* links = ManMovementLinks();
    if (links && links->SnapToFreeSpot) links->SnapToFreeSpot(*this, ManMovementSceneMode());
    qo_Mans->PathStep = -1;
    if (!BoatViewActive() && Session) Session->SendMoveStep(ClampToWord(FX), ClampToWord(FY), Direction);
    if (GroupLeader && Group) Group->SendStopTargets(FX, FY, Direction);
  }
  if (Car) Car->Halt();
  if (SecondCar) SecondCar->Halt();
  if (Pet) Pet->StopWalk();
  if (Horse && !Riding) Horse->Halt();
}

void Tqo_Man::WalkFollowers(int32_t x, int32_t y, bool petAlways) {
  if (HasChildren)
    if (TCharacterLinks* links = ManMovementLinks(); links && links->WalkChildren) links->WalkChildren(*this, x, y, Direction);
  for (Tqo_Car* car : {Car.get(), SecondCar.get(), ThirdCar.get(), FourthCar.get()})
    if (car) car->Follow(x, y);
  if (Horse && !Riding) Horse->Follow(x, y);
  if (!Pet) return;
  // A pet stays out while the own pet roams out of reach.
  const Tqo_Man* own = OwnMan();
  const Tux_Pet* ownPet = own ? own->Pet.get() : nullptr;
  if (petAlways || !ownPet || !(ownPet->Outing && ownPet->OutOfReach)) Pet->WalkTo(x, y);
}

void Tqo_Man::WalkTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  RestartLeg();
  SetState(kWalking, 0, kStandInterval, kStandFrames);
  Direction = DirectionTo(FX, FY, x, y);
  WalkFollowers(x, y, false);
}

void Tqo_Man::MoveHalfwayTo(int32_t reportedX, int32_t reportedY, int32_t x, int32_t y) {
  FX = static_cast<int32_t>((static_cast<int64_t>(reportedX) + FX) / 2);
  FY = static_cast<int32_t>((static_cast<int64_t>(reportedY) + FY) / 2);
  TargetX = x;
  TargetY = y;
  RestartLeg();
  SetState(kWalking, 0, kStandInterval, kStandFrames);
  Direction = DirectionTo(FX, FY, x, y);
  WalkFollowers(x, y, true);
}

void Tqo_Man::WalkToFrom(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  StartX = DeckX;
  StartY = DeckY;
  StepStart = GameClockMs();
  SetState(kWalking, 0, kStandInterval, kStandFrames);
  Direction = DirectionTo(DeckX, DeckY, x, y);
  if (HasChildren)
    if (TCharacterLinks* links = ManMovementLinks(); links && links->DeckWalkChildren)
      links->DeckWalkChildren(*this, x, y, Direction);
}

void Tqo_Man::SetDeckTarget(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  Direction = DirectionTo(DeckX, DeckY, x, y);
  DeckX = x;
  DeckY = y;
  RestartLeg();
  SetState(kStanding, 0, kStandInterval, kStandFrames);
}

void Tqo_Man::FaceTowards(int32_t x, int32_t y) {
  SetState(kStanding, 0, kStandInterval, kStandFrames);
  Direction = DirectionTo(FX, FY, x, y);
  Frame = 0;
  ActOnce = kFaceOnce;
  StepStart = GameClockMs();
}

void Tqo_Man::LeapTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (toX == FX && toY == FY) return;
  FX = fromX;
  FY = fromY;
  TargetX = toX;
  TargetY = toY;
  RestartLeg();
  Direction = DirectionTo(FX, FY, toX, toY);
  const TPoint3f from = Unproject2D(static_cast<float>(fromX), static_cast<float>(fromY));
  const TPoint3f to = Unproject2D(static_cast<float>(toX), static_cast<float>(toY));
  const float gx = to.X - from.X, gy = to.Y - from.Y;
  const float p = std::sqrt(gx * gx + gy * gy);
  if (!(p > 0)) {
    // Both points are one on the ground plane: no arc to fly.
    FX = toX;
    FY = toY;
    State = kStanding;
    return;
  }
  State = kLeaping;
  const float r = std::sqrt(p * 0.008f / 0.866f);
  LeapVelZ = -r * 1.732f / 2;
  LeapVelX = r * gx / (2 * p);
  LeapVelY = r * gy / (2 * p);
  LeapDuration = static_cast<int32_t>(LeapVelZ * -2 * 5 / 0.024f);
  LeapOriginX = from.X;
  LeapOriginY = from.Y;
  LeapOriginZ = 0;
  if (TCharacterLinks* links = ManMovementLinks(); links && links->LeapChildren) links->LeapChildren(*this, toX, toY);
}

void Tqo_Man::UpdateWalkTiming() {
  if (State != kWalking) return;
  const uint32_t now = GameClockMs();
  const int64_t dx = static_cast<int64_t>(FX) - StartX, dy = static_cast<int64_t>(FY) - StartY;
  if (dx < -10000 || dx > 10000 || dy < -10000 || dy > 10000 || Speed <= 0) {
    StepStart = now;
  } else {
    const auto t = static_cast<uint32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)) / Speed);
    if (t < now - StepStart) StepStart += t;
    else StepStart = now;
  }
  StartX = FX;
  StartY = FY;
}

int32_t Tqo_Man::GroupPace() {
  int32_t pace = Speed;
  if (Group) {
    if (Group->Leader && Group->Leader->Speed < pace) pace = Group->Leader->Speed;
    for (int32_t i = 0; i < Group->Count; ++i)
      if (const Tqo_Man* m = Group->Members[static_cast<size_t>(i)]; m && m->Speed < pace) pace = m->Speed;
  }
  if (HasChildren && pace != GroupSpeed) {
    if (TCharacterLinks* links = ManMovementLinks(); links && links->SetChildrenSpeed) links->SetChildrenSpeed(*this, pace);
    GroupSpeed = pace;
  }
  return pace;
}

// --- The per-frame update ---------------------------------------------------------------------

void Tqo_Man::Animate(uint32_t now) {
  if (FrameInterval == 0) return;
  uint32_t frameTime = FrameInterval;
  if (State == kStanding || State == kTeleporting) frameTime = FrameInterval + 50u;
  else if (State == kWalking) frameTime = FrameTimeWalking;
  else if (State == kLeaping) frameTime = 50;
  if (now - FrameClock <= frameTime) return;
  FrameClock = now;
  ++Frame;
  if (Frame >= FrameCount) Frame = 0;
}

void Tqo_Man::EndSpeechWhenDue(uint32_t now) {
  if (SpeechOn && now - SpeechTime > 2000) {
    SpeechOn = 0;
    SpeechText.clear();
  }
}

bool Tqo_Man::StepLeg(int32_t& x, int32_t& y, int32_t pace, uint32_t t, bool deck) {
  const bool own = IsOwn();
  const int32_t oldX = x, oldY = y;
  const TBlockedTest blocked = deck || own || GmSwitchOn() ? nullptr : BlockedTestOfScene();
  const TLegStep step = StepWalkLeg({StartX, StartY, TargetX, TargetY}, x, y, pace, t, kManLeg, blocked);
  switch (step.Result) {
    case TLegStep::ZeroLeg:
      State = kStanding;
      return false;
    case TLegStep::LongLeg:
      x = step.X;
      y = step.Y;
      State = kStanding;
      if (own) AddWalked(kWalkedPerLongLeg);
      return false;
    default:
      break;
  }
  x = step.X;
  y = step.Y;
  if (own && !deck && Role && Role->Map6457FlagB && SceneCtrl) SceneCtrl->CenterView(x, y);
  if (step.Result == TLegStep::Blocked) StopWalking();
  if (x == TargetX && y == TargetY) State = kStanding;
  if (own) AddWalked(std::hypot(static_cast<double>(x) - oldX, static_cast<double>(y) - oldY));
  return true;
}

void Tqo_Man::Update() {
  const uint32_t now = GameClockMs();
  Animate(now);
  const int32_t pace = GroupPace();
  const uint32_t t = now - StepStart;
  if (State == kWalking) {
    if (!StepLeg(FX, FY, pace, t, false)) return;
  } else if (State == kLeaping) {
    const float tf = static_cast<float>(t);
    const float x = tf * LeapVelX / 5 + LeapOriginX;
    const float y = tf * LeapVelY / 5 + LeapOriginY;
    const float z = tf * LeapVelZ / 5 + LeapOriginZ + tf * (tf * 0.004f) / 25;
    if (z > 0) {
      FX = TargetX;
      FY = TargetY;
      State = kStanding;
    } else {
      const TPoint3f v = Project3D({x, y, z});
      FX = TruncateToInt(v.X);
      FY = TruncateToInt(v.Y);
      if ((FX + FY) % 2 != 0) ++FX;
    }
  } else if (State == kFlying && FlightOn) {
    StepFlight(t);
  } else if (State == kTeleporting) {
    UpdateTeleport();
  }
  EndSpeechWhenDue(now);
  for (Tqo_Car* car : {Car.get(), SecondCar.get(), ThirdCar.get(), FourthCar.get()})
    if (car) car->Update();
  if (Pet && Pet->Kind != 0) Pet->Update();
  if (Horse) Horse->Update();
  if (TrainingKind != 0 && IsOwn() && now - TrainingStart > TrainingDuration) {
    if (Role && Role->HasTrainingItem()) {
      TrainingStart = now;
    } else {
      TrainingKind = 0;
      if (MsgSender) MsgSender->SendTrainingState(kTrainingReport);
    }
  }
}

void Tqo_Man::UpdateOnDeck() {
  const uint32_t now = GameClockMs();
  Animate(now);
  const uint32_t t = now - StepStart;
  if (State == kWalking) {
    if (!StepLeg(DeckX, DeckY, GroupPace(), t, true)) return;
  } else if (State == kFlying && FlightOn) {
    StepFlight(t);
  }
  EndSpeechWhenDue(now);
}

// --- The flying circle -------------------------------------------------------------------------

void Tqo_Man::StartNextFlightPoint(bool firstStep) {
  const uint8_t mode = ManMovementSceneMode();
  int32_t limit = -1;
  if (mode == 0 || mode == 8) limit = 70;
  else if (mode == 1 || mode == 6) limit = 90;
  FlightPoint = static_cast<uint8_t>((FlightPoint + 1) % 8);
  int32_t height = FlightHeight + 2;
  const bool cut = limit >= 0 && height > limit;
  if (cut) height = limit;
  FlightHeight = static_cast<uint8_t>(height > 255 ? 255 : height);
  if (firstStep) {
    if (cut) FlightSpeedFactor = kLandingFactor;
  } else if (limit >= 0) {
    // The circle slows down as it rises: at a third, two thirds (20 and 40
    // on tile maps) and the top of the climb.
    const int32_t fast = limit == 70 ? 20 : 30, middle = limit == 70 ? 40 : 60;
    if (FlightHeight == fast) FlightSpeedFactor = 205;
    else if (FlightHeight == middle) FlightSpeedFactor = 160;
    else if (FlightHeight == limit) FlightSpeedFactor = 100;
  }
  const TFlightPoint& p = FlightPoints[FlightPoint];
  TargetX = p.X;
  TargetY = p.Y - FlightHeight;
  Direction = static_cast<uint8_t>(FlightPoint < 4 ? FlightPoint + 4 : FlightPoint - 4);
  StepStart = GameClockMs();
}

void Tqo_Man::StepFlight(uint32_t t) {
  const bool deck = BoatOwnerId != 0;
  int32_t& x = deck ? DeckX : FX;
  int32_t& y = deck ? DeckY : FY;
  const TLegStep step = StepWalkLeg({StartX, StartY, TargetX, TargetY}, x, y, FlightSpeedFactor, t, kManLeg);
  if (step.Result == TLegStep::ZeroLeg) {
    StartNextFlightPoint(true);
    return;
  }
  x = step.X;
  y = step.Y;
  if (x != TargetX || y != TargetY) return;
  if (FlightLanding) {
    EffectMarks = static_cast<uint8_t>(EffectMarks & ~kFlyingCircle);
    SetState(kStanding, 0, kStandInterval, kStandFrames);
    const bool own = IsOwn();
    if (FlightSpeedFactor != kLandingFactor || !own) {
      if (qo_Mans) qo_Mans->ClearFlight(qo_Mans->IndexOfId(Id));
    } else if (MsgSender) {
      MsgSender->SendFamilyA3(11, std::string());
    }
    if (own && Cursor) Cursor->Reset();
    return;
  }
  StartX = x;
  StartY = y;
  StartNextFlightPoint(false);
}
