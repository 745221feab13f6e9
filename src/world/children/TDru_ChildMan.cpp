#include "world/children/TDru_ChildMan.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_MemSur.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/children/KidsMenuHooks.h"
#include "world/npcs/NpcTable.h"
#include "world/PlacementRoutines.h"
#include "world/RecordFields.h"
#include "world/children/TDru_ChildManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/map/WalkLeg.h"

TKidsMenuHooks KidsMenuHooks;

namespace {

constexpr uint8_t kChildManTileMode = 0;
constexpr int16_t kChildManNightShapePiece = 27068;
constexpr int32_t kNightBrightness = 10;
constexpr uint8_t kEffectFrames = 24;
constexpr uint8_t kFadeStepFrames = 6;
constexpr uint8_t kFadeStep = 10;
constexpr uint8_t kFadeFull = 40;
constexpr uint32_t kSpinMs = 50;
constexpr uint32_t kWorkIconMs = 240;
constexpr int32_t kWorkIconFrames = 3;
constexpr uint16_t kChildManTitleColour = 0xFFE0;
constexpr int32_t kTitleLineHeight = 15;
constexpr int32_t kTitleWrap = 200;
constexpr uint8_t kErrandReportSub = 29;
constexpr uint8_t kNextLegSub = 28;

uint32_t ChildManNow() { return GameClockMs(); }
uint8_t ChildManSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kChildManTileMode; }
uint16_t ChildManCurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
bool ChildManCoachLinesRun() { return Role && Role->CoachId != 0; }
bool ChildManOnErrand(uint8_t activity) { return activity == 5 || activity == 6; }

// The own character stands on one of the maps where no child is drawn.
bool OwnOnChildlessMap() {
  const Tqo_Man* own = OwnMan();
  return own && own->MapNo >= 17011 && own->MapNo <= 17090;
}

// The destination waypoint list of a route's end map, -1 when it has none.
int32_t DestinationList(uint16_t endMap) {
  switch (endMap) {
    case 10701: return 0;
    case 1300: return 1;
    case 2800: return 2;
    case 3300: return 3;
    case 8100: return 4;
    default: return -1;
  }
}

const std::vector<TChildWaypoint>* WaypointsOf(uint8_t list) {
  if (!Child_Route || list >= TChild_Route::kWaypointLists) return nullptr;
  return &Child_Route->Waypoints[list];
}

void SendNextLeg(int32_t code) {
  if (MsgSender) MsgSender->SendFamilyA4(kNextLegSub, TRequestWriter{}.UInt16(code & 0xFFFF).Bytes());
}

void DrawSheetFrame(const Tqo_MemSur* sheet, const TRect& frame, int32_t x, int32_t y) {
  if (!sheet || sheet->Width() <= 0 || frame.Left < 0 || frame.Top < 0 || frame.Right > sheet->Width() ||
      frame.Bottom > sheet->Height())
    return;
  DrawSink().SheetAdditive(*sheet, x, y, frame, TRect{});
}

}  // namespace

TDru_ChildMan::TDru_ChildMan() { FrameClock = ChildManNow(); }

bool TDru_ChildMan::IsOwnChild() const { return Dru_ChildManager && Dru_ChildManager->OwnChild == this; }

int32_t TDru_ChildMan::OwnerId() const { return static_cast<int32_t>(Id - TDru_ChildManager::kChildIdOffset); }

void TDru_ChildMan::SetState(uint8_t state, uint8_t frame, uint16_t interval, uint8_t frameCount) {
  if (State == state) return;
  State = state;
  Frame = frame;
  FrameInterval = interval;
  FrameCount = frameCount;
}

void TDru_ChildMan::ReadAppearance(const std::string& r) {
  if (r.size() < TDru_ChildManager::kAppearanceRecordSize) return;
  const uint8_t* b = reinterpret_cast<const uint8_t*>(r.data());
  SetName(GetShortString(b + 12, kNameBytes + 1));
  BodyKind = b[4];
  Look = b[5];
  Activity = b[29];
  for (size_t i = 0; i < Pieces.size(); ++i) Pieces[i].ItemId = static_cast<int16_t>(GetU16(b + 6 + 2 * i));
  FX = GetU16(b + 33);
  FY = GetU16(b + 35);
  Direction = 4;
  int32_t sx = 0, sy = 0;
  if (FindFreeSpotAround(FX, FY, 60, 4, sx, sy)) {
    FX = sx;
    FY = sy;
  }
  MapNo = ChildManCurrentMap();
  if (const uint16_t kind = GetU16(b + 37); kind != 0) {
    Transformed = 1;
    TransformLook = NpcKindValuesOf(NpcIndexOf(kind)).Sprite;
  }
}

void TDru_ChildMan::StartLeg(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  Leg = TWalkLeg{fromX, fromY, toX, toY};
  StepStart = ChildManNow();
  SetState(kWalking, 0, 100, 8);
  Direction = FacingOf8(fromX, fromY, toX, toY);
}

void TDru_ChildMan::PlaceAt(int32_t x, int32_t y, uint8_t direction) {
  FX = x;
  FY = y;
  Leg = TWalkLeg{x, y, x, y};
  StepStart = ChildManNow();
  SetState(kStanding, 0, 100, 8);
  Direction = direction;
}

void TDru_ChildMan::WalkTo(int32_t x, int32_t y) { StartLeg(FX, FY, x, y); }

void TDru_ChildMan::DeckWalkTo(int32_t x, int32_t y) { StartLeg(DeckX, DeckY, x, y); }

void TDru_ChildMan::LeapTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (toX == FX && toY == FY) return;
  FX = fromX;
  FY = fromY;
  Leg = TWalkLeg{fromX, fromY, toX, toY};
  StepStart = ChildManNow();
  Direction = FacingOf8(FX, FY, toX, toY);
  State = kLeaping;
  const TPoint3f a = Unproject2D(static_cast<float>(fromX), static_cast<float>(fromY));
  const TPoint3f b = Unproject2D(static_cast<float>(toX), static_cast<float>(toY));
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float p = std::sqrt(dx * dx + dy * dy);
  LeapOriginX = a.X;
  LeapOriginY = a.Y;
  LeapOriginZ = 0;
  if (p <= 0) {
    // Both ends on one ground point: no arc, the child lands at once.
    LeapVelX = LeapVelY = LeapVelZ = 0;
    LeapDuration = 0;
    FX = toX;
    FY = toY;
    State = kStanding;
    return;
  }
  const float r = std::sqrt(p * 0.008f / 0.866f);
  LeapVelZ = -r * 1.732f / 2;
  LeapVelX = r * dx / (2 * p);
  LeapVelY = r * dy / (2 * p);
  LeapDuration = static_cast<int32_t>(LeapVelZ * -2 * 5 / 0.024f);
}

// --- The frame ---------------------------------------------------------------------------

void TDru_ChildMan::AnimationStep(bool onDeck) {
  if (FrameInterval == 0) return;
  uint32_t frameTime = FrameInterval;
  if (State == kStanding || (!onDeck && State == 5)) frameTime = FrameInterval + 50u;
  else if (State == kWalking) frameTime = static_cast<uint32_t>(FrameTimeWalking);
  else if (!onDeck && State == kLeaping) frameTime = 50;
  const uint32_t now = ChildManNow();
  if (now - FrameClock > frameTime) {
    FrameClock = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
}

bool TDru_ChildMan::WalkStep(int32_t& x, int32_t& y) {
  const TLegStep step =
      StepWalkLeg(Leg, x, y, Speed, ChildManNow() - StepStart, kChildLeg);
  if (step.Result == TLegStep::ZeroLeg) return true;
  x = step.X;
  y = step.Y;
  return x == Leg.TargetX && y == Leg.TargetY;
}

void TDru_ChildMan::LeapStep() {
  const float t = static_cast<float>(ChildManNow() - StepStart);
  const float x = t * LeapVelX / 5 + LeapOriginX;
  const float y = t * LeapVelY / 5 + LeapOriginY;
  const float z = t * LeapVelZ / 5 + LeapOriginZ + 0.004f * t * t / 25;
  if (z > 0) {
    FX = Leg.TargetX;
    FY = Leg.TargetY;
    State = kStanding;
    return;
  }
  const TPoint3f v = Project3D(TPoint3f{x, y, z});
  FX = static_cast<int32_t>(v.X);
  FY = static_cast<int32_t>(v.Y);
  if ((static_cast<int64_t>(FX) + FY) % 2 != 0) ++FX;
}

void TDru_ChildMan::Update() {
  AnimationStep(false);
  const uint32_t now = ChildManNow();
  if (ChildManOnErrand(Activity) && IsOwnChild() && now - ReportTime > kErrandReportMs) {
    State = kStanding;
    if (MsgSender) MsgSender->SendFamilyA4(kErrandReportSub, std::string());
    ReportTime = now;
    return;
  }
  switch (State) {
    case kStanding:
      // The vanish effect may free this figure: nothing follows it.
      if (EffectFlags & kEffectBit) EffectStep();
      return;
    case kWalking:
      if (WalkStep(FX, FY)) {
        State = kStanding;
        if (ChildManOnErrand(Activity)) NextRoutePoint();
      }
      return;
    case kLeaping: LeapStep(); return;
    default: return;
  }
}

void TDru_ChildMan::UpdateOnDeck() {
  AnimationStep(true);
  if (State == kWalking && WalkStep(DeckX, DeckY)) State = kStanding;
}

// --- Effects --------------------------------------------------------------------------------

void TDru_ChildMan::EffectStep() {
  if (Fade == kFadeDone) return;
  const uint32_t now = ChildManNow();
  if (now - EffectClock > EffectInterval) {
    ++EffectFrame;
    EffectClock = now;
    switch (EffectKind) {
      case 1:
        if (EffectFrame >= kEffectFrames) {
          EffectFrame = 0;
          JumpToRouteStart();
          EffectFlags &= static_cast<uint8_t>(~kEffectBit);
        }
        if (EffectFrame % kFadeStepFrames == 0) {
          Fade = static_cast<uint8_t>(Fade + kFadeStep);
          if (Fade >= kFadeFull) Fade = kFadeDone;
        }
        break;
      case 2:
        if (EffectFrame >= kEffectFrames) {
          EffectFrame = 0;
          EffectFlags &= static_cast<uint8_t>(~kEffectBit);
        }
        if (EffectFrame % kFadeStepFrames == 0 && Fade > 0) Fade = Fade > kFadeStep ? Fade - kFadeStep : 0;
        break;
      case 3:
        if (EffectFrame >= kEffectFrames) {
          EffectFrame = 0;
          Shown = 0;
          // Frees this figure; nothing of it may be touched after.
          if (Dru_ChildManager) Dru_ChildManager->RemoveChild(Id);
          return;
        }
        if (EffectFrame % kFadeStepFrames == 0) {
          Fade = static_cast<uint8_t>(Fade + kFadeStep);
          if (Fade >= kFadeFull) Fade = kFadeDone;
        }
        break;
      default: break;
    }
  }
  if (now - SpinClock > kSpinMs) {
    Direction = static_cast<uint8_t>((Direction + 1) % 8);
    SpinClock = now;
  }
}

// --- Errands -----------------------------------------------------------------------------------

void TDru_ChildMan::JumpToRouteStart() {
  if (SceneCtrl && SceneCtrl->SceneBase == 0 && Dru_ChildManager) Dru_ChildManager->SetSceneBase();
  const int32_t base = SceneCtrl ? SceneCtrl->SceneBase : 0;
  MapNo = static_cast<uint16_t>(base == 9804 ? 7000 : base);
  const TChildRoutePoint& p0 = Route.RoutePoints[0];
  const TChildRoutePoint& p1 = Route.RoutePoints[1];
  FX = p0.X;
  FY = p0.Y;
  StartLeg(p0.X, p0.Y, p1.X, p1.Y);
  RoutePoint = 0;
  WaypointList = kNoWaypointList;
}

void TDru_ChildMan::WalkToRouteStart(uint16_t mapNo) {
  MapNo = mapNo;
  const TChildRoutePoint& p0 = Route.RoutePoints[0];
  StartLeg(FX, FY, p0.X, p0.Y);
  RoutePoint = kBeforeFirstPoint;
}

void TDru_ChildMan::WalkRouteLeg(int32_t n) {
  if (n < 0 || n >= kLastRouteLeg) return;
  MapNo = ChildManCurrentMap();
  const TChildRoutePoint& a = Route.RoutePoints[static_cast<size_t>(n)];
  const TChildRoutePoint& b = Route.RoutePoints[static_cast<size_t>(n + 1)];
  FX = a.X;
  FY = a.Y;
  StartLeg(a.X, a.Y, b.X, b.Y);
  RoutePoint = static_cast<uint8_t>(n);
}

void TDru_ChildMan::WalkWaypointLeg() {
  const std::vector<TChildWaypoint>* list = WaypointsOf(WaypointList);
  const size_t n = RoutePoint;
  if (!list || n + 1 >= list->size()) return;
  const TChildWaypoint& a = (*list)[n];
  const TChildWaypoint& b = (*list)[n + 1];
  MapNo = static_cast<uint16_t>(a.MapNo);
  FX = a.X;
  FY = a.Y;
  StartLeg(a.X, a.Y, b.X, b.Y);
}

void TDru_ChildMan::WalkToWaypoint() {
  const std::vector<TChildWaypoint>* list = WaypointsOf(WaypointList);
  if (!list || RoutePoint >= list->size()) return;
  const TChildWaypoint& w = (*list)[RoutePoint];
  StartLeg(FX, FY, w.X, w.Y);
}

void TDru_ChildMan::NextRoutePoint() {
  RoutePoint = static_cast<uint8_t>(RoutePoint + 1);
  const int32_t n = RoutePoint;
  if (WaypointList != kNoWaypointList) {
    const std::vector<TChildWaypoint>* list = WaypointsOf(WaypointList);
    if (list && n + 1 < static_cast<int32_t>(list->size())) {
      if ((*list)[static_cast<size_t>(n)].MapNo == MapNo) WalkToWaypoint();
      else WalkWaypointLeg();
    } else {
      State = kStanding;
      Shown = 0;
    }
    return;
  }
  if (n < kLastRouteLeg) {
    const TChildRoutePoint& a = Route.RoutePoints[static_cast<size_t>(n)];
    const TChildRoutePoint& b = Route.RoutePoints[static_cast<size_t>(n + 1)];
    FX = a.X;
    FY = a.Y;
    StartLeg(a.X, a.Y, b.X, b.Y);
    return;
  }
  const int32_t destination = DestinationList(Route.RouteEnd);
  if (!IsOwnChild()) {
    if (destination >= 0) {
      Activity = 0;
      // Frees this figure; nothing of it may be touched after.
      if (Dru_ChildManager) Dru_ChildManager->RemoveChild(Id);
      return;
    }
    State = kStanding;
    RoutePoint = kLastRouteLeg + 1;
    return;
  }
  TDru_ChildManager& m = *Dru_ChildManager;
  if (m.Leg > 1) {
    if (destination < 0) {
      // No waypoint list at this end: the child stands where it is.
      SendNextLeg(0);
      return;
    }
    WaypointList = static_cast<uint8_t>(destination);
    SendNextLeg(Route.RouteEnd);
    RoutePoint = 0;
    WalkWaypointLeg();
    return;
  }
  ++m.Leg;
  const int32_t code = m.LegCodes[m.Leg];
  SendNextLeg(code);
  const uint16_t oldCity = Route.RouteCity;
  Route = Child_Route ? Child_Route->RouteByCode(code) : TChildRouteRecord{};
  if (Route.RouteCity == oldCity) WalkToRouteStart(Route.RouteCity);
  else JumpToRouteStart();
}

// --- Work ---------------------------------------------------------------------------------------

void TDru_ChildMan::StartWork() {
  Working = 1;
  WorkClock = ChildManNow();
  WorkTicks = 0;
  if (!Zil_Work) return;
  Zil_Work->SetFarmPlot(Id, WorkSpot, WorkItem);
  Zil_Work->SetFarmPlotUsed(WorkSpot, 1);
}

void TDru_ChildMan::WorkTick() {
  const uint32_t now = ChildManNow();
  if (!Working || now - WorkClock <= kWorkStepMs) return;
  ++WorkTicks;
  if (Zil_Work) {
    if (WorkTicks > 6) {
      WorkTicks = 0;
      Zil_Work->SetFarmPlot(Id, WorkSpot, WorkItem);
      Zil_Work->SetFarmPlotUsed(WorkSpot, 1);
    }
    if (WorkTicks == 1) Zil_Work->SetFarmPlotRipe(WorkSpot);
    if (IsOwnChild()) {
      if (WorkTicks >= 6) Zil_Work->SetFarmPlotUsed(WorkSpot, 0);
    } else {
      if (WorkTicks >= 2) Zil_Work->SetFarmPlotUsed(WorkSpot, WorkTicks);
      if (WorkTicks >= 6) Zil_Work->SetFarmPlotUsed(WorkSpot, 0);
    }
  } else if (WorkTicks > 6) {
    WorkTicks = 0;
  }
  WorkClock = now;
}

void TDru_ChildMan::StopWork() {
  Working = 0;
  if (Zil_Work) Zil_Work->SetFarmPlotUsed(WorkSpot, 0);
}

// --- Input ----------------------------------------------------------------------------------------

void TDru_ChildMan::Click() {
  if (MenuHandler && (MenuHandler->ModalOn || MenuHandler->ModalWindow)) return;
  if (!IsOwnChild()) return;
  if (KidsMenuHooks.Shown()) return;
  KidsMenuHooks.Open();
  if (Activity == 7 && NoteLog) NoteLog->AddSystemMessage("请先停止小孩做技能状态", 0);
}

// --- Drawing --------------------------------------------------------------------------------------

int32_t TDru_ChildMan::NightBrightness() const {
  // The night piece darkens the figure in the first hours of the day.
  return Pieces[1].ItemId == kChildManNightShapePiece && SceneCtrl && SceneCtrl->Shichen <= 2 ? kNightBrightness : 0;
}

int32_t TDru_ChildMan::Brightness() const { return EffectFlags & kEffectBit ? Fade : NightBrightness(); }

TPlayerLook TDru_ChildMan::LookRecord() const {
  TPlayerLook look;
  look.BodyKind = BodyKind;
  for (size_t i = 0; i < Pieces.size(); ++i) look.Pieces[i] = Pieces[i].ItemId;
  return look;
}

void TDru_ChildMan::Draw(int32_t viewLeft, int32_t viewTop) {
  if ((ShipId == 0 && BoatOwnerId == 0) || ChildManCoachLinesRun()) DrawFigure(viewLeft, viewTop);
  else if (BoatViewActive()) DrawOnDeck(viewLeft, viewTop);
}

void TDru_ChildMan::DrawTransformed(int32_t x, int32_t y, int32_t pose, bool layered) {
  TSpriteStyle style;
  style.Brightness = Brightness();
  const TFigureRoutine player = layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player;
  const int32_t family = TransformLook / 1000;
  if ((pose == 1 && (family == 41 || family == 43)) || pose == 8 || pose == 9) {
    DrawSink().Player(player, x, y, LookRecord(), pose, Direction, Frame, style, this);
    return;
  }
  if (pose == 7 && TransformLook > 10000) pose = 2;
  if (TransformLook <= 10000) {
    TPlayerLook look = LookRecord();
    look.BodyKind = TransformLook;
    DrawSink().Player(player, x, y, look, pose, Direction, Frame, style, this);
  } else {
    DrawSink().Figure(layered ? TFigureRoutine::MappedFigure : TFigureRoutine::Figure, x, y, TransformLook, pose,
                      Direction, Frame, style, this);
  }
}

void TDru_ChildMan::DrawFigure(int32_t viewLeft, int32_t viewTop) {
  if (State == kStanding) WorkTick();
  int32_t pose = 7;
  if (State == kLeaping) pose = static_cast<int32_t>(ChildManNow() - StepStart) > LeapDuration ? 7 : 1;
  else if (State == kWalking) pose = 1;
  const int32_t x = FX - viewLeft, y = FY - viewTop;
  TSpriteStyle style;
  style.Brightness = Brightness();
  const bool effect = (EffectFlags & kEffectBit) != 0;
  const uint8_t mode = ChildManSceneMode();
  if (mode == kChildManTileMode) {
    if (EffectFlags != 0) {
      if (effect) {
        DrawSink().Player(TFigureRoutine::PlayerLayers, x, y, LookRecord(), pose, Direction, Frame, style, this);
        DrawEffect(viewLeft, viewTop);
      }
    } else if (ShipId == 0 || Activity != 0) {
      if (Transformed) DrawTransformed(x, y, pose, true);
      else DrawSink().Player(TFigureRoutine::PlayerLayers, x, y, LookRecord(), pose, Direction, Frame, style, this);
    } else if (ChildManCoachLinesRun()) {
      if (Transformed) DrawTransformed(x, y, pose, false);
      else DrawSink().Player(TFigureRoutine::Player, x, y, LookRecord(), pose, Direction, Frame, style, this);
    }
    return;
  }
  if (mode != 1 && mode != 6 && mode != 8) return;
  if (OwnOnChildlessMap()) return;
  const bool layered = SceneCtrl && SceneCtrl->LayeredDrawing;
  const TFigureRoutine player = layered ? TFigureRoutine::PlayerLayers : TFigureRoutine::Player;
  if (effect) {
    DrawSink().Player(player, x, y, LookRecord(), pose, Direction, Frame, style, this);
    DrawEffect(viewLeft, viewTop);
  } else if (Transformed) {
    DrawTransformed(x, y, pose, layered);
  } else {
    DrawSink().Player(player, x, y, LookRecord(), pose, Direction, Frame, style, this);
  }
}

void TDru_ChildMan::DrawOnDeck(int32_t viewLeft, int32_t viewTop) {
  if (ChildManSceneMode() != kChildManTileMode) return;
  TSpriteStyle style;
  style.Brightness = NightBrightness();
  DrawSink().Player(TFigureRoutine::Player, DeckX - viewLeft, DeckY - viewTop, LookRecord(),
                    State == kWalking ? 1 : 7, Direction, Frame, style, this);
}

void TDru_ChildMan::DrawEffect(int32_t viewLeft, int32_t viewTop) {
  if (!Dru_ChildManager) return;
  const int32_t f = EffectFrame;
  if (f < 15) {
    DrawSheetFrame(Dru_ChildManager->GlowPicture(), TRect{0, 200 * f, 200, 200 * f + 200}, FX - viewLeft - 100,
                   FY - viewTop - 150);
  } else {
    DrawSheetFrame(Dru_ChildManager->FadePicture(), TRect{0, 120 * f - 1800, 120, 120 * f - 1680},
                   FX - viewLeft - 60, FY - viewTop - 60);
  }
}

void TDru_ChildMan::DrawWorkIcon(int32_t viewLeft, int32_t viewTop) {
  if (Activity < 1 || Activity > 4) return;
  const uint32_t now = ChildManNow();
  if (now - WorkIconClock > kWorkIconMs) {
    WorkIconClock = now;
    ++WorkIconFrame;
  }
  if (WorkIconFrame >= kWorkIconFrames || WorkIconFrame < 0) WorkIconFrame = 0;
  const uint8_t mode = ChildManSceneMode();
  TRect dest;
  if (mode == kChildManTileMode) {
    const int32_t x = FX - viewLeft - 16, y = FY - viewTop - 120;
    dest = TRect{x, y, x + 32, y + 32};
  } else if (mode == 1 || mode == 6 || mode == 8) {
    const int32_t x = FX - viewLeft - 24, y = FY - viewTop - 150;
    dest = TRect{x, y, x + 48, y + 48};
  } else {
    return;
  }
  const int32_t id = qo_Mans ? qo_Mans->StatusPictures[static_cast<size_t>(2 + Activity)] : -1;
  const TRect source{64 * WorkIconFrame, 0, 64 * WorkIconFrame + 64, 64};
  DrawSink().PictureStretched(id, source, dest, true);
}

void TDru_ChildMan::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step == 1) DrawWorkIcon(viewLeft, viewTop);
}

void TDru_ChildMan::DrawName(int32_t viewLeft, int32_t viewTop) {
  if (ChildManCoachLinesRun() && Activity == 0) DrawChildOverlay(*this, viewLeft, viewTop);
  else DrawChildTitle(*this, viewLeft, viewTop);
}

void DrawChildTitle(const TDru_ChildMan& child, int32_t viewLeft, int32_t viewTop) {
  if (child.ShipId != 0 || OwnOnChildlessMap()) return;
  const bool deck = BoatViewActive();
  const int32_t ax = deck ? child.DeckX : child.X(), ay = deck ? child.DeckY : child.Y();
  DrawSink().Text(ax - viewLeft - 40, ay - viewTop - 90, child.Name, kTitleLineHeight, kTitleWrap, 0, kChildManTitleColour,
                  false);
}

void DrawChildOverlay(const TDru_ChildMan& child, int32_t viewLeft, int32_t viewTop) {
  int32_t x = child.X() - 40, y = child.Y() - 100;
  if (child.ShipId > 500) {
    x -= viewLeft;
    y -= viewTop;
  }
  DrawSink().Text(x, y, child.Name, kTitleLineHeight, kTitleWrap, 0, kChildManTitleColour, false);
}
