// The skill-effect player: one frame of a cached effect handle per call,
// moved along the path its script type chooses, drawn onto the work picture
// additively (light effects) or as a colour-keyed copy (effects that cover
// what lies below), with the script's sounds, the frame stepped by the
// handle's frame timer.
//
// An effect plays in two phases. The opening shows frames 0..LoopStart at
// one point (the source, or the destination for the built light effects);
// then the travelling phase builds the path once (relative to the source),
// draws the frames at its points and cycles frames LoopStart + 1 ..
// LastFrame - 1 until the script type's finish test holds.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "session/TProgramSettings.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TROV_CooperateLight.h"
#include "world/arts/Tqo_CachePictures.h"

namespace effect_player {

// Each step of a path covers this many pixels.
constexpr double kStepPixels = 70.0;
constexpr int32_t kStepWhole = 70;
// A path never holds more points than this: a target that far (over
// 280,000 pixels) is damaged data, and the arrays stay small.
constexpr int64_t kMostPathPoints = 4096;
// The speed factor when there is no catalogue to ask.
constexpr int32_t kDefaultSpeedFactor = 10;
// The key bit the effect pictures are drawn with: the colour key is left
// out whenever the picture has its key switched on.
constexpr uint8_t kEffectKeyBit = 1;
// A layer of this name shows whatever the effects option says.
constexpr const char* kAlwaysShownLayer = "160";
// Layers named by a number above this are light pictures.
constexpr int32_t kLightPictureNumbers = 999;
// The sound of a script that names none.
constexpr const char* kFallbackSound = "801201";
// The moves of these skills travel without path points in a battle.
constexpr int32_t kPathlessSkillFirst = 5523, kPathlessSkillLast = 5526;

// 32-bit wrapping arithmetic: damaged coordinates give a point far off
// screen instead of undefined behaviour.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int32_t Negate(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }

// The whole part of a value, held to the 32-bit range.
int32_t Truncate(double v) {
  if (!(v == v)) return 0;  // not a number
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The frame `frame` of the script; nullptr outside the loaded pages (such a
// frame is never drawn).
const EffectPage* PageAt(const LBW_KFHandle& h, int32_t frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= h.Pages.size()) return nullptr;
  return &h.Pages[static_cast<size_t>(frame)];
}

bool HasLayers(const EffectPage* page) { return page && !page->Layers.empty(); }

// Whether the frame's first layer is the one that always shows.
bool FirstLayerAlwaysShown(const EffectPage* page) {
  return HasLayers(page) && page->Layers.front().Name == kAlwaysShownLayer;
}

// The layer name as a number; 0 for text that is none.
int32_t NameNumber(const std::string& name) {
  int32_t value = 0;
  const char* end = name.data() + name.size();
  const auto [next, error] = std::from_chars(name.data(), end, value);
  return error == std::errc() && next == end ? value : 0;
}

void PlayScriptSound(const std::string& name) {
  if (!name.empty()) PlaySoundEffect(name, true);
}

// The speed factor: the configured effect speed when it is 0 or more, else
// the catalogue's.
int32_t SpeedFactor() {
  if (Test_KongFuFSPLV >= 0) return Test_KongFuFSPLV;
  return KFManager ? KFManager->EffectSpeedFactor : kDefaultSpeedFactor;
}

// Whether the battle's own fighter plays a move of the skills whose spread
// effects travel without path points.
bool BattleMoveIsPathless() {
  if (!VH_Fight) return false;
  const int32_t skill = VH_Fight->sideA[0].moveCode / 100;
  return skill >= kPathlessSkillFirst && skill <= kPathlessSkillLast;
}

// Draws the layers of `page` with their centres around (x, y). A layer
// whose picture lies off screen is not drawn and clears `visible`; with
// `keyed` the picture's colour key is switched on and the rectangle copied,
// otherwise it is added with saturation.
void DrawLayers(LBW_KFHandle& h, const EffectPage& page, int32_t x, int32_t y, bool keyed, bool& visible) {
  for (const EffectLayer& layer : page.Layers) {
    const int32_t slot = layer.Slot;
    const bool inPictures = slot >= 0 && static_cast<size_t>(slot) < h.Pictures.size();
    if (layer.BoundFlag != 0 && !inPictures) break;
    if (!inPictures) continue;  // no picture to draw; never read outside
    EffectPicture& picture = h.Pictures[static_cast<size_t>(slot)];
    if (picture.Request.Key == 0) continue;
    // Logical shifts, as the script's sizes are taken: a negative width
    // puts the layer far off screen.
    const uint32_t halfWidth = static_cast<uint32_t>(picture.Width) >> 1;
    const uint32_t halfHeight = (static_cast<uint32_t>(layer.Bottom) - static_cast<uint32_t>(layer.Top)) >> 1;
    const int32_t px = Wrap(static_cast<int64_t>(x) + layer.Dx - static_cast<int64_t>(halfWidth));
    const int32_t py = Wrap(static_cast<int64_t>(y) + layer.Dy - static_cast<int64_t>(halfHeight));
    if (!LBW_KFManager::IsOnScreen(px, py)) {
      visible = false;
      continue;
    }
    if (!CachePictures || !WorkPicture || !picture.Request.Archive) continue;
    Tqo_Mem8bit* decoded = CachePictures->Get(picture.Request);
    if (!decoded) continue;
    const TRect source{layer.Left, layer.Top, layer.Right, layer.Bottom};
    if (keyed) {
      decoded->SetColorKeyEnabled(kEffectKeyBit);
      WorkPicture->DrawRect(px, py, kEffectKeyBit, source, *decoded);
    } else {
      WorkPicture->DrawRectAdditive(px, py, kEffectKeyBit, source, *decoded);
    }
  }
}

// The additive drawing's sounds for the current frame.
void PlayAdditiveSounds(LBW_KFHandle& h, const EffectPage* page, bool visible) {
  const int32_t frame = h.CurrentFrame;
  if (!HasLayers(page) || page->Layers.front().Name.empty()) {
    if (!visible) return;
    if (frame == h.Sound1Frame) PlayScriptSound(h.Sound1);
    if (frame == h.Sound2Frame) PlayScriptSound(h.Sound2);
    return;
  }
  const std::string& first = page->Layers.front().Name;
  if (NameNumber(first) > kLightPictureNumbers) {
    // Light pictures sound once per cycle.
    if (h.CycleSoundDone == 0) {
      PlayScriptSound(h.Sound1);
      h.CycleSoundDone = 1;
    }
    return;
  }
  if (first == "990" || first == "991") {
    if (visible && ProgramRandom(8) == 0) PlayScriptSound(h.Sound1);
    return;
  }
  if (frame == 0) h.FrameSoundDone = 0;
  if (!visible || h.CycleSoundDone != 0) return;
  if (frame == h.Sound1Frame) {
    PlayScriptSound(h.Sound1);
    h.FrameSoundDone = 1;
  }
  if (frame == h.Sound2Frame) {
    PlayScriptSound(h.Sound2);
    h.FrameSoundDone = 1;
  }
  if (h.FrameSoundDone != 0) return;
  // A sound may start one frame early; a script without sounds has the
  // fallback sound.
  if (frame == h.Sound1Frame - 1 && !h.Sound1.empty()) {
    PlayScriptSound(h.Sound1);
    h.FrameSoundDone = 1;
  } else if (frame == h.Sound2Frame - 1 && !h.Sound2.empty()) {
    PlayScriptSound(h.Sound2);
    h.FrameSoundDone = 1;
  } else if (h.Sound1.empty() && h.Sound2.empty()) {
    PlaySoundEffect(kFallbackSound, true);
    h.FrameSoundDone = 1;
  }
}

// One straight step of 70 pixels from (x, y) toward (tx, ty); sets the
// distance and the step count.
void StraightStep(LBW_KFHandle& h, int32_t& x, int32_t& y, int32_t tx, int32_t ty) {
  const double dx = static_cast<double>(tx) - x;
  const double dy = static_cast<double>(ty) - y;
  float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  if (d == 0.0f) d = 1.0f;
  h.Distance = d;
  h.StepCount = Truncate(d) / kStepWhole;
  x = Truncate(x + kStepPixels * dx / d);
  y = Truncate(y + kStepPixels * dy / d);
}

bool IsStraight(uint8_t type) { return type == 1 || type == 2 || type == 9; }
bool IsFourWay(uint8_t type) { return type == 3 || type == 4 || type == 5 || type == 10; }
bool IsSpread(uint8_t type) { return type == 5 || type == 9 || type == 10; }
bool MirrorsReset(uint8_t type) { return (type >= 1 && type <= 5) || type == 9 || type == 10; }

// Builds the travelling path (relative to the origin) toward the relative
// target: its points, by the script type; `keyed` is the keyed player's
// variant for the spread types.
void BuildPath(LBW_KFHandle& h, int32_t tx, int32_t ty, bool keyed) {
  h.StartX = h.StartY = 0;
  h.PositionX = h.PositionY = 0;
  h.TargetX = tx;
  h.TargetY = ty;
  h.PathIndex = 0;
  h.StepPath(h.PositionX, h.PositionY, h.TargetX, h.TargetY);
  h.DistanceInt = Truncate(h.Distance);
  int64_t s = h.StepCount;
  int64_t size = 0, filled = 0;
  switch (h.ScriptType) {
    case 1:
      if (s == 0) s = 1;
      size = filled = s < 2 ? s + 1 : s + 2;
      break;
    case 2:
    case 3:
    case 4:
      filled = s >= 5 ? s + 4 : s;
      size = std::max<int64_t>(filled, 1);
      break;
    case 5:
    case 9:
    case 10:
      if (keyed) {
        filled = s;
        size = s + 1;
      } else {
        filled = BattleMoveIsPathless() ? 0 : s;
        size = std::max<int64_t>(s, 1);
      }
      break;
    default:
      break;  // the type draws no path
  }
  size = std::min(size, kMostPathPoints);
  filled = std::min(filled, size);
  h.PathX.assign(static_cast<size_t>(size), 0);
  h.PathY.assign(static_cast<size_t>(size), 0);
  for (int64_t i = 0; i < filled; ++i) {
    h.PathX[static_cast<size_t>(i)] = h.PositionX;
    h.PathY[static_cast<size_t>(i)] = h.PositionY;
    h.StepPath(h.PositionX, h.PositionY, h.TargetX, h.TargetY);
  }
  if (IsSpread(h.ScriptType)) h.AddSpreadPoints();
}

// Draws the frame at path point `point` (relative to the origin) with the
// player's drawing; a point past the path is not drawn (false).
template <typename Draw>
bool DrawPathPoint(LBW_KFHandle& h, int64_t point, Draw draw) {
  if (point < 0 || point >= static_cast<int64_t>(h.PathX.size())) return false;
  const size_t p = static_cast<size_t>(point);
  return draw(Wrap(static_cast<int64_t>(h.OriginX) + h.PathX[p]), Wrap(static_cast<int64_t>(h.OriginY) + h.PathY[p]));
}

// The travelling phase's drawing by script type; true when the effect
// finished. A type that walks the path in groups moves to the next group
// when a drawing ends a frame cycle, and its finish test is made then.
// `groupStride` is the spread types' stride of PathIndex (3 for the additive
// player, 6 for the keyed one) and `groupSize` their points per call (0: 4
// for a path of up to 4 points, else 6).
template <typename Draw>
bool DrawTravelling(LBW_KFHandle& h, int32_t sx, int32_t sy, int32_t dx, int32_t dy, int64_t groupStride,
                    int64_t groupSize, Draw draw) {
  const int64_t length = static_cast<int64_t>(h.PathX.size());
  bool finished = false;
  switch (h.ScriptType) {
    case 0:
    case 8:
      finished = draw(sx, sy);
      break;
    case 1:
      if (DrawPathPoint(h, h.PathIndex, draw)) {
        ++h.PathIndex;
        finished = h.PathIndex >= length - 1;
      }
      break;
    case 2:
    case 4:
      for (int64_t p = 0; p < length && !finished; ++p) finished = DrawPathPoint(h, p, draw);
      break;
    case 3:
      for (int64_t i = 0; i < 4 && !finished; ++i) {
        if (!DrawPathPoint(h, 4 * static_cast<int64_t>(h.PathIndex) + i, draw)) continue;
        ++h.PathIndex;
        finished = i + 4 * static_cast<int64_t>(h.PathIndex) >= length - 1;
      }
      break;
    case 5:
    case 9:
    case 10: {
      const int64_t points = groupSize > 0 ? groupSize : (length <= 4 ? 4 : 6);
      for (int64_t i = 0; i < points && !finished; ++i) {
        if (!DrawPathPoint(h, groupStride * h.PathIndex + i, draw)) continue;
        ++h.PathIndex;
        finished = i + 6 * static_cast<int64_t>(h.PathIndex) >= length - 1;
      }
      break;
    }
    case 6:
    case 11:
      finished = draw(dx, dy);
      break;
    default:
      break;  // types 7, 12 and above draw nothing and never finish
  }
  if (!finished) return false;
  h.PathFlag = 1;
  if (MirrorsReset(h.ScriptType)) h.MirrorPhase = 0;
  h.Idle = 1;
  return true;
}

// Whether the frame to draw still belongs to the opening: the frames up to
// the loop start at one point, unless the frame's first layer is the one
// that always shows.
bool InOpening(const LBW_KFHandle& h) {
  return h.LoopStart >= h.CurrentFrame && h.Idle == 1 && !FirstLayerAlwaysShown(PageAt(h, h.CurrentFrame));
}

}  // namespace effect_player

bool LBW_KFHandle::PlayAdditive(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
  using namespace effect_player;
  if (InOpening(*this)) {
    // The built light effects open at the target, every other at the source.
    const bool light = ScriptType == 98 || ScriptType == 99;
    const int32_t x = light ? dx : sx, y = light ? dy : sy;
    return DrawFrameAdditive(x, y, x, y);
  }
  Idle = 0;
  OriginX = sx;
  OriginY = sy;
  if (PathFlag == 1 && ScriptType != 0 && ScriptType != 6)
    BuildPath(*this, Wrap(static_cast<int64_t>(dx) - sx), Wrap(static_cast<int64_t>(dy) - sy), false);
  PathFlag = 0;
  return DrawTravelling(*this, sx, sy, dx, dy, 3, 0,
                        [this](int32_t x, int32_t y) { return DrawFrameAdditive(x, y, TargetX, TargetY); });
}

bool LBW_KFHandle::PlayKeyed(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
  using namespace effect_player;
  if (InOpening(*this)) {
    DrawFrameKeyed(sx, sy);
    return false;
  }
  Idle = 0;
  OriginX = sx;
  OriginY = sy;
  if (PathFlag == 1 && ScriptType != 0 && ScriptType != 6 && ScriptType != 8)
    BuildPath(*this, Wrap(static_cast<int64_t>(dx) - sx), Wrap(static_cast<int64_t>(dy) - sy), true);
  PathFlag = 0;
  return DrawTravelling(*this, sx, sy, dx, dy, 6, 6, [this](int32_t x, int32_t y) { return DrawFrameKeyed(x, y); });
}

void LBW_KFHandle::StepPath(int32_t& x, int32_t& y, int32_t tx, int32_t ty) {
  using namespace effect_player;
  if (IsStraight(ScriptType)) {
    StraightStep(*this, x, y, tx, ty);
    return;
  }
  if (!IsFourWay(ScriptType)) return;
  // Four calls give the four mirror images of one point moving outward:
  // phase 0 takes the point back from its last mirror image and steps it.
  const uint8_t phase = MirrorPhase % 4;
  switch (phase) {
    case 0: {
      x = Negate(x);
      const int32_t stepX = x > tx ? Negate(tx) : tx;
      const int32_t stepY = y < ty ? Negate(ty) : ty;
      StraightStep(*this, x, y, stepX, stepY);
      const int64_t steps = static_cast<int64_t>(Truncate(Distance)) / kStepWhole * 4;
      StepCount = steps == 0 ? 4 : static_cast<int32_t>(steps);
      break;
    }
    case 1:
    case 3:
      y = Negate(y);
      break;
    default:
      x = Negate(x);
      break;
  }
  MirrorPhase = static_cast<uint8_t>((phase + 1) % 4);
}

void LBW_KFHandle::AddSpreadPoints() {
  using namespace effect_player;
  const size_t n = PathX.size();
  UpperX.clear();
  UpperY.clear();
  LowerX.clear();
  LowerY.clear();
  // The spacing divides by half the path's length: a path of fewer than two
  // points gets no spread points.
  if (n < 2) return;
  const size_t groups = n / 4;
  const int64_t w = (static_cast<int64_t>(DistanceInt) + 150) / static_cast<int64_t>(n / 2);
  for (size_t j = 0; j < groups; ++j) {
    const int64_t offset = w + w * static_cast<int64_t>(j);
    UpperX.push_back(StartX);
    UpperY.push_back(Wrap(StartY - offset));
    LowerX.push_back(StartX);
    LowerY.push_back(Wrap(StartY + offset));
  }
  // Four step points, the upper and the lower spread point, the next four
  // step points, ...; the remaining step points end the path.
  std::vector<int32_t> xs, ys;
  xs.reserve(n + 2 * groups);
  ys.reserve(n + 2 * groups);
  size_t j = 0;
  for (size_t i = 0; i < n; ++i) {
    xs.push_back(PathX[i]);
    ys.push_back(PathY[i]);
    if ((i + 1) % 4 == 0 && j < groups) {
      xs.push_back(UpperX[j]);
      ys.push_back(UpperY[j]);
      xs.push_back(LowerX[j]);
      ys.push_back(LowerY[j]);
      ++j;
    }
  }
  PathX = std::move(xs);
  PathY = std::move(ys);
}

bool LBW_KFHandle::DrawFrameAdditive(int32_t x, int32_t y, int32_t toX, int32_t toY) {
  using namespace effect_player;
  // A running cooperative light stands at the drawing's second point.
  if (ROV_CooperateLight && ROV_CooperateLight->Active) {
    ROV_CooperateLight->X = toX;
    ROV_CooperateLight->Y = toY;
  }
  const EffectPage* page = PageAt(*this, CurrentFrame);
  bool visible = true;
  if (page && (EffectsOptionOn() || !HasLayers(page) || FirstLayerAlwaysShown(page)))
    DrawLayers(*this, *page, x, y, false, visible);
  PlayAdditiveSounds(*this, page, visible);
  return AdvanceFrame();
}

bool LBW_KFHandle::DrawFrameKeyed(int32_t x, int32_t y) {
  using namespace effect_player;
  if (const EffectPage* page = PageAt(*this, CurrentFrame)) {
    bool visible = true;  // the keyed drawing's sounds do not ask
    DrawLayers(*this, *page, x, y, true, visible);
  }
  if (CurrentFrame == Sound1Frame) PlayScriptSound(Sound1);
  if (CurrentFrame == Sound2Frame) PlayScriptSound(Sound2);
  return AdvanceFrame();
}

bool LBW_KFHandle::AdvanceFrame() {
  using namespace effect_player;
  FrameTimer.Mark();
  // The opening waits f x 30 div 10 ms a frame, not at all for an effect of
  // 25 frames or more (TotalFrames, which the built light effects count);
  // the travelling phase the script's frame time's distance from 20 ms,
  // scaled by f / 10.
  const int64_t f = SpeedFactor();
  int64_t delay = 0;
  if (Idle == 1) delay = TotalFrames >= 25 ? 0 : f * 30 / 10;
  else delay = std::abs(static_cast<int64_t>(FrameDelay) - 20) * f / 10;
  delay = std::clamp<int64_t>(delay, 0, std::numeric_limits<uint32_t>::max());
  if (FrameTimer.Expired(static_cast<uint32_t>(delay))) ++CurrentFrame;
  // The last frame is never shown: reaching it ends the cycle, which goes
  // on after the loop start.
  bool cycleEnded = false;
  if (CurrentFrame >= LastFrame) {
    CycleSoundDone = 0;
    cycleEnded = true;
    CurrentFrame = LoopStart + 1;
  }
  CurrentFrame = std::min(CurrentFrame, static_cast<int32_t>(kHighestFrame));
  return cycleEnded;
}

void LBW_KFHandle::Rewind() {
  CurrentFrame = 0;
  PositionX = PositionY = 0;
  StartX = StartY = 0;
  PathIndex = 0;
  PathFlag = 1;
  Distance = 0;
  DistanceInt = 0;
  StepCount = 0;
  MirrorPhase = 0;
}

bool LBW_KFManager::IsOnScreen(int32_t x, int32_t y) { return x >= -200 && x <= 800 && y >= -200 && y <= 600; }

bool LBW_KFManager::PlayEffectFrame(int32_t sourceX, int32_t sourceY, int32_t handle, int32_t destX, int32_t destY) {
  if (FramePlayer) return FramePlayer(sourceX, sourceY, handle, destX, destY);
  LBW_KFHandle* h = Handle(handle);
  // No effect to play: it ends at once, so the callers move on.
  if (!h) return true;
  const bool finished = h->PlayAdditive(sourceX, sourceY, destX, destY);
  if (finished) h->Rewind();
  return finished;
}

bool LBW_KFManager::PlayEffectFrameKeyed(int32_t sourceX, int32_t sourceY, uint8_t /*flag*/, int32_t handle,
                                         int32_t destX, int32_t destY) {
  LBW_KFHandle* h = Handle(handle);
  if (!h) return true;
  const bool finished = h->PlayKeyed(sourceX, sourceY, destX, destY);
  if (finished) h->Rewind();
  return finished;
}

void LBW_KFManager::RewindEffect(int32_t handle) {
  LBW_KFHandle* h = Handle(handle);
  if (!h) return;
  // Cut off in the middle of a play: the next play opens again as well.
  h->Rewind();
  h->Idle = 1;
}
