#include "sea/model/TDru_Boat.h"

#include <algorithm>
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
#include "sea/model/TDru_NpcBoat.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "sea/model/ShipLanterns.h"
#include "media/Tmainrole.h"
#include "media/TRect.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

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

TShipFrame TDru_Boat::FrameOf(uint8_t kind) {
  if (kind < 1 || kind > 8) return {};
  const TKindRow& row = kKinds[kind - 1u];
  return {row.Width, row.Height, row.AnchorX, row.AnchorY};
}

void TDru_Boat::AdvanceFrame(uint32_t now, uint16_t interval, uint8_t count, uint8_t& frame, uint32_t& frameTime) {
  if (interval == 0 || now - frameTime <= interval) return;
  frame = static_cast<uint8_t>(frame + 1 >= count ? 0 : frame + 1);
  frameTime = now;
}

void TDru_Boat::AdvanceLight(uint32_t now, uint8_t lightCount, uint8_t& lightFrame, uint32_t& lightTime) {
  if (now - lightTime <= 150) return;
  lightFrame = static_cast<uint8_t>(lightFrame + 1 > lightCount ? 0 : lightFrame + 1);
  lightTime = now;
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
  AdvanceFrame(now, FrameInterval, FrameCount, Frame, FrameTime);
  AdvanceLight(now, LightFrameCount, LightFrame, LightTime);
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

TShipPoint TDru_Boat::BowPoint() const { return BowPointOf(Kind, Direction, X, Y); }

TShipPoint TDru_Boat::BowPointOf(uint8_t kind, uint8_t direction, int32_t x, int32_t y) {
  const TShipPoint* table = kind == 3 || kind == 4 ? kBowMiddle : kind == 5 || kind == 6 ? kBowLarge : kBowSmall;
  // A direction the server sends outside 0..7 has no bow ahead.
  if (direction > 7) return {x, y};
  const TShipPoint& d = table[direction];
  return {x + d.X, y + d.Y};
}

uint16_t TDru_Boat::HeadingDegrees(uint8_t direction, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  return ::HeadingDegrees(direction, x, y, tx, ty);
}

uint8_t TDru_Boat::GateAreaOf(int32_t x, int32_t y) {
  if (InsidePolygon(kGate1, x, y)) return 1;
  if (InsidePolygon(kGate2, x, y)) return 2;
  return 0;
}

// --- The ship on the map -------------------------------------------------------------------

TDru_Boat::~TDru_Boat() {
  if (Dru_BoatManager && Dru_BoatManager->OwnShip == this) Dru_BoatManager->OwnShip = nullptr;
}

namespace {
constexpr uint16_t kSeaHeadquartersMap = 9857;
constexpr uint8_t kExplosiveKind = 8, kGhostKind = 7;

int32_t ShipOwnCharacterId() {
  if (const Tqo_Man* own = OwnMan()) return own->Id;
  return OwnRoleId();
}

uint16_t ShipMapNumber() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

bool InZoneRegion(const int32_t (&r)[4], int32_t x, int32_t y) { return x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]; }

bool IsCrewPost(uint8_t post) { return (post >= 1 && post <= 3) || (post >= 10 && post <= 16) || (post >= 20 && post <= 26); }
}  // namespace

void TDru_Boat::Step(uint32_t now) {
  TDru_BoatManager* m = Dru_BoatManager;
  const bool ownCharacters = Id != 0 && Id == ShipOwnCharacterId();
  if (ownCharacters && !ContactReported)
    if (const Tqo_Man* own = OwnMan()) ReportContact(own->X(), own->Y());
  if (ownCharacters && ShipMapNumber() == kSeaHeadquartersMap && Side < 2) StepGates();
  if (Action == kMoving) {
    if (DestX == OriginX && DestY == OriginY) {
      Action = kIdle;
      return;
    }
    const uint32_t t = now - MoveTime;
    if (t >= 100) {
      X = OriginX = DeadReckon(OriginX, VelocityX);
      Y = OriginY = DeadReckon(OriginY, VelocityY);
      MoveTime = now - (t - 100);
    }
    // The captain's character rides where the ship is, before the edge
    // holds the ship inside the sea.
    if (ownCharacters)
      if (Tqo_Man* own = OwnMan()) {
        own->SetX(X);
        own->SetY(Y);
      }
    if (X < 0) {
      X = 0;
      Action = kIdle;
    }
    if (Y < 0) {
      Y = 0;
      Action = kIdle;
    }
    StopAtObstacle();
    if (m && m->OwnShip == this && m->Raining &&
        (X < m->RainLeft || X > m->RainRight || Y < m->RainTop || Y > m->RainBottom))
      m->StopRain();
  }
  if (Action == kSunk) return;
  Animate(now);
}

void TDru_Boat::ClickDeck() {
  TDru_BoatManager* m = Dru_BoatManager;
  if (!m || Kind == kExplosiveKind || (HeadquartersWar() && ShipMapNumber() == kSeaHeadquartersMap)) return;
  if (!m->Sailing || m->OwnShip != this) return;
  if (Id != ShipOwnCharacterId() && Dru_CtrlBoat && IsCrewPost(Dru_CtrlBoat->OwnPost)) {
    if (NoteLog) NoteLog->AddSystemMessage("你不是待命人员，无法到甲板上", 0);
    return;
  }
  m->GoOnDeck(true);
}

void TDru_Boat::Draw(int32_t viewX, int32_t viewY) {
  const int32_t action = FigureAction(Action);
  if (Hidden || !SceneCtrl || SceneCtrl->SceneMode != 0) return;
  const bool styled = Kind == kExplosiveKind || (Kind == kGhostKind && Action != kSunk);
  TSpriteStyle style;
  DrawSink().Figure(TFigureRoutine::Figure, X - viewX, Y - viewY, static_cast<int32_t>(Look), action, Direction, Frame,
                    styled ? style.WithEffect(10) : style, this);
  if (ShowsLanterns(SceneCtrl->Shichen, Action == kSunk)) DrawLights(viewX, viewY);
}

void TDru_Boat::DrawLights(int32_t viewX, int32_t viewY) {
  DrawLanterns(Kind, LightFrame, X - viewX - AnchorX, Y - viewY - AnchorY, {FrameWidth, FrameHeight, AnchorX, AnchorY});
}

void TDru_Boat::DrawLanterns(uint8_t kind, uint8_t lightFrame, int32_t left, int32_t top, const TShipFrame& frame) {
  if (!Dru_BoatManager) return;
  const int32_t index = LanternPictureIndex(kind, lightFrame);
  if (index < 0 || static_cast<size_t>(index) >= TDru_BoatManager::kFirePictureCount) return;
  const Tqo_PlainPic* picture = Dru_BoatManager->FirePictures[static_cast<size_t>(index)].get();
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
  const TLanternClip clip = ClipLanternRect(left, top, frame.Width, frame.Height);
  if (clip.Empty) return;
  // Only the part of the frame the picture holds.
  const int32_t w = std::min(clip.Width, picture->Width() - clip.SourceX);
  const int32_t h = std::min(clip.Height, picture->Height() - clip.SourceY);
  if (w <= 0 || h <= 0) return;
  DrawSink().SheetMaximum(*picture, clip.ScreenX, clip.ScreenY, TRect{clip.SourceX, clip.SourceY, clip.SourceX + w, clip.SourceY + h});
}

void TDru_Boat::DrawName(int32_t viewX, int32_t viewY) {
  if (Hidden || Name.empty()) return;
  DrawNameAt(Name, X, Y, viewX, viewY, NameColour(Side));
}

void TDru_Boat::DrawNameAt(const std::string& name, int32_t x, int32_t y, int32_t viewX, int32_t viewY, uint16_t colour) {
  if (name.empty()) return;
  const TShipPoint at = NameOrigin(x, y, viewX, viewY, name.size());
  DrawSink().Text(at.X, at.Y, name, 15, 200, colour, colour, false);
}

void TDru_Boat::StepGates() {
  TDru_BoatManager* m = Dru_BoatManager;
  if (!m) return;
  bool gate1 = false, gate2 = false;
  for (int32_t i = 0; i < m->Ships.Used() && !(gate1 && gate2); ++i) {
    const TDru_Boat* b = m->Ships.At(i);
    if (!b) continue;
    const uint8_t area = GateAreaOf(b->X, b->Y);
    gate1 = gate1 || area == 1;
    gate2 = gate2 || area == 2;
  }
  if (!m->SeaZoneListReceived) return;
  for (int32_t i = 0; i < m->SeaZoneEquCount && i < static_cast<int32_t>(TDru_BoatManager::kSeaZoneEquCapacity); ++i) {
    Tmek_SeaZoneEqu* e = m->SeaZoneEquipment[static_cast<size_t>(i)].get();
    if (!e || (e->X != 5344 && e->X != 4816)) continue;
    const bool open = e->X == 5344 ? gate1 : gate2;
    if (open) {
      if (e->Look == 41195) e->Look = 41196;
      else if (e->Look == 41197) e->Look = 41198;
    } else {
      if (e->Look == 41196) e->Look = 41195;
      else if (e->Look == 41198) e->Look = 41197;
    }
  }
}

void TDru_Boat::ReportContact(int32_t x, int32_t y) {
  TDru_BoatManager* m = Dru_BoatManager;
  if (!m || Kind != kExplosiveKind || ContactReported) return;
  const int32_t left = x - 60, top = y - 40, right = x + 60, bottom = y + 50;
  auto inR = [&](int32_t px, int32_t py) { return px >= left && px <= right && py >= top && py <= bottom; };
  bool found = false;
  int32_t rx = x, ry = y;
  if (Side == 2 && m->SeaZoneMark && InZoneRegion(m->SeaZoneMark->Region, x, y)) found = true;
  for (int32_t i = 0; !found && Side == 2 && i < m->SeaZoneEquCount &&
                      i < static_cast<int32_t>(TDru_BoatManager::kSeaZoneEquCapacity);
       ++i) {
    const Tmek_SeaZoneEqu* e = m->SeaZoneEquipment[static_cast<size_t>(i)].get();
    if (e && e->Kind == 20 && e->Active && (InZoneRegion(e->Region[0], x, y) || InZoneRegion(e->Region[1], x, y))) found = true;
  }
  const bool war = HeadquartersWar() && ShipMapNumber() == kSeaHeadquartersMap;
  for (int32_t i = 0; !found && i < m->Ships.Used(); ++i) {
    const TDru_Boat* b = m->Ships.At(i);
    if (!b || b->Id == m->OwnShipId || !inR(b->X, b->Y)) continue;
    const uint8_t ownSide = m->OwnShip ? m->OwnShip->Side : Side;
    if (war && b->Side == ownSide) continue;
    found = true;
    rx = m->OwnShip ? m->OwnShip->X : X;
    ry = m->OwnShip ? m->OwnShip->Y : Y;
  }
  for (int32_t i = 0; !found && i < m->NpcShips.Used(); ++i) {
    const TDru_NpcBoat* n = m->NpcShips.At(i);
    if (!n || !inR(n->X, n->Y)) continue;
    found = true;
    rx = n->X;
    ry = n->Y;
  }
  if (!found) return;
  if (MsgSender)
    MsgSender->SendBoat45(Int16ToBytes(static_cast<uint32_t>(ClampToWord(rx))) +
                          Int16ToBytes(static_cast<uint32_t>(ClampToWord(ry))));
  ContactReported = true;
}
