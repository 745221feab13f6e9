#pragma once
// Weather: falling particles drawn over the map. A manager owns the
// particles of one kind at one intensity and their frame pictures; every
// frame it moves them (a sine sway and a fall that continues from where a
// particle is) and draws them relative to the map view; particles below a
// height that depends on their variant now and then "land" with a short
// frame animation and start again above the view.
//
// Kinds: 1 and 2 snow, 3 rain, 4 leaves, 5 flowers, 6 maple leaves, 7 ice,
// 8 flames, 9 zodiac pictures, 10 the confetti of the zodiac ball window
// (screen coordinates, brought to life by Burst in blocks of 100).
//
// Two managers may exist: the map weather (`WeatherManager`), which follows
// the map, the hour and the server's orders, and the confetti
// (`ConfettiManager`). Freeing a manager releases its particles and frames.
#include <cstdint>
#include <memory>
#include <vector>

class Tqo_Mem8bit;

// std::lround (halves away from zero) for |x| < 2^31, without the library
// call and without a branch the processor cannot foresee: the motion rounds
// a few values per particle every frame. The fraction x - trunc(x) is
// exact, so the result matches std::lround.
inline long RoundHalfAway(double x) {
  const long t = static_cast<long>(x);
  const double fraction = x - static_cast<double>(t);
  return t + static_cast<long>(fraction >= 0.5) - static_cast<long>(fraction <= -0.5);
}

class TN_WeatherElement {
 public:
  uint8_t Intensity = 0;
  uint8_t Landing = 0;
  int32_t LandDuration = 0;
  uint8_t Kind = 0;
  int32_t BaseX = 0, BaseY = 0;
  int32_t DrawX = 0, DrawY = 0;
  int32_t Variant = 0;
  int32_t SwayAmplitude = 0;
  int32_t FallDistance = 0;
  uint8_t PictureRow = 0, Frame = 0;
  uint32_t PhaseStart = 0;
  uint32_t FallDuration = 150;
  uint8_t Live = 1;

  // One motion step (the landing or life animation, the fall, the sway) at
  // `now` (a frame moves all its particles at one instant, read once).
  void Move(uint32_t now);
  // The landing animation (kind 10: the life animation) step at `now`.
  void Animate(uint32_t now);
};

class TN_WeatherManager {
 public:
  static constexpr int kSwaySteps = 1001;

  TN_WeatherManager();
  ~TN_WeatherManager();
  TN_WeatherManager(const TN_WeatherManager&) = delete;
  TN_WeatherManager& operator=(const TN_WeatherManager&) = delete;

  // Stores the kind; 0 clears the particles; 1-10 build them (Setup);
  // any other kind changes nothing more.
  void Start(uint8_t kind, uint8_t intensity);
  // Builds the particles and loads the frames. An intensity outside 1-3
  // (kinds 1-9) leaves the old particles as they are.
  void Setup(uint8_t intensity, uint8_t kind);
  // Per frame: the map-weather check, the motion, then the drawing.
  void DrawFrame();
  void MoveAll();
  // Kind 10: brings the 100 particles of block n (1-based) to life around
  // (x, y); blocks without particles are ignored.
  void Burst(uint8_t block, int32_t x, int32_t y);

  // The particle count of a kind at an intensity (0 for an unknown kind or,
  // below kind 10, an intensity outside 1-3).
  static int32_t ParticleCount(uint8_t kind, uint8_t intensity);
  // The archive of a kind's frames; empty for an unknown kind.
  static const char* KindArchive(uint8_t kind);
  // The picture entry of row r (1-based) and frame f of a kind.
  static std::string FrameName(uint8_t kind, int row, int frame);

  std::string ArchiveName;
  std::vector<TN_WeatherElement> Elements;
  std::vector<std::vector<std::unique_ptr<Tqo_Mem8bit>>> Frames;
  std::vector<double> SwayTable;
  uint8_t Kind = 0;
  bool MapFlag = false;  // the current map has weather
  // The intensity of the last start.
  uint8_t Intensity = 0;
};

// The map weather, and the confetti of the zodiac ball window.
extern TN_WeatherManager* WeatherManager;
extern TN_WeatherManager* ConfettiManager;

// The weather the server ordered (kind, intensity), shown on the maps that
// allow it.
struct TServerWeather {
  uint8_t Kind = 0;
  uint8_t Intensity = 0;
};
extern TServerWeather ServerWeather;

// Starts, clears or frees the map weather for a map.
void UpdateWeatherForMap(uint16_t map);
// Whether a map has map weather, and at which intensity (0 for none).
bool MapHasWeather(uint16_t map);
uint8_t MapWeatherIntensity(uint16_t map);
// Whether the server's weather of `kind` shows on the current map.
bool MapAllowsServerWeather(uint8_t kind);
// Map weather shows in shichen 0, 1, 5, 6, 7 and 11.
bool WeatherTimeAllows();
// The weather step of a map change: map weather follows the map; another
// weather becomes the server's order where the map allows it, else clear.
void ApplySceneWeather(uint16_t map);
// The server's weather message: weather code and intensity code.
void HandleWeatherOrder(uint8_t weatherCode, uint8_t intensityCode);
