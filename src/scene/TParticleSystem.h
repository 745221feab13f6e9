#pragma once
// The rocket fireworks over the map, and the table of the character
// fireworks their overlay pass runs.
//
// World space: x is the map's horizontal pixel axis, y the vertical one
// doubled (depth), z the height, negative upwards; a world point projects
// to the map pixel (x, 0.5 y + 0.866 z). Time is counted in particle ticks
// of 10 ms (TimeNow).
//
// A rocket waits for its start time (state 7), climbs unseen at 10 units a
// tick (5) and bursts at its burst height (6): it flashes for 400 ticks and
// throws a shower of 50 sparks at the burst and whenever more than 20
// ticks have passed since the last one. A spark (states 1..4, its rocket's
// burst kind) flies out, falls under gravity and animates through 20
// frames until it is 20 age steps (2 s) old or has come down below the
// ground level. Motion is computed each tick from the origin, start time
// and velocity, never accumulated; showers are linked right after their
// rocket, so the walk needs no search. The list holds at most 5000
// particles: a full list drops new rockets, and a shower that starts at
// the maximum still adds one spark.
//
// The character-firework table (ten slots) is run by Draw while its active
// flag is set; StartCharFirework is the one start of every starter.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TDru_LetCharFire;

struct TParticle {
  uint16_t PictureIndex = 0;  // a spark's picture 1..5; 0 for a rocket
  uint16_t Row = 0;           // rocket: its sparks' picture; spark: sheet row
  uint16_t State = 0;         // 7 waiting, 5 rising, 6 burst, 1..4 spark
  uint16_t BurstKind = 0;     // 1..4 for a rocket
  float X = 0, Y = 0, Z = 0;
  float OriginX = 0, OriginY = 0, OriginZ = 0;
  float VelX = 0, VelY = 0, VelZ = 0;
  // Ticks. Kept in double: the game clock over ten hours has more ticks
  // than a float holds to the tick.
  double StartTime = 0;
  double Age = 0;  // spark: age in 100 ms steps; rocket: its burst time
  float BurstHeight = 0;
  TParticle* Next = nullptr;
};

// The ten character fireworks: the byte length of each slot's text and the
// firework burning in it (empty when free).
struct TCharFireworkTable {
  static constexpr int32_t kSlots = 10;
  TCharFireworkTable();
  ~TCharFireworkTable();
  uint8_t Active = 0;
  std::array<int32_t, kSlots> TextLengths{};
  std::array<std::unique_ptr<TDru_LetCharFire>, kSlots> Fires;
  // The first free slot 0..9, or -1 while all ten burn.
  int32_t FreeSlot() const;
  bool Running() const;
  // Frees the firework of slot 1..10.
  void EndSlot(int32_t slot);
};

class TParticleSystem {
 public:
  static constexpr int32_t kMaximum = 5000;
  static constexpr float kGroundLevel = -100.0f;
  static constexpr float kBurstHeight = -250.0f;
  static constexpr int32_t kMaxCharFireworkText = 96;

  TParticleSystem();
  ~TParticleSystem();
  TParticleSystem(const TParticleSystem&) = delete;
  TParticleSystem& operator=(const TParticleSystem&) = delete;

  // Frees every particle (the character fireworks stay).
  void Clear();
  // A rocket in state 7; nothing when the list is full.
  void AddParticle(uint16_t picture, uint16_t burstKind, float ox, float oy, float oz, double startTime,
                   float burstHeight);
  // `count` rockets around the map point, one every 200 ticks, the first
  // at once; area kind 0 (400 x 150 world units) or 1 (800 x 400).
  void LaunchFireworks(int32_t x, int32_t y, int32_t areaKind, int32_t count);
  void Update();
  // Draws every visible particle relative to the view origin, then runs
  // the character fireworks while the table is active.
  void Draw(int32_t viewX, int32_t viewY);
  void UpdateCharFireworks(int32_t viewX, int32_t viewY);
  static double TimeNow();

  // Starts a character firework in the first free slot: `rockets` rockets
  // at the map point, then the text (cut to 96 bytes on a character
  // boundary) in `mode` (1 small, 2 large) and `colour`. False, with no
  // rocket launched, when all ten slots burn or the mode is not 1 or 2.
  bool StartCharFirework(int32_t mode, int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t rockets) {
    return StartCharFirework(mode, x, y, text, colour, rockets, x, y);
  }
  // The same with the rockets around their own map point.
  bool StartCharFirework(int32_t mode, int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t rockets,
                         int32_t rocketX, int32_t rocketY);

  // Map pixel of a world point (rounded), and the ground point of a map pixel.
  static void ProjectPoint(float x, float y, float z, int32_t& px, int32_t& py);
  static void GroundPointFromMap(int32_t mx, int32_t my, float& x, float& y, float& z);

  const TParticle* Head() const { return head_; }
  int32_t Count = 0;
  int32_t Maximum = kMaximum;
  float GroundLevel = kGroundLevel;
  // Rockets handed to LaunchFireworks, all calls together (also those a
  // full list dropped).
  int32_t Launched = 0;
  std::array<float, 360> Cos{}, Sin{};
  std::array<int32_t, 6> SparkPictures{-1, -1, -1, -1, -1, -1};
  std::array<int32_t, 6> FlashPictures{-1, -1, -1, -1, -1, -1};
  TCharFireworkTable CharFireworks;

 private:
  // Links a shower of `rocket` right after it; the last spark linked.
  void Shower(TParticle* rocket, double now);
  void Unlink(TParticle* prev, TParticle* p);
  TParticle* head_ = nullptr;
  TParticle* tail_ = nullptr;
};

// Made with the scene controller, freed with it.
extern TParticleSystem* ParticleSystem;
