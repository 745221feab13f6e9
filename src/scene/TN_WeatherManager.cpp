#include "scene/TN_WeatherManager.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/map/Tqo_MapCtrl.h"

TN_WeatherManager* WeatherManager = nullptr;
TN_WeatherManager* ConfettiManager = nullptr;
TServerWeather ServerWeather;

namespace {

constexpr int32_t kSwayAmplitudes[5] = {2, 4, 6, 8, 10};
constexpr int32_t kFallDistances[5] = {60, 70, 80, 90, 100};
constexpr int32_t kLandingHeights[5] = {150, 250, 250, 400, 450};
constexpr int32_t kLowIntensityLandingHeight = 350;

struct TWeatherManagerRange {
  uint16_t first, last;
};

template <size_t N>
bool WeatherManagerInRanges(uint16_t map, const TWeatherManagerRange (&ranges)[N]) {
  for (const TWeatherManagerRange& r : ranges)
    if (map >= r.first && map <= r.last) return true;
  return false;
}

constexpr TWeatherManagerRange kWeatherMaps[] = {
    {20, 24},       {66, 66},       {1000, 1000},   {1200, 1200},   {1300, 1308},   {1400, 1401},
    {1500, 1500},   {1602, 1603},   {1900, 1901},   {1907, 1907},   {2000, 2000},   {2100, 2102},
    {2107, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},   {2400, 2402},   {2500, 2501},
    {2800, 2803},   {2806, 2810},   {3000, 3000},   {3100, 3100},   {3200, 3201},   {3300, 3306},
    {3501, 3501},   {3701, 3701},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4300},
    {4400, 4400},   {4500, 4500},   {4600, 4600},   {5000, 5000},   {5100, 5100},   {5200, 5200},
    {6000, 6000},   {8000, 8000},   {8100, 8106},   {9122, 9122},   {9501, 9522},   {10100, 10102},
    {21000, 21007}, {22000, 22006}};
constexpr TWeatherManagerRange kIntensity3Maps[] = {{1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}};
constexpr TWeatherManagerRange kIntensity2Maps[] = {{20, 24},     {1000, 1000}, {1300, 1305},   {2800, 2803},  {3300, 3304},
                                      {5000, 5000}, {6000, 6000}, {8100, 8106},   {21000, 21007}, {22000, 22006}};
constexpr TWeatherManagerRange kAnyServerWeatherMaps[] = {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}};
constexpr TWeatherManagerRange kServerWeatherMaps[] = {
    {66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},   {1500, 1502},
    {1510, 1510},   {1600, 1602},   {1700, 1700},   {1900, 1901},   {2000, 2000},   {2100, 2102},
    {2108, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},   {2400, 2402},   {2449, 2449},
    {2500, 2501},   {2800, 2803},   {2806, 2810},   {3000, 3000},   {3100, 3100},   {3300, 3304},
    {3400, 3400},   {3404, 3404},   {3500, 3502},   {3701, 3701},   {3706, 3706},   {3800, 3800},
    {3802, 3802},   {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4302},
    {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},   {5100, 5100},
    {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},   {6200, 6200},   {6301, 6301},
    {6400, 6400},   {6450, 6450},   {7000, 7000},   {7101, 7102},   {7201, 7202},   {7301, 7301},
    {7303, 7303},   {7305, 7305},   {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},
    {9123, 9124},   {9501, 9524},   {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
    {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007}};

int32_t WeatherManagerViewX() { return MapCtrl ? MapCtrl->ViewLeft : 0; }
int32_t WeatherManagerViewY() { return MapCtrl ? MapCtrl->ViewTop : 0; }

// Rows x frames of a kind's frame table.
void FrameTable(uint8_t kind, int& rows, int& frames) {
  rows = 5;
  switch (kind) {
    case 1: case 2: case 3: frames = 4; break;
    case 4: case 5: case 6: frames = 6; break;
    case 7: case 8: case 9: frames = 5; break;
    case 10: rows = 7; frames = 6; break;
    default: rows = frames = 0; break;
  }
}

const std::vector<double>* SwayFor(uint8_t kind) {
  const TN_WeatherManager* m = kind == 10 ? ConfettiManager : WeatherManager;
  return m && m->SwayTable.size() == TN_WeatherManager::kSwaySteps ? &m->SwayTable : nullptr;
}

int32_t LandingHeight(const TN_WeatherElement& e) {
  if (e.Intensity == 1) return kLowIntensityLandingHeight;
  return e.Variant >= 0 && e.Variant < 5 ? kLandingHeights[e.Variant] : kLowIntensityLandingHeight;
}

}  // namespace

// --- Particles ---------------------------------------------------------------------------------

// The phase ends tested on the integers: the elapsed time over a duration
// (both below 2^32) reaches 1 exactly when the elapsed time reaches the
// duration, and the test then does not wait for the division.
void TN_WeatherElement::Animate(uint32_t now) {
  const uint32_t elapsed = now - PhaseStart;
  if (LandDuration <= 0 || elapsed >= static_cast<uint32_t>(LandDuration)) {
    PhaseStart = now;
    Landing = 0;
    if (Kind == 10) {
      Live = 0;
    } else {
      BaseX = WeatherManagerViewX() + ProgramRandom(1200) - 200;
      BaseY = WeatherManagerViewY() - ProgramRandom(200);
    }
    DrawX = BaseX;
    DrawY = BaseY;
    Frame = 0;
    return;
  }
  const double c = static_cast<double>(elapsed) / LandDuration;
  if (Kind == 10) {
    Frame = static_cast<uint8_t>(RoundHalfAway(c * 11) / 2);
  } else {
    const long step = RoundHalfAway(c * 10);
    // Steps up to 2 show frame 0, 3-5 frame 1, 6-8 frame 2, then frame 3.
    Frame = static_cast<uint8_t>((step > 2) + (step > 5) + (step > 8));
  }
}

void TN_WeatherElement::Move(uint32_t now) {
  if (static_cast<int32_t>(now - PhaseStart) < 0) return;  // starts later
  if (Landing) {
    Animate(now);
    return;
  }
  if (Kind == 10) Animate(now);
  // The rain battles of war kind 3 on maps 5633-5640 fall faster.
  if (FallDuration > 3000 && VH && VH->InBattle() && VH->warKind == 3 && VH->battleMapId >= 5633 &&
      VH->battleMapId <= 5640)
    FallDuration -= 3000;
  const uint32_t elapsed = now - PhaseStart;
  double e = 0.0;
  if (FallDuration > 0 && elapsed > FallDuration) {
    PhaseStart = now;
    BaseY = DrawY;
  } else if (FallDuration > 0) {
    e = static_cast<double>(elapsed) / FallDuration;
  }
  const int32_t vx = WeatherManagerViewX(), vy = WeatherManagerViewY();
  if (Kind != 10) {
    if (BaseX > vx + 1000) BaseX -= 1200;
    if (BaseX < vx - 200) BaseX += 1200;
    if (BaseY < vy - 200) BaseY += 800;
  }
  const std::vector<double>* sway = SwayFor(Kind);
  const double factor = sway ? (*sway)[static_cast<size_t>(RoundHalfAway(e * 1000))] : 0.0;
  DrawX = BaseX + static_cast<int32_t>(RoundHalfAway(factor * SwayAmplitude));
  DrawY = BaseY + static_cast<int32_t>(RoundHalfAway(e * FallDistance));
  if (Kind == 10) {
    if (DrawY > 600) Live = 0;
    return;
  }
  if (DrawY - vy > LandingHeight(*this) && ProgramRandom(50) == 0) {
    Landing = 1;
    PhaseStart = now;
  }
}

// --- The manager -------------------------------------------------------------------------------

TN_WeatherManager::TN_WeatherManager() = default;
TN_WeatherManager::~TN_WeatherManager() = default;

int32_t TN_WeatherManager::ParticleCount(uint8_t kind, uint8_t intensity) {
  if (kind == 10) return 200;
  if (kind < 1 || kind > 9 || intensity < 1 || intensity > 3) return 0;
  const bool few = kind == 4 || kind == 5 || kind == 6 || kind == 9;
  static constexpr int32_t kMany[3] = {200, 400, 700}, kFew[3] = {8, 25, 50};
  return few ? kFew[intensity - 1] : kMany[intensity - 1];
}

const char* TN_WeatherManager::KindArchive(uint8_t kind) {
  switch (kind) {
    case 1: case 2: return "pic\\ItemNpc1.mrg";
    case 3: case 4: case 5: case 6: return "pic\\ItemNpc3.mrg";
    case 7: case 8: return "pic\\Twelve2.mrg";
    case 9: return "pic\\Twelve.mrg";
    case 10: return "pic\\ItemNpc6.mrg";
    default: return "";
  }
}

std::string TN_WeatherManager::FrameName(uint8_t kind, int r, int f) {
  const std::string R = std::to_string(r);
  switch (kind) {
    case 1: case 2: return "snow" + R + "_" + std::to_string(f + 1);
    case 3: return f == 0 ? "rain" + R : "rain" + std::to_string(10 + f);
    case 4: case 5: case 6: {
      const char* base = kind == 4 ? "leaf" : kind == 5 ? "flower" : "maple";
      return f == 0 ? base + R : base + std::to_string(10 * r + f);
    }
    case 7: case 8: {
      const char* base = kind == 7 ? "Ice" : "Flame";
      return f == 0 ? base + R : base + std::to_string(10 + f);
    }
    case 9: {
      static constexpr int kOffsets[5] = {30, 34, 38, 41, 34};
      return "Twelve" + std::to_string(kOffsets[f] + r);
    }
    case 10: return "Piece0" + R + "0" + std::to_string(f);
    default: return "";
  }
}

void TN_WeatherManager::Start(uint8_t kind, uint8_t intensity) {
  Kind = kind;
  Intensity = intensity;
  if (kind == 0) {
    Elements.clear();
    return;
  }
  if (kind > 10) return;
  ArchiveName = KindArchive(kind);
  Setup(intensity, kind);
}

void TN_WeatherManager::Setup(uint8_t intensity, uint8_t kind) {
  // The intensity is tested before anything changes, so a refused set-up
  // keeps the old particles.
  const int32_t count = ParticleCount(kind, intensity);
  if (count == 0) return;
  Elements.assign(static_cast<size_t>(count), TN_WeatherElement{});

  const bool sine = kind == 1 || kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 10;
  SwayTable.resize(kSwaySteps);
  for (int l = 0; l < kSwaySteps; ++l) SwayTable[static_cast<size_t>(l)] = sine ? std::sin(l * 2 * std::numbers::pi / 1000) : 1.0;

  int rows = 0, frames = 0;
  FrameTable(kind, rows, frames);
  Frames.clear();
  Frames.resize(static_cast<size_t>(rows));
  {
    Tqo_MrgFile archive(ArchiveName);
    for (int r = 0; r < rows; ++r) {
      auto& row = Frames[static_cast<size_t>(r)];
      row.resize(static_cast<size_t>(frames));
      for (int f = 0; f < frames; ++f) {
        auto pic = Tqo_Mem8bit::FromMrg(archive, FrameName(kind, r + 1, f));
        row[static_cast<size_t>(f)] = pic ? std::move(pic) : std::make_unique<Tqo_Mem8bit>();
      }
    }
  }

  RandomizeProgramRandom();
  const uint32_t now = GameClockMs();
  const int32_t vx = WeatherManagerViewX(), vy = WeatherManagerViewY();
  for (size_t i = 0; i < Elements.size(); ++i) {
    TN_WeatherElement& e = Elements[i];
    e.Kind = kind;
    if (kind == 10) {
      e.BaseX = i < 100 ? 149 + ProgramRandom(150) : 501 + ProgramRandom(150);
      e.BaseY = 237 - ProgramRandom(70);
      e.Live = 0;
    } else {
      e.BaseX = vx + ProgramRandom(1200) - 200;
      e.BaseY = vy + ProgramRandom(800) - 200;
    }
    e.DrawX = e.BaseX;
    e.DrawY = e.BaseY;
    e.PhaseStart = now;
    e.Frame = 0;
    e.Intensity = intensity;
    if (kind == 10) {
      e.Variant = ProgramRandom(7);
      e.PictureRow = static_cast<uint8_t>(e.Variant);
      e.SwayAmplitude = kSwayAmplitudes[ProgramRandom(5)];
      e.FallDistance = 60;
    } else {
      e.Variant = intensity == 1 ? ProgramRandom(2) : ProgramRandom(5);
      e.PictureRow = static_cast<uint8_t>(e.Variant);
      e.SwayAmplitude = kSwayAmplitudes[e.Variant];
      e.FallDistance = kFallDistances[e.Variant];
    }
    switch (kind) {
      case 1: case 2:
        e.FallDuration = 3000 + static_cast<uint32_t>(ProgramRandom(500));
        e.LandDuration = 1000 + ProgramRandom(500);
        break;
      case 4: case 5: case 6: case 9:
        e.FallDuration = 600 + static_cast<uint32_t>(ProgramRandom(4000));
        e.LandDuration = 1500 + ProgramRandom(800);
        break;
      case 10:
        e.FallDuration = 600 + static_cast<uint32_t>(ProgramRandom(1000));
        e.LandDuration = 1500 + ProgramRandom(800);
        break;
      default:  // 3, 7, 8
        e.FallDuration = 50 + static_cast<uint32_t>(ProgramRandom(150));
        e.LandDuration = 200 + ProgramRandom(300);
        break;
    }
  }
}

void TN_WeatherManager::MoveAll() {
  // One clock read for the frame: reading it per particle cost more than
  // drawing the particle.
  const uint32_t now = GameClockMs();
  for (TN_WeatherElement& e : Elements)
    if (Kind != 10 || e.Live) e.Move(now);
}

void TN_WeatherManager::DrawFrame() {
  const uint8_t sceneWeather = SceneCtrl ? SceneCtrl->SceneWeather : 0;
  const bool switchOn = SceneCtrl && SceneCtrl->WeatherOn;
  if (Kind == 0) {
    if (sceneWeather == 0 && switchOn && WeatherTimeAllows() && MapFlag && SceneCtrl)
      Start(1, MapWeatherIntensity(SceneCtrl->MapNumber));
    else
      return;
  } else if (Kind == 1) {
    const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
    if (sceneWeather == 0 && (!switchOn || !WeatherTimeAllows() || !MapFlag) && mode != Tqo_SceneCtrl::kMiniGameMode) {
      Start(0, Intensity);
      return;
    }
  }
  MoveAll();
  if (!WorkPicture) return;
  const int32_t vx = Kind == 10 ? 0 : WeatherManagerViewX(), vy = Kind == 10 ? 0 : WeatherManagerViewY();
  for (const TN_WeatherElement& e : Elements) {
    if (Kind == 10 && !e.Live) continue;
    if (e.PictureRow >= Frames.size() || e.Frame >= Frames[e.PictureRow].size()) continue;
    const Tqo_Mem8bit* pic = Frames[e.PictureRow][e.Frame].get();
    if (pic && !pic->Empty()) WorkPicture->Draw(e.DrawX - vx, e.DrawY - vy, 1, *pic);
  }
}

void TN_WeatherManager::Burst(uint8_t block, int32_t x, int32_t y) {
  if (Kind != 10 || block < 1) return;
  const size_t first = static_cast<size_t>(block - 1) * 100;
  if (first + 100 > Elements.size()) return;  // only blocks that have particles
  const uint32_t now = GameClockMs();
  for (size_t i = first; i < first + 100; ++i) {
    TN_WeatherElement& e = Elements[i];
    e.Live = 1;
    e.PhaseStart = now;
    e.Frame = 0;
    e.BaseX = x + ProgramRandom(150);
    e.BaseY = y - ProgramRandom(70);
  }
}

// --- Map rules ---------------------------------------------------------------------------------

bool MapHasWeather(uint16_t map) { return WeatherManagerInRanges(map, kWeatherMaps); }

uint8_t MapWeatherIntensity(uint16_t map) {
  if (!MapHasWeather(map)) return 0;
  if (WeatherManagerInRanges(map, kIntensity3Maps)) return 3;
  if (WeatherManagerInRanges(map, kIntensity2Maps)) return 2;
  return 1;
}

bool MapAllowsServerWeather(uint8_t kind) {
  const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (WeatherManagerInRanges(map, kAnyServerWeatherMaps)) return true;
  return kind != 2 && WeatherManagerInRanges(map, kServerWeatherMaps);
}

bool WeatherTimeAllows() {
  const uint8_t s = SceneCtrl ? SceneCtrl->Shichen : 0;
  return s == 0 || s == 1 || s == 5 || s == 6 || s == 7 || s == 11;
}

void UpdateWeatherForMap(uint16_t map) {
  const bool switchOn = SceneCtrl && SceneCtrl->WeatherOn;
  if (WeatherTimeAllows() && switchOn && MapHasWeather(map)) {
    if (!WeatherManager) CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
    WeatherManager->Start(1, MapWeatherIntensity(map));
  } else if (WeatherManager) {
    if (switchOn)
      FreeGlobal(&WeatherManager);
    else
      WeatherManager->Start(0, 2);
  }
}

void ApplySceneWeather(uint16_t map) {
  if (!WeatherManager) return;
  if (WeatherManager->Kind == 1) {
    UpdateWeatherForMap(map);
    if (WeatherManager) WeatherManager->MapFlag = MapHasWeather(map);
  } else if (MapAllowsServerWeather(ServerWeather.Kind)) {
    WeatherManager->Start(ServerWeather.Kind, ServerWeather.Intensity);
    if (SceneCtrl && SceneCtrl->LightningOn) SceneCtrl->LastFlashTime = GameClockMs();
  } else {
    WeatherManager->Start(0, 2);
    if (SceneCtrl) SceneCtrl->LastFlashTime = 0;
  }
}

void HandleWeatherOrder(uint8_t weatherCode, uint8_t intensityCode) {
  if (intensityCode >= 1 && intensityCode <= 3) ServerWeather.Intensity = static_cast<uint8_t>(4 - intensityCode);
  switch (weatherCode) {
    case 0:
      ServerWeather = {};
      if (SceneCtrl) {
        SceneCtrl->LightningOn = 0;
        SceneCtrl->LastFlashTime = 0;
      }
      break;
    case 1: ServerWeather.Kind = 2; break;
    case 2: ServerWeather.Kind = 3; break;
    case 3: ServerWeather.Kind = 5; break;
    case 4: ServerWeather.Kind = 4; break;
    case 5: ServerWeather.Kind = 6; break;
    case 7:
      ServerWeather.Kind = 2;
      ServerWeather.Intensity = 3;
      break;
    case 6:
      if (MapAllowsServerWeather(ServerWeather.Kind)) {
        PlaySoundEffect("lighten", true);
        if (SceneCtrl) {
          SceneCtrl->LightningOn = 1;
          SceneCtrl->LastFlashTime = GameClockMs();
        }
      }
      return;
    default: return;  // only the intensity changes
  }
  if (!WeatherManager) CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  if (MapAllowsServerWeather(ServerWeather.Kind)) WeatherManager->Start(ServerWeather.Kind, ServerWeather.Intensity);
}
