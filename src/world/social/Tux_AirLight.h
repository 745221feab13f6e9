#pragma once
// The sky lanterns of the map. A player sends a lantern with an 8-byte wish;
// every client on that map sees it rise from where it was lit (one pixel a
// frame until it has risen 251 pixels), hover for 10 s and rise away until
// its life (50 s on tile maps, 60 s otherwise, from its arrival) ends, with
// the wish and the sender's name over it.
//
// The map view ages and draws the lanterns once a frame: the bases in the
// lower pass (with the sky-lantern option), Update in the main pass (which
// draws body and glow with the option), the texts in the overlay pass (with
// the option). A lantern of another map than the own character's is aged
// but never drawn. Positions are screen pixels of the frame being drawn;
// times are game-clock readings.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Tux_AirLight {
 public:
  static constexpr int32_t kHoverMs = 10000;

  Tux_AirLight() { Reset(); }
  void Reset();
  void Setup(uint16_t kind, uint16_t mapNo, int32_t y, int32_t x, uint32_t startClock, uint16_t lowerColour,
             const std::string& lowerText, uint16_t upperColour, const std::string& upperText);
  // One frame at the view origin (L, T): phase, base figure, screen points;
  // the body and glow with the sky-lantern option; the end of its life; the
  // body's frame.
  void Update(int32_t viewLeft, int32_t viewTop);
  void DrawBase(int32_t viewLeft, int32_t viewTop);
  void DrawBody();
  void DrawGlow(uint8_t kind, int32_t x, int32_t y);
  void DrawTexts();
  // On the own character's map.
  bool OnOwnMap() const;

  uint32_t Rise = 0;
  int32_t GlowX = 0, GlowY = 0;
  int32_t LanternX = 0, LanternY = 0;
  int32_t BaseX = 0, BaseY = 0;
  int32_t BaseFigure = 0;
  int32_t LaunchX = 0, LaunchY = 0;
  uint8_t Phase = 1;  // 1 rising, 2 hovering, 3 leaving
  uint8_t Stage = 0;
  uint8_t GlowKind = 0;
  int32_t GroundOffset = 0;
  int32_t RiseLimit = 250;
  int32_t BodyFigure = 0;
  uint16_t MapNo = 0;
  bool Alive = false;
  bool Frozen = false;
  uint8_t Action = 1;
  uint8_t BaseFrame = 0;
  uint8_t FigureDirection = 0;
  uint8_t Frame = 0;
  std::string UpperText;
  std::string LowerText;
  uint32_t UpperColour = 0, LowerColour = 0;
  uint32_t StartClock = 0;
  uint32_t HoverClock = 0;
  uint32_t HoverTime = kHoverMs;
  uint32_t LifeSpan = 60000;
  uint32_t FrameClock = 0;
  uint32_t FrameTime = 80;
};

// The lanterns: 2000 slots, slots 0..Top scanned.
class Tux_AirLightManager {
 public:
  static constexpr int32_t kCapacity = 2000;

  Tux_AirLightManager();
  ~Tux_AirLightManager();
  Tux_AirLightManager(const Tux_AirLightManager&) = delete;
  Tux_AirLightManager& operator=(const Tux_AirLightManager&) = delete;

  // A new lantern in the lowest free slot of 0..Top (slot 0 when all hold
  // one, 1999 at most); the lantern there before is replaced.
  void Add(const std::string& lowerText, uint16_t kind, const std::string& upperText, int32_t y, int32_t x,
           uint32_t startClock, uint16_t mapNo);
  // Every lantern's Update; the ended ones are freed.
  void Update(int32_t viewLeft, int32_t viewTop);
  void DrawBases(int32_t viewLeft, int32_t viewTop);
  void DrawTexts();
  Tux_AirLight* At(int32_t slot) const;
  int32_t LiveCount() const;

  int32_t Top = 0;
  int32_t Turn = 0;  // the second counter: counts adds, back to 0 past Top
  std::array<std::unique_ptr<Tux_AirLight>, kCapacity> Lights;
};

// The lantern message's fields (lantern kind, map, sender, point, the wish
// and the sender's name from byte 24 on), read whole before anything is
// applied; TProtocolError when the fixed 24 bytes are not all there.
struct TSkyLanternMessage {
  uint16_t Kind = 0;
  uint16_t MapNo = 0;
  int32_t SenderId = 0;
  int32_t X = 0, Y = 0;
  std::string Wish;
  std::string SenderName;
  static TSkyLanternMessage Read(const std::string& body);
};

// The lantern message: the sender's directory name when known (and the
// point of the coach it rides), the manager created when missing, the
// lantern added at the game clock.
void AddSkyLantern(const TSkyLanternMessage& message);

extern Tux_AirLightManager* Dru_SkyLanternManager;
