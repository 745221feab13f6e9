#include "sea/model/TDru_NpcBoat.h"

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/SeaGeometry.h"
#include "sea/model/ShipLanterns.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace npc_boat {
constexpr uint16_t kFrameIntervals[6] = {400, 400, 500, 500, 600, 600};
constexpr uint32_t kSteerMs = 4000, kScanMs = 8000, kVolleyMs = 1000, kStepMs = 100;
constexpr int32_t kSteerSub = 60, kFireSub = 62;
constexpr int32_t kSeaWidth = 12800, kSeaHeight = 9600;

int32_t OwnCharacterId() {
  if (const Tqo_Man* own = OwnMan()) return own->Id;
  return OwnRoleId();
}

bool InArea(const TSeaArea4& a, int32_t x, int32_t y) { return x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom; }

std::string Word(int32_t v) { return Int16ToBytes(static_cast<uint32_t>(v)); }
}  // namespace npc_boat

std::unique_ptr<TDru_NpcBoat> TDru_NpcBoat::Create(uint8_t kind) {
  if (kind < 1 || kind > 6) return nullptr;
  std::unique_ptr<TDru_NpcBoat> b(new TDru_NpcBoat());
  b->Kind = kind;
  b->Look = 20600u + kind;
  b->Direction = 7;
  b->FrameInterval = npc_boat::kFrameIntervals[kind - 1];
  const TShipFrame frame = TDru_Boat::FrameOf(kind);
  b->FrameWidth = frame.Width;
  b->FrameHeight = frame.Height;
  b->AnchorX = frame.AnchorX;
  b->AnchorY = frame.AnchorY;
  b->FlagPicture = CachePicDB ? CachePicDB->FindPicture("seaf78") : -1;
  return b;
}

void TDru_NpcBoat::Draw(int32_t viewX, int32_t viewY) {
  if (Remove) return;
  const uint32_t now = GameClockMs();
  if (Action == kSunk && now - SinkTime > kSunkShownMs) {
    Remove = true;
    return;
  }
  const int32_t action = TDru_Boat::FigureAction(Action);
  if (!SceneCtrl || SceneCtrl->SceneMode != 0) return;
  DrawSink().Figure(TFigureRoutine::Figure, X - viewX, Y - viewY, static_cast<int32_t>(Look), action, Direction, Frame,
                    TSpriteStyle{}, this);
  if (ShowsLanterns(SceneCtrl->Shichen, Action == kSunk)) DrawLights(viewX, viewY);
}

void TDru_NpcBoat::DrawLights(int32_t viewX, int32_t viewY) {
  TDru_Boat::DrawLanterns(Kind, LightFrame, X - viewX - AnchorX, Y - viewY - AnchorY,
                          {FrameWidth, FrameHeight, AnchorX, AnchorY});
}

void TDru_NpcBoat::DrawName(int32_t viewX, int32_t viewY) {
  if (Remove) return;
  DrawSink().Picture(FlagPicture, X - viewX - 14, Y - viewY - 120, true);
  TDru_Boat::DrawNameAt(Name, X, Y, viewX, viewY, 0xFFFF);
}

void TDru_NpcBoat::BuildPatrolCells() { PatrolCells = ::BuildPatrolCells(ChaseArea); }

void TDru_NpcBoat::Steer(int32_t x, int32_t y) {
  DestX = x;
  DestY = y;
  OriginX = X;
  OriginY = Y;
  Action = kMoving;
  const uint8_t octant = DirectionOctant(X, Y, x, y);
  Heading = HeadingDegrees(octant, X, Y, x, y);
  RequestFamily9C(npc_boat::kSteerSub, Int32ToBytes(static_cast<uint32_t>(Id)) + npc_boat::Word(Heading) +
                                           npc_boat::Word(x) + npc_boat::Word(y) + std::string(1, static_cast<char>(octant)));
}

bool TDru_NpcBoat::ChooseDestination(int32_t& x, int32_t& y, uint32_t now) {
  if (TargetInRange) {
    const TDru_Boat* target = Dru_BoatManager ? Dru_BoatManager->BoatOfId(Target) : nullptr;
    if (!target) return false;
    ChaseDestination(X, Y, target->X, target->Y, x, y);
    return true;
  }
  if (!ChoosePatrolPoint(PatrolCells, CurrentCell, x, y)) return false;
  LastSteerTime = now;
  return true;
}

void TDru_NpcBoat::ChooseTargets(uint32_t now) {
  const TDru_BoatManager* m = Dru_BoatManager;
  const int32_t guns = GunCount > 3 ? 3 : GunCount;
  const auto fill = [&](int32_t t, int32_t x, int32_t y) {
    for (int32_t g = 0; g < guns; ++g) {
      GunTargetX[g][t] = x;
      GunTargetY[g][t] = y;
    }
  };
  if (const TDru_Boat* target = m ? m->BoatOfId(Target) : nullptr) fill(0, target->X, target->Y);
  int32_t next = 1;
  for (int32_t i = 0; m && i < m->Ships.Used() && next < 3; ++i) {
    const TDru_Boat* b = m->Ships.At(i);
    if (!b || b->Id == Target || !npc_boat::InArea(AlertArea, b->X, b->Y)) continue;
    fill(next++, b->X, b->Y);
  }
  VolleyGun = 1;
  VolleyDone = false;
  LastTargetScan = now;
}

void TDru_NpcBoat::FireVolley(uint32_t now) {
  const int32_t g = VolleyGun;
  for (int32_t t = 0; t < 3; ++t) {
    if (g > GunCount || g < 1 || g > 3) break;
    int32_t& x = GunTargetX[g - 1][t];
    int32_t& y = GunTargetY[g - 1][t];
    if (x == 0 && y == 0) continue;
    const int32_t angle = AimAngle(x, y);
    if (angle != -1) {
      RequestFamily9C(npc_boat::kFireSub, Int32ToBytes(static_cast<uint32_t>(Id)) + npc_boat::Word(x) +
                                              npc_boat::Word(y) + std::string(1, static_cast<char>(angle)) +
                                              std::string(1, '\x03'));
      x = 0;
      y = 0;
    }
  }
  VolleyGun = static_cast<uint8_t>(g + 1);
  if (VolleyGun > GunCount) VolleyDone = true;
  LastFireTime = now;
}

void TDru_NpcBoat::Step(uint32_t now) {
  if (now < MoveTime) return;
  const bool driver = Target != 0 && Target == npc_boat::OwnCharacterId();
  if (Action == kMoving) {
    const uint32_t t = now - MoveTime;
    if (t >= npc_boat::kStepMs) {
      X = TDru_Boat::DeadReckon(X, VelocityX);
      Y = TDru_Boat::DeadReckon(Y, VelocityY);
      MoveTime = now - (t - npc_boat::kStepMs);
    }
    if (X < 0 || Y < 0) {
      if (X < 0) X = 0;
      if (Y < 0) Y = 0;
      Action = kIdle;
    }
    bool blocked = false;
    const TShipPoint bow = TDru_Boat::BowPointOf(Kind, Direction, X, Y);
    if (Zil_Draw && bow.X >= 0 && bow.X < npc_boat::kSeaWidth && bow.Y >= 0 && bow.Y < npc_boat::kSeaHeight &&
        (Zil_Draw->IsShipBlockedAt(bow.X, bow.Y) != 0 || Zil_Draw->IsShipBlockedAt(X, Y) != 0)) {
      VelocityX = 0;
      VelocityY = 0;
      blocked = true;
    }
    if (driver && now - LastSteerTime > npc_boat::kSteerMs) {
      const TDru_BoatManager* m = Dru_BoatManager;
      if (blocked) {
        const int32_t record = m ? m->IndexOfFixedShip(Id) : -1;
        if (record >= 0) {
          const TFixedShipRecord& home = m->FixedShips[static_cast<size_t>(record)];
          if (home.HomeX != DestX && home.HomeY != DestY) {
            Steer(home.HomeX, home.HomeY);
            LastSteerTime = now;
          }
        }
      } else {
        const bool inChase = npc_boat::InArea(ChaseArea, X, Y);
        const bool resteer = !(inChase && Action == kMoving) || (VelocityX == 0 && VelocityY == 0);
        if (resteer) {
          int32_t x = 0, y = 0;
          if (ChooseDestination(x, y, now)) {
            Steer(x, y);
            LastSteerTime = now;
          } else {
            Action = kIdle;
          }
        }
      }
    }
  }
  if (Action == kSunk) return;
  TDru_Boat::AdvanceFrame(now, FrameInterval, FrameCount, Frame, FrameTime);
  if (driver) {
    if (now - LastTargetScan > npc_boat::kScanMs) ChooseTargets(now);
    if (!VolleyDone && now - LastFireTime > npc_boat::kVolleyMs) FireVolley(now);
  }
  TDru_Boat::AdvanceLight(now, LightFrameCount, LightFrame, LightTime);
}
