#include "scene/TParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/map/TMapDrawSink.h"

TParticleSystem* ParticleSystem = nullptr;

namespace {

constexpr float kRiseSpeed = -10.0f;
constexpr double kShowerTicks = 20.0;
constexpr double kFlashTicks = 400.0;
constexpr double kRocketInterval = 200.0;
constexpr int32_t kShowerSparks = 50;
constexpr float kGravity = 0.008f;
constexpr double kSparkLife = 20.0;
constexpr int32_t kLastSparkFrame = 19;
constexpr int32_t kSparkCell = 12;
constexpr int32_t kFlashCell = 36;
constexpr const char* kSparkNames[6] = {"", "cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};

// A random value in [0, 1).
float UnitRandom() { return static_cast<float>(ProgramRandom(10000)) / 10000.0f; }

}  // namespace

// --- The character-firework table ------------------------------------------------------------

TCharFireworkTable::TCharFireworkTable() = default;
TCharFireworkTable::~TCharFireworkTable() = default;

int32_t TCharFireworkTable::FreeSlot() const {
  for (size_t i = 0; i < Fires.size(); ++i)
    if (!Fires[i]) return static_cast<int32_t>(i);
  return -1;
}

bool TCharFireworkTable::Running() const {
  return std::any_of(Fires.begin(), Fires.end(), [](const auto& f) { return f != nullptr; });
}

void TCharFireworkTable::EndSlot(int32_t slot) {
  if (slot < 1 || slot > kSlots) return;
  Fires[static_cast<size_t>(slot - 1)].reset();
  TextLengths[static_cast<size_t>(slot - 1)] = 0;
}

// --- The particle system ---------------------------------------------------------------------

TParticleSystem::TParticleSystem() {
  for (size_t i = 0; i < Cos.size(); ++i) {
    const double a = static_cast<double>(i) * M_PI / 180.0;
    Cos[i] = static_cast<float>(std::cos(a));
    Sin[i] = static_cast<float>(std::sin(a));
  }
  if (CachePicDB) {
    for (size_t i = 1; i < SparkPictures.size(); ++i) {
      SparkPictures[i] = CachePicDB->FindPicture(kSparkNames[i]);
      FlashPictures[i] = CachePicDB->FindPicture("cfb002");
    }
  }
}

TParticleSystem::~TParticleSystem() { Clear(); }

double TParticleSystem::TimeNow() { return static_cast<double>(GameClockMs()) / 10.0; }

void TParticleSystem::ProjectPoint(float x, float y, float z, int32_t& px, int32_t& py) {
  px = static_cast<int32_t>(std::lround(x));
  py = static_cast<int32_t>(std::lround(0.5f * y + 0.866f * z));
}

void TParticleSystem::GroundPointFromMap(int32_t mx, int32_t my, float& x, float& y, float& z) {
  x = static_cast<float>(mx);
  y = 2.0f * static_cast<float>(my);
  z = 0.0f;
}

void TParticleSystem::Clear() {
  TParticle* p = head_;
  while (p) {
    TParticle* next = p->Next;
    delete p;
    p = next;
  }
  head_ = tail_ = nullptr;
  Count = 0;
}

void TParticleSystem::AddParticle(uint16_t picture, uint16_t burstKind, float ox, float oy, float oz, double startTime,
                                  float burstHeight) {
  if (Count >= Maximum) return;
  auto* p = new TParticle;
  p->Row = picture;
  p->State = 7;
  p->BurstKind = burstKind;
  p->OriginX = p->X = ox;
  p->OriginY = p->Y = oy;
  p->OriginZ = p->Z = oz;
  p->StartTime = startTime;
  p->BurstHeight = burstHeight;
  p->VelZ = kRiseSpeed;
  if (tail_) tail_->Next = p;
  else head_ = p;
  tail_ = p;
  ++Count;
}

void TParticleSystem::LaunchFireworks(int32_t x, int32_t y, int32_t areaKind, int32_t count) {
  if (count > 0) Launched += count;
  float cx = 0, cy = 0, cz = 0;
  GroundPointFromMap(x, y, cx, cy, cz);
  const float width = areaKind == 1 ? 800.0f : 400.0f;
  const float height = areaKind == 1 ? 400.0f : 150.0f;
  const float left = cx - width / 2, top = cy - height / 2;
  const double t0 = TimeNow();
  for (int32_t i = 1; i <= count; ++i) {
    // A full list takes no more rockets: the rest of the salvo would be dropped too.
    if (Count >= Maximum) return;
    const auto picture = static_cast<uint16_t>(i % 5 + 1);
    const auto burstKind = static_cast<uint16_t>(i % 4 + 1);
    const int32_t d = ProgramRandom(18);
    const float ox = left + static_cast<float>(d % 6) * width / 6 + UnitRandom() * 10;
    const float oy = top + static_cast<float>(d / 6) * height / 3 + UnitRandom() * 10;
    AddParticle(picture, burstKind, ox, oy, 0.0f, t0 + (i - 1) * kRocketInterval, kBurstHeight);
  }
}

void TParticleSystem::Shower(TParticle* rocket, double now) {
  if (rocket->BurstKind < 1 || rocket->BurstKind > 4) return;
  const float s = 0.4f + 0.1f * static_cast<float>(rocket->BurstKind);
  TParticle* after = rocket;
  for (int32_t n = 1; n <= kShowerSparks; ++n) {
    auto* p = new TParticle;
    p->State = rocket->BurstKind;
    p->StartTime = now;
    p->OriginX = p->X = rocket->OriginX;
    p->OriginY = p->Y = rocket->OriginY;
    p->OriginZ = p->Z = rocket->BurstHeight;
    p->Row = static_cast<uint16_t>(n / 4);
    p->PictureIndex = rocket->Row;
    const auto a = static_cast<size_t>(ProgramRandom(360));
    p->VelX = Cos[a] * s;
    p->VelY = Sin[a] * s;
    p->VelZ = -s;
    p->Next = after->Next;
    after->Next = p;
    if (tail_ == after) tail_ = p;
    after = p;
    ++Count;
    if (Count >= Maximum) break;
  }
}

void TParticleSystem::Unlink(TParticle* prev, TParticle* p) {
  if (prev) prev->Next = p->Next;
  else head_ = p->Next;
  if (tail_ == p) tail_ = prev;
  delete p;
  --Count;
}

void TParticleSystem::Update() {
  const double now = TimeNow();
  TParticle* prev = nullptr;
  TParticle* p = head_;
  while (p) {
    // The link past this particle is taken before the particle may be freed.
    TParticle* next = p->Next;
    if (p->State == 7) {
      if (p->StartTime < now) {
        p->State = 5;
        p->StartTime = now;
      } else {
        prev = p;
        p = next;
        continue;
      }
    }
    const double dt = now - p->StartTime;
    if (p->State == 5) {
      p->Z = static_cast<float>(p->OriginZ + p->VelZ * dt);
      if (p->Z >= p->BurstHeight) {
        prev = p;
        p = next;
        continue;
      }
      p->State = 6;
      p->StartTime = now;
      p->Age = now;
      p->X = p->OriginX;
      p->Y = p->OriginY;
      p->Z = p->BurstHeight;
      Shower(p, now);
      // The new sparks are not advanced before the next tick.
      TParticle* last = p;
      while (last->Next != next) last = last->Next;
      prev = last;
      p = next;
      continue;
    }
    if (p->State == 6) {
      if (dt <= kShowerTicks) {
        prev = p;
        p = next;
        continue;
      }
      p->StartTime = now;
      const bool ending = now - p->Age > kFlashTicks;
      Shower(p, now);
      TParticle* last = p;
      while (last->Next != next) last = last->Next;
      if (ending) {
        if (last == p) last = prev;
        Unlink(prev, p);
      }
      prev = last;
      p = next;
      continue;
    }
    if (p->State >= 1 && p->State <= 4) {
      const auto fdt = static_cast<float>(dt);
      p->Age = dt * 0.1;
      p->X = p->OriginX + p->VelX * fdt;
      p->Y = p->OriginY + p->VelY * fdt;
      p->Z = p->OriginZ + p->VelZ * fdt + 0.5f * kGravity * fdt * fdt;
      if (p->Z > GroundLevel || p->Age > kSparkLife) {
        Unlink(prev, p);
        p = next;
        continue;
      }
    }
    prev = p;
    p = next;
  }
}

void TParticleSystem::Draw(int32_t viewX, int32_t viewY) {
  const double now = TimeNow();
  TMapDrawSink& sink = DrawSink();
  for (const TParticle* p = head_; p; p = p->Next) {
    int32_t px = 0, py = 0;
    if (p->State >= 1 && p->State <= 4) {
      if (p->PictureIndex < 1 || p->PictureIndex > 5) continue;
      ProjectPoint(p->X, p->Y, p->Z, px, py);
      const int32_t frame = std::clamp(static_cast<int32_t>(p->Age), 0, kLastSparkFrame);
      const int32_t h = p->PictureIndex == 3 || p->PictureIndex == 5 ? 14 : 12;
      const TRect source{frame * kSparkCell, p->Row * h, frame * kSparkCell + kSparkCell, p->Row * h + h};
      sink.PictureRect(SparkPictures[p->PictureIndex], px - viewX - 6, py - viewY - 6, source, true);
    } else if (p->State == 6) {
      if (p->Row < 1 || p->Row > 5) continue;
      ProjectPoint(p->X, p->Y, p->Z, px, py);
      const int32_t frame = static_cast<int32_t>(std::lround((now - p->Age) / 15.0)) % 8;
      const TRect source{frame * kFlashCell, 0, frame * kFlashCell + kFlashCell, kFlashCell};
      sink.PictureRect(FlashPictures[p->Row], px - viewX - 18, py - viewY - 18, source, true);
    }
  }
  if (CharFireworks.Active) UpdateCharFireworks(viewX, viewY);
}

void TParticleSystem::UpdateCharFireworks(int32_t viewX, int32_t viewY) {
  bool any = false;
  for (size_t i = 0; i < CharFireworks.Fires.size(); ++i) {
    auto& fire = CharFireworks.Fires[i];
    if (!fire) continue;
    if (!fire->Run(viewX, viewY)) {
      CharFireworks.EndSlot(static_cast<int32_t>(i) + 1);
      continue;
    }
    any = true;
  }
  if (!any) CharFireworks.Active = 0;
}

bool TParticleSystem::StartCharFirework(int32_t mode, int32_t x, int32_t y, const std::string& text, int32_t colour,
                                        int32_t rockets, int32_t rocketX, int32_t rocketY) {
  if (mode != 1 && mode != 2) return false;
  const int32_t slot = CharFireworks.FreeSlot();
  if (slot < 0) return false;
  LaunchFireworks(rocketX, rocketY, 0, rockets);
  const std::string cut = TDru_LetCharFire::CutText(text, kMaxCharFireworkText);
  const auto i = static_cast<size_t>(slot);
  CharFireworks.TextLengths[i] = static_cast<int32_t>(cut.size());
  CharFireworks.Fires[i] = std::make_unique<TDru_LetCharFire>();
  TDru_LetCharFire& fire = *CharFireworks.Fires[i];
  fire.Slot = static_cast<uint8_t>(slot + 1);
  fire.Setup(mode, x, y, CharFireworks.TextLengths[i]);
  fire.SetText(colour, mode, cut);
  CharFireworks.Active = 1;
  return true;
}
