// The couple flight: partners rise onto a circle of eight points around a
// spot beside the one who asked, circle there with their hearts (the
// flying state of Tqo_Man, walked by its flight step) for the shorter of
// their flight times, and land.
#include <algorithm>
#include <cmath>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "ui/Tqo_Cursor.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kCircleRadius = 30;
constexpr int32_t kOtherFlightSeconds = 10000;
constexpr uint8_t kSpiritCode = 26, kEssenceCode = 22;

int32_t ToPoint(double v) {
  const double t = std::trunc(v);
  return static_cast<int32_t>(std::clamp(t, -2147483648.0, 2147483647.0));
}

uint16_t Held(int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); }

bool Circling(const Tqo_Man* man) { return man && (man->EffectMarks & Tqo_Man::kFlyingCircle); }

// Where the character stands: its deck point aboard a boat.
void Position(const Tqo_Man& man, bool deck, int32_t& x, int32_t& y) {
  x = deck ? man.DeckX : man.X();
  y = deck ? man.DeckY : man.Y();
}

}  // namespace

std::array<std::array<uint16_t, 2>, 8> Tqo_ManManager::FlightCircle(int32_t x, int32_t y, int32_t r) {
  const TPoint3f g = Unproject2D(static_cast<float>(x), static_cast<float>(y));
  const double X = std::trunc(g.X), Y = std::trunc(g.Y);
  const double s = std::sqrt(static_cast<double>(r) * r / 2);
  auto R = [](double v) { return std::nearbyint(v); };
  const double ground[8][2] = {{X, Y - r},
                               {2 * X - R(X + s), 2 * Y - R(Y + s)},
                               {X - r, Y},
                               {2 * X - R(X + s), R(Y + s)},
                               {X, Y + r},
                               {R(X + s), R(Y + s)},
                               {X + r, Y},
                               {R(X + s), 2 * Y - R(Y + s)}};
  std::array<std::array<uint16_t, 2>, 8> points{};
  for (size_t i = 0; i < 8; ++i) {
    const TPoint3f v = Project3D({static_cast<float>(ground[i][0]), static_cast<float>(ground[i][1]), 0});
    points[i] = {Held(ToPoint(v.X)), Held(ToPoint(v.Y))};
  }
  return points;
}

void Tqo_ManManager::SetFlightPoints(int32_t index, int32_t x, int32_t y) {
  Tqo_Man* man = ManAt(index);
  if (!man) return;
  const auto points = FlightCircle(x, y, kCircleRadius);
  for (size_t i = 0; i < 8; ++i) man->FlightPoints[i] = {points[i][0], points[i][1]};
}

int32_t Tqo_ManManager::OwnFlightSeconds(const Tqo_Man& own) {
  if (!Role) return 0;
  return ((own.PlayerBattleLook() & 0x80) ? Role->Spirit : Role->Essence) / 50;
}

void Tqo_ManManager::StartFlight(int32_t index) {
  Tqo_Man* c = ManAt(index);
  if (!c) return;
  if (!HeartSheet2 || !HeartSheet1 || HeartSheet2->Width() == 0 || HeartSheet1->Width() == 0) {
    Tqo_MrgFile archive("pic\\ItemNpc1.mrg");
    if (auto sheet = Tqo_Mem8bit::FromMrg(archive, "mLheart2")) HeartSheet2 = std::move(sheet);
    if (auto sheet = Tqo_Mem8bit::FromMrg(archive, "mLheart1")) HeartSheet1 = std::move(sheet);
  }
  c->EffectMarks = static_cast<uint8_t>(c->EffectMarks | Tqo_Man::kFlyingCircle);
  int32_t px = 0, py = 0;
  Position(*c, c->BoatOwnerId != 0, px, py);
  SetFlightPoints(index, px - kCircleRadius, py);
  c->SetX(c->FlightPoints[6].X);
  c->SetY(c->FlightPoints[6].Y);
  c->TargetX = c->FlightPoints[7].X;
  c->TargetY = c->FlightPoints[7].Y;
  c->StartX = c->AnchorA = px;
  c->StartY = c->AnchorB = py;
  const uint32_t now = GameClockMs();
  c->SetState(Tqo_Man::kFlying, 0, 100, 8);
  c->FlightFrame = 0;
  c->FlightStart = now;
  c->FlightFrameTime = 100;
  c->FlightPoint = 7;
  c->Direction = 2;
  c->FlightHeight = 0;
  c->FlightSpeedFactor = 255;
  c->FlightVisible = 1;
  c->FlightSeconds = c->IsOwn() ? OwnFlightSeconds(*c) : kOtherFlightSeconds;
  c->FlightLanding = 0;
  c->FlightOn = 0;
  c->FlightClock = now;
  c->StepStart = now;
}

void Tqo_ManManager::JoinFlight(int32_t idA, int32_t idB) {
  if (!Circling(ManAt(IndexOfId(idA)))) std::swap(idA, idB);
  const int32_t fIndex = IndexOfId(idA), pIndex = IndexOfId(idB);
  Tqo_Man* f = ManAt(fIndex);
  Tqo_Man* p = ManAt(pIndex);
  if (!f || !p || (Circling(f) && Circling(p))) return;
  if (!Circling(f)) StartFlight(fIndex);
  p->FlightPoints = f->FlightPoints;
  const Tqo_Man::TFlightPoint two = f->FlightPoints[2], three = f->FlightPoints[3];
  if (f->AboardBoat) {
    p->DeckX = two.X;
    p->DeckY = two.Y;
  } else {
    p->SetX(two.X);
    p->SetY(two.Y);
  }
  p->TargetX = three.X;
  p->TargetY = three.Y;
  p->StartX = p->AnchorA = two.X;
  p->StartY = p->AnchorB = two.Y;
  const uint32_t now = GameClockMs();
  p->SetState(Tqo_Man::kFlying, 0, 100, 8);
  p->FlightVisible = 0;
  p->FlightFrame = 3;
  p->FlightStart = now;
  p->FlightFrameTime = 60;
  p->FlightPoint = 3;
  p->Direction = 7;
  p->FlightHeight = 0;
  p->FlightSpeedFactor = 255;
  if (p->IsOwn()) {
    p->FlightSeconds = OwnFlightSeconds(*p);
    if (Cursor) Cursor->LoadCursorFile(0, 54, "cursor\\Cur25_02.ani");
  } else if (f->IsOwn()) {
    p->FlightSeconds = f->FlightSeconds;
  } else {
    p->FlightSeconds = kOtherFlightSeconds;
  }
  const int32_t shorter = static_cast<uint32_t>(p->FlightSeconds) < static_cast<uint32_t>(f->FlightSeconds)
                              ? p->FlightSeconds
                              : f->FlightSeconds;
  p->FlightSeconds = f->FlightSeconds = shorter;
  p->FlightLanding = 0;
  p->EffectMarks = static_cast<uint8_t>(p->EffectMarks | Tqo_Man::kFlyingCircle);
  p->FlightClock = now;
  p->StepStart = now;
  f->FlightStart = now;
  f->FlightFrame = 0;
  f->FlightClock = now;
  f->FlightOn = 1;
  p->FlightOn = 1;
}

void Tqo_ManManager::LandFlight(int32_t idA, int32_t idB) {
  int32_t landing = 0;
  for (const int32_t id : {idA, idB}) {
    Tqo_Man* man = ManAt(IndexOfId(id));
    if (!Circling(man)) continue;
    int32_t x = 0, y = 0;
    Position(*man, man->AboardBoat != 0, x, y);
    man->StartX = x;
    man->StartY = y;
    man->TargetX = x;
    man->TargetY = y + man->FlightHeight;
    man->FlightSpeedFactor = 101;
    man->FlightLanding = 1;
    ++landing;
  }
  if (landing == 2) return;
  for (const int32_t id : {idA, idB}) {
    const int32_t index = IndexOfId(id);
    Tqo_Man* man = ManAt(index);
    if (man && man->IsOwn() && man->FlightOn) {
      if (Role) Role->SetAttribute((man->PlayerBattleLook() & 0x80) ? kSpiritCode : kEssenceCode, 0);
      if (Cursor) Cursor->Reset();
    }
    if (man) ClearFlight(index);
  }
}
