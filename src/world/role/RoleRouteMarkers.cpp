// The horse race's pictures on map 6457: the marker of the next point of
// the own route, and the riderless starting horses at the start line.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "world/events/RouteTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kMarkerKeyBits = 1;
constexpr uint32_t kMarkerFrameMs = 100;
// The end marker is a strip of 2 frames, the checkpoint markers of 4.
constexpr int32_t kEndFrameWidth = 162, kEndFrameHeight = 95, kEndFrames = 2;
constexpr int32_t kPointFrameWidth = 102, kPointFrameHeight = 68, kPointFrames = 4;
constexpr int32_t kViewWidth = 800, kViewHeight = 540;

// A racer id above this is a horse without a rider: the figure number is
// what lies above it.
constexpr int32_t kRiderlessBase = 100000000;
constexpr int32_t kFigureX = 7104;
constexpr int32_t kFigureTop = 2208, kFigureSpacing = 48;
constexpr int32_t kStillDirection = 5, kRightDirection = 6, kLeftDirection = 2;
constexpr int32_t kStillAction = 2, kMovingAction = 1;
constexpr uint8_t kSpreadStep = 20, kSpreadEnd = 230;

}  // namespace

void Tqo_Role::LoadRouteMarkers() {
  for (size_t n = 0; n < AspectPictures.size(); ++n) {
    if (AspectPictures[n]) continue;
    Tqo_MrgFile archive("pic\\Aspect.mrg");
    auto picture = Tqo_Mem8bit::FromMrg(archive, "Aspect_" + std::to_string(n));
    if (!picture) picture = std::make_unique<Tqo_Mem8bit>();
    picture->SetColorKeyEnabled(kMarkerKeyBits);
    AspectPictures[n] = std::move(picture);
  }
  AspectFrame = 0;
  AspectFrame2 = 0;
  RoutePoint = 1;
  AspectTime = GameClockMs();
}

void Tqo_Role::DrawRouteMarker(int32_t viewLeft, int32_t viewTop) {
  const uint32_t now = GameClockMs();
  if (now - AspectTime > kMarkerFrameMs) {
    AspectFrame = static_cast<uint8_t>((AspectFrame + 1) % kPointFrames);
    AspectFrame2 = static_cast<uint8_t>((AspectFrame2 + 1) % kEndFrames);
    AspectTime = now;
  }
  const TRoutePoint* point = RoutePointAt(RouteRegion, RoutePoint);
  if (!point || point->Kind >= AspectPictures.size()) return;
  if (point->X < viewLeft || point->X > viewLeft + kViewWidth || point->Y < viewTop || point->Y > viewTop + kViewHeight)
    return;
  const Tqo_Mem8bit* picture = AspectPictures[point->Kind].get();
  if (!picture || picture->Empty()) return;
  const bool end = point->Kind == 0;
  const int32_t w = end ? kEndFrameWidth : kPointFrameWidth;
  const int32_t h = end ? kEndFrameHeight : kPointFrameHeight;
  const int32_t left = w * (end ? AspectFrame2 : AspectFrame);
  DrawSink().SheetKeyed(*picture, point->X - viewLeft, point->Y - viewTop, TRect{left, 0, left + w, h});
}

void Tqo_Role::DrawRouteFigures(int32_t viewLeft, int32_t viewTop) {
  if (RoutePoint > 1) return;
  const bool still = Map6457FlagA == 1 && !Map6457FlagB;
  const bool spreading = Map6457FlagB && RouteFigureOffset <= kSpreadEnd;
  if (!still && !spreading) return;
  TSpriteStyle style;
  style.HitTest = false;
  for (int32_t i = 1; i <= 7; ++i) {
    const int32_t racer = RouteFigures[static_cast<size_t>(i)].RacerId;
    if (racer <= kRiderlessBase) continue;
    int32_t x = kFigureX - viewLeft;
    const int32_t y = kFigureTop + kFigureSpacing * (i - 1) - viewTop;
    int32_t direction = kStillDirection;
    if (!still) {
      const bool right = i % 2 == 1;
      x += right ? RouteFigureOffset : -RouteFigureOffset;
      direction = right ? kRightDirection : kLeftDirection;
    }
    DrawSink().Figure(TFigureRoutine::MappedFigure, x, y, racer - kRiderlessBase, still ? kStillAction : kMovingAction,
                      direction, 0, style, nullptr);
  }
  if (!still) RouteFigureOffset = static_cast<uint8_t>(RouteFigureOffset + kSpreadStep);
}
