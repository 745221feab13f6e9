#include "world/social/Tux_AirLight.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"

Tux_AirLightManager* Dru_SkyLanternManager = nullptr;

namespace {

// A screen point held far off any screen, with room for the offsets the
// body, glow, texts and hover add to it.
constexpr int64_t kFarPoint = 1 << 24;
int32_t Held32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kFarPoint, kFarPoint)); }

// The sky-lantern option (option byte 72 of the game's record).
constexpr int kAirLightSkyLanternOption = 13;
constexpr uint8_t kAirLightTileMode = 0;
constexpr size_t kUpperTextMax = 8;
constexpr size_t kLowerTextMax = 10;
constexpr int32_t kTextLine = 18;
constexpr int32_t kAirLightTextWrap = 128;

uint8_t AirLightSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : kAirLightTileMode; }
bool SceneLikeMode(uint8_t mode) { return mode == 1 || mode == 6 || mode == 8; }
bool LanternOptionOn() { return GameSet && GameSet->Option(kAirLightSkyLanternOption) != 0; }

TSpriteStyle PlainStyle() { return TSpriteStyle{}; }

// The drawn part of a text: its first `max` bytes.
std::string_view AirLightCut(const std::string& text, size_t max) {
  return std::string_view(text).substr(0, std::min(text.size(), max));
}

}  // namespace

// --- One lantern --------------------------------------------------------------------------------

void Tux_AirLight::Reset() {
  Alive = false;
  UpperText.clear();
  Frozen = false;
  Phase = 1;
  Action = 1;
  FigureDirection = 0;
  BaseFrame = 0;
  StartClock = HoverClock = FrameClock = 0;
  FrameTime = 80;
  LifeSpan = 60000;
  HoverTime = kHoverMs;
  BodyFigure = 0;
  LanternX = LanternY = 0;
  RiseLimit = 250;
}

void Tux_AirLight::Setup(uint16_t kind, uint16_t mapNo, int32_t y, int32_t x, uint32_t startClock,
                         uint16_t lowerColour, const std::string& lowerText, uint16_t upperColour,
                         const std::string& upperText) {
  LaunchX = x;
  LaunchY = y;
  Alive = true;
  LowerText = lowerText;
  UpperText = upperText;
  LowerColour = lowerColour;
  UpperColour = upperColour;
  Frozen = false;
  Phase = 1;
  Action = 1;
  FigureDirection = 0;
  BaseFrame = 0;
  StartClock = startClock;
  FrameClock = GameClockMs();
  HoverClock = 0;
  HoverTime = kHoverMs;
  const uint8_t mode = AirLightSceneMode();
  if (mode == kAirLightTileMode) {
    LifeSpan = 50000;
    FrameTime = 160;
  } else if (SceneLikeMode(mode)) {
    LifeSpan = 60000;
    FrameTime = 160;
  }
  if (kind == 40497) BodyFigure = 42006;
  else if (kind == 40498) BodyFigure = 42005;
  else if (kind == 40499) BodyFigure = 42004;
  MapNo = mapNo;
  GroundOffset = 90;
  RiseLimit = 250;
  Stage = 0;
  GlowKind = 1;
}

bool Tux_AirLight::OnOwnMap() const {
  const Tqo_Man* own = qo_Mans ? qo_Mans->MyRole : nullptr;
  return own && own->MapNo == MapNo;
}

void Tux_AirLight::Update(int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = GameClockMs();
  if (!Frozen) {
    if (Phase == 1) {
      ++Rise;
      if (Rise > static_cast<uint32_t>(RiseLimit)) {
        Phase = 2;
        HoverClock = now;
      }
    } else if (Phase == 2) {
      if (now - HoverClock > HoverTime) Phase = 3;
    } else if (Phase == 3) {
      ++Rise;
    }
  }
  if (Rise < 150) {
    BaseFigure = 66002;
    Stage = 2;
  } else if (Rise < 252) {
    BaseFigure = 66003;
    Stage = 3;
  } else {
    BaseFigure = 66004;
    Stage = 4;
  }
  const int32_t rise = static_cast<int32_t>(std::min<uint32_t>(Rise, INT32_MAX));
  // The launch point comes from the server: screen points are worked out in
  // 64 bits and held far off the screen, so a far point cannot overflow.
  LanternX = Held32(int64_t{LaunchX} - viewLeft);
  LanternY = Held32(int64_t{LaunchY} - viewTop - rise);
  BaseX = LanternX;
  BaseY = Held32(int64_t{LaunchY} - viewTop + GroundOffset);
  GlowX = LanternX;
  GlowY = Held32(int64_t{LanternY} - (BodyFigure == 42005 ? 86 : 70));
  if (LanternOptionOn()) {
    DrawBody();
    DrawGlow(GlowKind, GlowX, GlowY);
  }
  if (now - StartClock > LifeSpan) {
    Alive = false;
    return;
  }
  if (now - FrameClock > FrameTime) {
    Frame = Frame >= 6 ? 0 : static_cast<uint8_t>(Frame + 1);
    FrameClock = now;
  }
}

void Tux_AirLight::DrawBody() {
  if (!OnOwnMap()) return;
  const uint8_t mode = AirLightSceneMode();
  if (mode != kAirLightTileMode && !SceneLikeMode(mode)) return;
  const TFigureRoutine routine = mode == kAirLightTileMode ? TFigureRoutine::MappedFigure : TFigureRoutine::Figure;
  DrawSink().Figure(routine, LanternX, LanternY, BodyFigure, Action, FigureDirection, Frame, PlainStyle(), nullptr);
}

void Tux_AirLight::DrawBase(int32_t viewLeft, int32_t viewTop) {
  if (!OnOwnMap()) return;
  DrawSink().Figure(TFigureRoutine::Figure, Held32(int64_t{LaunchX} - viewLeft),
                    Held32(int64_t{LaunchY} - viewTop + GroundOffset), BaseFigure, Action,
                    FigureDirection, BaseFrame, PlainStyle(), nullptr);
}

void Tux_AirLight::DrawGlow(uint8_t kind, int32_t x, int32_t y) {
  if (!OnOwnMap() || kind < 1 || kind > 4) return;
  if (!LightMaskPictures[0]) LoadLightMaskPictures();
  const Tqo_PlainPic* glow = LightMask(kind, Frame & 1);
  if (!glow || glow->Width() <= 0 || glow->Height() <= 0) return;
  const int32_t w = glow->Width(), h = glow->Height();
  DrawSink().SheetMaximum(*glow, x - w / 2, y - h / 2, TRect{0, 0, w, h});
}

void Tux_AirLight::DrawTexts() {
  if (!Alive || !OnOwnMap()) return;
  TMapDrawSink& sink = DrawSink();
  const bool sceneLike = SceneLikeMode(AirLightSceneMode());
  const std::string_view upper = AirLightCut(UpperText, kUpperTextMax);
  int32_t upperDY = -108;
  if (sceneLike) upperDY = BodyFigure == 42005 || BodyFigure == 42006 ? -128 : -118;
  else if (BodyFigure == 42004) upperDY = -100;
  else if (BodyFigure == 42005) upperDY = -113;
  const int32_t n = static_cast<int32_t>(upper.size());
  sink.Text(LanternX - 30 + (48 - 6 * n) / 2, LanternY + upperDY, upper, kTextLine, kAirLightTextWrap, 0,
            static_cast<uint16_t>(UpperColour), false);
  const std::string_view lower = AirLightCut(LowerText, kLowerTextMax);
  const int32_t m = static_cast<int32_t>(lower.size());
  const int32_t lowerDY = BodyFigure == 42005 || BodyFigure == 42006 ? -23 : -33;
  sink.Text(LanternX - 35 + (60 - 6 * m) / 2, LanternY + lowerDY, lower, kTextLine, kAirLightTextWrap, 0,
            static_cast<uint16_t>(LowerColour), false);
}

// --- The manager ----------------------------------------------------------------------------------

Tux_AirLightManager::Tux_AirLightManager() = default;
Tux_AirLightManager::~Tux_AirLightManager() = default;

void Tux_AirLightManager::Add(const std::string& lowerText, uint16_t kind, const std::string& upperText, int32_t y,
                              int32_t x, uint32_t startClock, uint16_t mapNo) {
  int32_t slot = 0;
  bool found = false;
  for (int32_t i = 0; i <= Top && i < kCapacity; ++i)
    if (!Lights[static_cast<size_t>(i)]) {
      slot = i;
      found = true;
      break;
    }
  if (!found) slot = 0;
  slot = std::min(slot, kCapacity - 1);
  auto light = std::make_unique<Tux_AirLight>();
  light->Setup(kind, mapNo, y, x, startClock, 0xFFE0, lowerText, 0xF800, upperText);
  Lights[static_cast<size_t>(slot)] = std::move(light);
  if (Top < kCapacity - 1 && Top == slot) ++Top;
  if (++Turn > Top) Turn = 0;
}

void Tux_AirLightManager::Update(int32_t viewLeft, int32_t viewTop) {
  for (int32_t i = 0; i <= Top && i < kCapacity; ++i) {
    std::unique_ptr<Tux_AirLight>& light = Lights[static_cast<size_t>(i)];
    if (!light) continue;
    light->Update(viewLeft, viewTop);
    if (!light->Alive) light.reset();
  }
}

void Tux_AirLightManager::DrawBases(int32_t viewLeft, int32_t viewTop) {
  for (int32_t i = 0; i <= Top && i < kCapacity; ++i)
    if (Tux_AirLight* light = Lights[static_cast<size_t>(i)].get()) light->DrawBase(viewLeft, viewTop);
}

void Tux_AirLightManager::DrawTexts() {
  for (int32_t i = 0; i <= Top && i < kCapacity; ++i)
    if (Tux_AirLight* light = Lights[static_cast<size_t>(i)].get()) light->DrawTexts();
}

Tux_AirLight* Tux_AirLightManager::At(int32_t slot) const {
  return slot >= 0 && slot < kCapacity ? Lights[static_cast<size_t>(slot)].get() : nullptr;
}

int32_t Tux_AirLightManager::LiveCount() const {
  return static_cast<int32_t>(std::count_if(Lights.begin(), Lights.end(), [](const auto& l) { return l != nullptr; }));
}

// --- The lantern message -----------------------------------------------------------------------------

TSkyLanternMessage TSkyLanternMessage::Read(const std::string& body) {
  constexpr size_t kFixedBytes = 24;
  if (body.size() < kFixedBytes) throw TProtocolError("sky lantern: shorter than its 24 fixed bytes");
  TPayloadReader r(body);
  TSkyLanternMessage m;
  m.Kind = r.Word(0);
  m.MapNo = r.Word(2);
  m.SenderId = r.Int32(4);
  m.X = r.Int32(8);
  m.Y = r.Int32(12);
  m.Wish = r.Bytes(16, 8);
  m.SenderName = TrimText(r.Rest(kFixedBytes));
  return m;
}

void AddSkyLantern(const TSkyLanternMessage& message) {
  std::string name = message.SenderName;
  uint16_t mapNo = message.MapNo;
  int32_t x = message.X, y = message.Y;
  if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(message.SenderId) : nullptr) {
    name = PlayerDisplayName(*player);
    // A sender riding a coach or boat lights it from where the cart is
    // now: the server's point is where the ride began.
    const int32_t index = qo_Mans ? qo_Mans->IndexOfId(message.SenderId) : -1;
    if (const Tqo_Man* man = index >= 0 ? qo_Mans->ManAt(index) : nullptr; man && man->CartLink != 0) {
      mapNo = man->MapNo;
      const int32_t slot = Dru_CartManager ? Dru_CartManager->IndexOfCart(man->CartLink) : -1;
      if (const TDru_Cart* cart = slot >= 0 ? Dru_CartManager->CartAt(slot) : nullptr) {
        x = cart->X;
        y = cart->Y;
      }
    }
  }
  if (!Dru_SkyLanternManager) CreateGlobal(StageLifetime(), Dru_SkyLanternManager, "Dru_SkyLanternManager");
  Dru_SkyLanternManager->Add(name, message.Kind, message.Wish, y, x, GameClockMs(), mapNo);
}
