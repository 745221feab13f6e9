#include "world/npcs/Tqo_NPC.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/MapRules.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

constexpr int32_t kBaseWaitMs = 2600;
constexpr int32_t kWaitSpreadMs = 600;
constexpr int32_t kLegSquare = 3000;
constexpr uint16_t kAppearanceKind = 56666;
constexpr uint16_t kAppearanceMap = 2885;
constexpr uint16_t kAppearanceSprites[] = {44091, 44086, 44082, 44088, 44079, 44090};

uint8_t NPCSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
uint16_t NPCSceneMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

// Whether a walking point is blocked on the map of the scene mode.
bool BlockedAt(int32_t x, int32_t y) {
  switch (NPCSceneMode()) {
    case kTileMapMode:
      return Zil_Draw && Zil_Draw->IsCellBlocked(x / TZil_Draw::kWalkCell, y / TZil_Draw::kWalkCell);
    case kSceneMapMode:
      return SceneHandle && SceneHandle->IsBlocked(y / LBW_SceneHandle::kSceneCell, x / LBW_SceneHandle::kSceneCell);
    default:
      return false;
  }
}

// The coordinate stops at the target once it reached or passed it in the
// direction of the leg.
int32_t StopAtTarget(int32_t value, int32_t start, int32_t target) {
  if (target >= start) return value > target ? target : value;
  return value < target ? target : value;
}

}  // namespace

Tqo_NPC::Tqo_NPC() : WaitTime(kBaseWaitMs + ProgramRandom(kWaitSpreadMs)) {}

Tqo_NPC::~Tqo_NPC() = default;

void Tqo_NPC::LoadKind(uint16_t row) {
  const TNpcKindValues v = NpcKindValuesOf(row);
  Portrait = v.Portrait;
  Sprite = v.Sprite;
  Sect = v.Sect;
  NameColourValue = v.NameColourValue;
  KindValues = v.Bytes;
  AltSprite = Sprite;
}

uint8_t Tqo_NPC::DirectionTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return FacingOf8(fromX, fromY, toX, toY);
}

void Tqo_NPC::SetName(const std::string& name) { Name = name.substr(0, kNameBytes); }

void Tqo_NPC::Say(const std::string& text) {
  const int32_t viewLeft = MapCtrl ? MapCtrl->ViewLeft : 0;
  SpeechDX = X - viewLeft > 400 ? -40 : 40;
  SpeechDY = -200;
  Speaking = 1;
  SpeechTime = GameClockMs();
  SpeechText = text;
}

void Tqo_NPC::Halt() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  FrameClock = GameClockMs();
  Moving = 0;
}

void Tqo_NPC::Show(bool shown) {
  Visible = shown ? 1 : 0;
  if (shown) FrameClock = StopTime = GameClockMs();
  else Halt();
}

void Tqo_NPC::StepFrame() { Frame = Frame >= 7 ? 0 : static_cast<uint8_t>(Frame + 1); }

void Tqo_NPC::ChooseWanderTarget() {
  if (WanderMode == 1) {
    const bool home = X == HomeX && Y == HomeY;
    TargetX = home ? SecondX : HomeX;
    TargetY = home ? SecondY : HomeY;
    return;
  }
  if (WanderMode < 2 || WanderMode > 5) return;
  const uint8_t mode = NPCSceneMode();
  // Radii by wander mode (2..5) on tile maps, scene maps and elsewhere.
  static constexpr int32_t kRadius[4][3] = {{75, 100, 75}, {110, 150, 75}, {150, 200, 75}, {190, 250, 75}};
  const int32_t r = kRadius[WanderMode - 2][mode == kTileMapMode ? 0 : mode == kSceneMapMode ? 1 : 2];
  int32_t x = HomeX + ProgramRandom(2 * r) - r;
  int32_t y = HomeY + ProgramRandom(2 * r) - r;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if ((x + y) % 2 != 0) ++x;
  if ((mode == kTileMapMode || mode == kSceneMapMode) && MapCtrl) {
    uint16_t fx = static_cast<uint16_t>(ClampToWord(x)), fy = static_cast<uint16_t>(ClampToWord(y));
    if (MapCtrl->FindFreeCellNear(fx, fy, 50)) {
      x = fx;
      y = fy;
    }
  }
  TargetX = x;
  TargetY = y;
}

void Tqo_NPC::Update(int32_t& chatterIndex) {
  if (!Visible) return;
  const uint32_t now = GameClockMs();
  if (KindId == kAppearanceKind && NPCSceneMap() == kAppearanceMap && Session &&
      Session->AppearanceByte < std::size(kAppearanceSprites))
    Sprite = kAppearanceSprites[Session->AppearanceByte];
  const uint32_t elapsed = now - FrameClock;
  if (Moving == 0) {
    if (elapsed > static_cast<uint32_t>(FrameInterval)) {
      StepFrame();
      FrameClock = now;
    }
    if (WanderMode != 0 && static_cast<int64_t>(now - StopTime) > WaitTime) {
      Moving = 1;
      ChooseWanderTarget();
      LegStartX = X;
      LegStartY = Y;
      FrameClock = StopTime = now;
      Direction = DirectionTo(X, Y, TargetX, TargetY);
    }
  } else if (TargetX == LegStartX && TargetY == LegStartY) {
    StopTime = now;
    Moving = 0;
    X = LegStartX;
    Y = LegStartY;
  } else {
    const int64_t dx = static_cast<int64_t>(TargetX) - LegStartX, dy = static_cast<int64_t>(TargetY) - LegStartY;
    auto endHere = [this, now] {
      StopTime = now;
      Moving = 0;
      LegStartX = X;
      LegStartY = Y;
    };
    if (dx < -kLegSquare || dx >= kLegSquare || dy < -kLegSquare || dy >= kLegSquare) {
      endHere();
    } else {
      const float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const double scale = static_cast<double>(Speed) * elapsed / (2000.0 * dist);
      int32_t x = LegStartX + static_cast<int32_t>(std::trunc(static_cast<double>(dx) * scale));
      int32_t y = LegStartY + static_cast<int32_t>(std::trunc(static_cast<double>(dy) * scale));
      if ((x + y) % 2 != 0) ++x;
      x = StopAtTarget(x, LegStartX, TargetX);
      y = StopAtTarget(y, LegStartY, TargetY);
      if (BlockedAt(x, y)) {
        endHere();
      } else {
        X = x;
        Y = y;
        if (X == TargetX && Y == TargetY) {
          StopTime = now;
          Moving = 0;
          LegStartX = TargetX;
          LegStartY = TargetY;
        }
        if (FrameInterval != 0 && static_cast<int64_t>(now - StepClock) > FrameInterval) {
          StepClock = now;
          StepFrame();
        }
      }
    }
  }
  if (Speaking && now - SpeechTime > kSpeechMs) {
    Speaking = 0;
    SpeechText.clear();
  }
  if (ChatterId != 0 && now - ChatterTime >= kChatterMs) {
    if (chatterIndex > 9 || chatterIndex < 0) chatterIndex = 0;
    ChatterTime = now;
    Chatter = ChatterTexts[static_cast<size_t>(chatterIndex)];
    ++chatterIndex;
  }
}
