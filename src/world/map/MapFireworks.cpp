// The map's fireworks and the wedding flight (Tqo_MapCtrl, overlay pass).
//
// A show runs while FireworksActive: the overlay pass launches a firework
// every frame while FireworkCount is below 75 and steps the count every
// 300 ms; UpdateFireworks (from FollowPoint) ages the running fireworks
// while the count is above 0 and ends the show once no firework runs and
// the count has reached 75. A single firework (count 1000) only ages.
#include <memory>
#include <string>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/TParticleSystem.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

constexpr uint16_t kSparkCounts[6] = {0, 30, 30, 30, 40, 30};
constexpr uint32_t kShowStepMs = 300;
constexpr int32_t kBirdSide = 36;
constexpr int32_t kBirdFrames = 5;
constexpr uint32_t kBirdFrameMs = 100;
constexpr int32_t kBlessingParticles = 7;
constexpr const char* kBlessing = "荣谐伉俪百年好合";

int32_t MapFireworksFindUiPicture(const char* name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

}  // namespace

// --- Starts ------------------------------------------------------------------------------------

void Tqo_MapCtrl::StartFireworkLight(int32_t durationMs, int32_t kind) {
  FireworkLightOn = true;
  FireworkLightMs = durationMs;
  if (kind == 0) return;
  FireworkLightKind = kind;
  StartShow(0, static_cast<uint8_t>(kind));
}

void Tqo_MapCtrl::AddFireworkEffect(int32_t x, int32_t y, int32_t index, int32_t pattern) {
  LastFirework = {x, y, index, pattern};
  ++FireworkEffects;
  StartSingleFirework();
  AddEffect(x, y, index, pattern);
}

void Tqo_MapCtrl::StartSingleFirework() {
  FireworkCount = kSingleFirework;
  FireworksActive = 1;
}

void Tqo_MapCtrl::StartShow(int32_t count, uint8_t style) {
  FireworkStyle = style;
  FireworkCount = static_cast<int16_t>(count);
  FireworksActive = 1;
}

void Tqo_MapCtrl::StartWeddingShow(bool flight) {
  FireworkCount = 0;
  FireworksActive = 1;
  WeddingFireworkPending = 1;
  if (flight) WeddingFlight = 1;
}

// --- Fireworks ---------------------------------------------------------------------------------

void Tqo_MapCtrl::AddEffect(int32_t x, int32_t y, int32_t kind, int32_t style) {
  // The picture type (kind) and motion kind (style) come from the server:
  // anything outside their tables starts nothing.
  if (kind < 1 || kind > 5 || style < 1 || style > 5) return;
  size_t slot = 0;
  while (slot < FireworkSlots.size() && FireworkSlots[slot].Kind != 0) ++slot;
  if (slot == FireworkSlots.size()) return;
  TFireworkSlot& f = FireworkSlots[slot];
  f.Kind = static_cast<uint8_t>(kind);
  f.SparkCount = kSparkCounts[kind];
  f.Spread = static_cast<uint8_t>(TDru_Fire::Spread(style));
  f.Sparks.clear();
  f.Sparks.reserve(f.SparkCount);
  const int32_t mapX = x + ViewLeft, mapY = y + ViewTop;
  for (uint16_t i = 0; i < f.SparkCount; ++i) {
    TDru_Fire& spark = f.Sparks.emplace_back(kind, style, mapX, mapY);
    spark.Speed += spark.SpeedBonus;
    spark.Lift = static_cast<int16_t>(spark.Lift + ProgramRandom(f.Spread) - (spark.Mode == 1 ? 10 : 0));
  }
  FireworkAges[slot] = 1;
}

void Tqo_MapCtrl::UpdateFireworks() {
  if (!FireworksActive || FireworkCount <= 0) return;
  bool allIdle = true;
  for (size_t i = 0; i < FireworkSlots.size(); ++i) {
    int16_t& age = FireworkAges[i];
    if (age <= 0) continue;
    if (age >= kFireworkDone) {
      FireworkSlots[i].Sparks.clear();
      FireworkSlots[i].Kind = 0;
      age = 0;
      continue;
    }
    for (TDru_Fire& spark : FireworkSlots[i].Sparks) spark.Update(age);
    ++age;
    allIdle = false;
  }
  // A short show (count 65 or 70) may start while nothing burns: it ends
  // only once its launches are done.
  if (allIdle && FireworkCount >= kShowSteps) FireworksActive = 0;
}

void Tqo_MapCtrl::LaunchPoint(int32_t d, int32_t& x, int32_t& y) {
  static constexpr int32_t kPoints[5][2] = {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}};
  const int32_t i = ((d % 5) + 5) % 5;
  x = kPoints[i][0];
  y = kPoints[i][1];
}

void Tqo_MapCtrl::LaunchRandomFirework() {
  if (WeddingFireworkPending) {
    AddEffect(100, 100, 5, 2);
    WeddingFireworkPending = 0;
    return;
  }
  const int32_t v = ProgramRandom(5) + 1;
  const int32_t d = FireworkCount % 5;
  int32_t x = 0, y = 0;
  LaunchPoint(d, x, y);
  static constexpr int32_t kKinds[5] = {5, 2, 3, 1, 4};
  AddEffect(x, y, kKinds[(d + 5) % 5], d == 0 ? 2 : v);
}

void Tqo_MapCtrl::LaunchStyledFirework(int32_t style) {
  int32_t first = 2, second = 3;
  if (style == 2) {
    first = 4;
    second = 5;
  } else if (style == 3) {
    first = 1;
    second = 4;
  }
  const int32_t d = FireworkCount % 5;
  int32_t x = 0, y = 0;
  LaunchPoint(d, x, y);
  AddEffect(x, y, d <= 2 ? first : second, 2);
}

void Tqo_MapCtrl::DrawFireworks() {
  for (size_t i = 0; i < FireworkSlots.size(); ++i) {
    const int16_t age = FireworkAges[i];
    if (age < 1 || age >= kFireworkDone || FireworkSlots[i].Kind == 0) continue;
    for (const TDru_Fire& spark : FireworkSlots[i].Sparks) spark.Draw(ViewLeft, ViewTop);
  }
}

void Tqo_MapCtrl::LaunchAndDrawFireworks() {
  if (FireworksActive && FireworkCount < kShowSteps) {
    if (FireworkStyle >= 1 && FireworkStyle <= 3)
      LaunchStyledFirework(FireworkStyle);
    else
      LaunchRandomFirework();
    const uint32_t now = GameClockMs();
    if (now - FireworkClock > kShowStepMs) {
      ++FireworkCount;
      FireworkClock = now;
    }
  }
  if (FireworksActive) DrawFireworks();
}

// --- The wedding flight ------------------------------------------------------------------------

void Tqo_MapCtrl::ResetWeddingFlight() {
  constexpr int32_t w = kScreenWidth, h = kScreenHeight;
  LeadPair = {{0, 100}, {w - 50, 100}};
  for (TBirdPair& p : RisingPairs) p = {{0, h}, {w - 50, h}};
  for (TBirdPair& p : FanPairs) p = {{w / 2 - 18, h - 100}, {w / 2 - 18, h - 100}};
}

void Tqo_MapCtrl::DrawWeddingFlight() {
  constexpr int32_t w = kScreenWidth;
  WeddingPicA = MapFireworksFindUiPicture("wbbd001");
  WeddingPicB = MapFireworksFindUiPicture("wbbd002");
  TMapDrawSink& sink = DrawSink();
  auto drawL = [&](int32_t x, int32_t y) { sink.PictureRect(WeddingPicB, x, y, FrameRect, true); };
  auto drawR = [&](int32_t x, int32_t y) { sink.PictureRect(WeddingPicA, x, y, FrameRect, true); };
  // Every mover first steps the birds' shared frame.
  auto stepFrame = [&] {
    const uint32_t now = GameClockMs();
    if (now - FlightTimer < kBirdFrameMs) return;
    FlightTimer = now;
    FrameIndex = (FrameIndex + 1) % kBirdFrames;
    FrameRect = {kBirdSide * FrameIndex, 0, kBirdSide * FrameIndex + kBirdSide, kBirdSide};
  };

  for (const TBirdPair& p : RisingPairs) {
    drawL(p.L.X, p.L.Y);
    drawR(p.R.X, p.R.Y);
  }
  for (int32_t n = 0; n < 5; ++n) {
    TBirdPair& p = RisingPairs[static_cast<size_t>(n)];
    stepFrame();
    p.L.X += 2 * (n + 1);
    p.L.Y -= 10 - 2 * n;
    stepFrame();
    p.R.X -= 2 * (n + 1);
    p.R.Y -= 10 - 2 * n;
  }
  if (RisingPairs[4].L.X > w || RisingPairs[4].L.Y < 0) Stage2 = 1;

  if (Stage2) {
    TBirdPoint& l = LeadPair.L;
    TBirdPoint& r = LeadPair.R;
    drawL(l.X, l.Y);
    drawR(r.X, r.Y);
    if (l.X > 60) drawL(l.X - 60, l.Y);
    if (l.X > 120) drawL(l.X - 120, l.Y);
    if (r.X < w - 60) drawR(r.X + 60, r.Y);
    if (r.X < w - 120) drawR(r.X + 120, r.Y);
    auto dip = [](TBirdPoint& b) {
      if (b.X > 250 && b.X < 400) b.Y += 2;
      else if (b.X > 400 && b.X < 550) b.Y -= 2;
    };
    stepFrame();
    l.X += 7;
    dip(l);
    stepFrame();
    r.X -= 7;
    dip(r);
    if (l.X > 120 && l.X < 127) LaunchWeddingBlessing();
    if (l.X > 600) Stage3 = 1;
  }

  if (Stage3) {
    static constexpr int32_t kCopy[3][3] = {{-500, 506, 792}, {-286, 290, 648}, {-70, 84, 504}};
    const int32_t fanTop = FanPairs[2].L.Y;
    for (size_t n = 0; n < FanPairs.size(); ++n) {
      const TBirdPair& p = FanPairs[n];
      drawL(p.L.X, p.L.Y);
      drawR(p.R.X, p.R.Y);
      for (int32_t copy = 1; copy <= 2; ++copy) {
        if (copy == 1 && fanTop >= 0) break;
        if (copy == 2 && fanTop >= -500) break;
        drawL(p.L.X + copy * kCopy[n][0], p.L.Y + copy * kCopy[n][2]);
        drawR(p.R.X + copy * kCopy[n][1], p.R.Y + copy * kCopy[n][2]);
      }
    }
    static constexpr int32_t kMoves[3][2] = {{7, -11}, {4, -9}, {1, -7}};
    for (size_t n = 0; n < FanPairs.size(); ++n) {
      TBirdPair& p = FanPairs[n];
      stepFrame();
      p.L.X += kMoves[n][0];
      p.L.Y += kMoves[n][1];
      stepFrame();
      p.R.X -= kMoves[n][0];
      p.R.Y += kMoves[n][1];
    }
  }
}

void Tqo_MapCtrl::LaunchWeddingBlessing() {
  if (!ParticleSystem) return;
  ParticleSystem->StartCharFirework(TDru_LetCharFire::kSmall, ViewLeft + 400, ViewTop + 400, kBlessing, ProgramRandom(6) + 1,
                                    kBlessingParticles, ViewLeft + 450, ViewTop + 450);
}
