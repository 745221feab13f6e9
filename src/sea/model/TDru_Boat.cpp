#include "sea/model/TDru_Boat.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/MapGeometry.h"
#include "core/NetCommon.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "sea/model/SeaGeometry.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"

namespace {
struct TKindRow {
  uint32_t Look;
  uint16_t FrameInterval;
  int16_t Width, Height;
  uint16_t AnchorX, AnchorY;
};
constexpr std::array<TKindRow, 8> kKinds = {{{20601, 400, 214, 114, 110, 55},
                                             {20602, 400, 214, 114, 110, 55},
                                             {20603, 500, 220, 224, 110, 120},
                                             {20604, 500, 220, 224, 110, 120},
                                             {20605, 600, 270, 224, 135, 130},
                                             {20606, 600, 270, 224, 135, 130},
                                             {20602, 400, 214, 114, 110, 55},
                                             {20601, 500, 214, 114, 110, 55}}};

// Bow offsets by direction: kinds 1, 2, 7, 8; kinds 3, 4; kinds 5, 6.
constexpr TShipPoint kBowSmall[8] = {{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}};
constexpr TShipPoint kBowMiddle[8] = {{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}};
constexpr TShipPoint kBowLarge[8] = {{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}};

constexpr TShipPoint kGate1[4] = {{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}};
constexpr TShipPoint kGate2[4] = {{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}};

// The winding number of the polygon around the point, counted on the
// half-open rule (an edge counts where it crosses the row through the point
// from below or from above, its lower end included): non-zero inside.
bool InsidePolygon(const TShipPoint (&poly)[4], int64_t x, int64_t y) {
  int32_t winding = 0;
  for (size_t i = 0; i < 4; ++i) {
    const TShipPoint& a = poly[i];
    const TShipPoint& b = poly[(i + 1) % 4];
    // Which side of the edge a->b the point lies: positive on the left.
    const int64_t cross = (int64_t{b.X} - a.X) * (y - a.Y) - (x - a.X) * (int64_t{b.Y} - a.Y);
    if (a.Y <= y) {
      if (b.Y > y && cross > 0) ++winding;
    } else if (b.Y <= y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}
}  // namespace

std::unique_ptr<TDru_Boat> TDru_Boat::Create(uint8_t kind) {
  if (kind < 1 || kind > 8) return nullptr;
  std::unique_ptr<TDru_Boat> b(new TDru_Boat());
  const TKindRow& row = kKinds[kind - 1u];
  b->Kind = kind;
  b->Look = row.Look;
  b->FrameInterval = row.FrameInterval;
  b->FrameWidth = row.Width;
  b->FrameHeight = row.Height;
  b->AnchorX = row.AnchorX;
  b->AnchorY = row.AnchorY;
  return b;
}

TShipCondition TDru_Boat::UpdateLook(int16_t durability, uint16_t maximum) {
  const TShipLook next = ShipLookFor(Kind, durability, maximum, Look);
  if (next.Condition == TShipCondition::Sunk) {
    Direction = 0;
    Frame = 0;
    FrameCount = 0;
  }
  Look = next.Look;
  return next.Condition;
}

void TDru_Boat::SetAction(uint8_t action) {
  if (action != Action) Frame = 0;
  Action = action;
}

int32_t TDru_Boat::DeadReckon(int32_t origin, int32_t velocity) {
  const long double exact = static_cast<long double>(origin) + static_cast<long double>(velocity) * 0.1259L;
  const auto stored = static_cast<float>(exact);
  return static_cast<int32_t>(std::nearbyint(stored));
}

bool TDru_Boat::StepMovement(uint32_t now) {
  if (Action != kMoving) return false;
  if (DestX == OriginX && DestY == OriginY) {
    Action = kIdle;
    return false;
  }
  const uint32_t t = now - MoveTime;
  if (t >= 100) {
    const int32_t nx = DeadReckon(OriginX, VelocityX), ny = DeadReckon(OriginY, VelocityY);
    OriginX = nx;
    OriginY = ny;
    MoveTime = now - (t - 100);
    X = nx;
    Y = ny;
  }
  if (X < 0) {
    X = 0;
    Action = kIdle;
  }
  if (Y < 0) {
    Y = 0;
    Action = kIdle;
  }
  return true;
}

bool TDru_Boat::StopAtObstacle() {
  constexpr int32_t kSeaWidth = 12800, kSeaHeight = 9600;
  const TShipPoint bow = BowPoint();
  if (bow.X < 0 || bow.X >= kSeaWidth || bow.Y < 0 || bow.Y >= kSeaHeight || !Zil_Draw) return false;
  if (Zil_Draw->IsShipBlockedAt(bow.X, bow.Y) == 0 && Zil_Draw->IsShipBlockedAt(X, Y) == 0) return false;
  VelocityX = 0;
  VelocityY = 0;
  return true;
}

void TDru_Boat::Animate(uint32_t now) {
  if (FrameInterval != 0 && now - FrameTime > FrameInterval) {
    Frame = static_cast<uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
    FrameTime = now;
  }
  if (now - LightTime > 150) {
    LightFrame = static_cast<uint8_t>(LightFrame + 1 > LightFrameCount ? 0 : LightFrame + 1);
    LightTime = now;
  }
}

void TDru_Boat::Steer(int32_t tx, int32_t ty) {
  if (Hidden) return;
  PrevDestX = DestX;
  PrevDestY = DestY;
  SetAction(kMoving);
  const uint8_t octant = DirectionOctant(X, Y, tx, ty);
  if (!Dru_BoatManager || Id != Dru_BoatManager->OwnShipId) return;
  if (tx == PrevDestX && ty == PrevDestY) return;
  const uint16_t h = HeadingDegrees(octant, X, Y, tx, ty);
  // A course within 2 degrees of the present one is not worth a request.
  if (std::abs(int32_t{Heading} - int32_t{h}) < 3) return;
  Heading = h;
  constexpr int32_t kSteerSub = 16;
  RequestFamily9C(kSteerSub, Int16ToBytes(h) + Int16ToBytes(static_cast<uint32_t>(ClampToWord(tx))) +
                                 Int16ToBytes(static_cast<uint32_t>(ClampToWord(ty))) +
                                 std::string(1, static_cast<char>(octant)));
  if (Dru_CtrlBoat) {
    Dru_CtrlBoat->Sailing = 1;
    Dru_CtrlBoat->SailHint = "停泊";
  }
}

TShipPoint TDru_Boat::NameOrigin(int32_t x, int32_t y, int32_t viewX, int32_t viewY, size_t nameBytes) {
  const int64_t width = 8 * static_cast<int64_t>(nameBytes);
  return {static_cast<int32_t>(int64_t{x} - viewX - 64 + (128 - width) / 2), y - viewY - 20};
}

TShipPoint TDru_Boat::BowPoint() const {
  const TShipPoint* table = Kind == 3 || Kind == 4 ? kBowMiddle : Kind == 5 || Kind == 6 ? kBowLarge : kBowSmall;
  // A direction the server sends outside 0..7 has no bow ahead.
  if (Direction > 7) return {X, Y};
  const TShipPoint& d = table[Direction];
  return {X + d.X, Y + d.Y};
}

uint16_t TDru_Boat::HeadingDegrees(uint8_t direction, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  return ::HeadingDegrees(direction, x, y, tx, ty);
}

uint8_t TDru_Boat::GateAreaOf(int32_t x, int32_t y) {
  if (InsidePolygon(kGate1, x, y)) return 1;
  if (InsidePolygon(kGate2, x, y)) return 2;
  return 0;
}
