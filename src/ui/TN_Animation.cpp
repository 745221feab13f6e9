#include "ui/TN_Animation.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"

namespace {
uint32_t AnimationNow() { return static_cast<uint32_t>(GameTickMs()); }
}  // namespace

void TN_Animation::SetPicture(uint8_t drawFlag, int32_t frameCount, uint32_t frameMs,
                              const std::vector<int32_t>& pictureIds) {
  DrawFlag = drawFlag;
  FrameMs = frameMs;
  Pictures = pictureIds;
  FrameOrder.clear();
  for (int32_t i = 0; i < frameCount && i <= UINT16_MAX; ++i) FrameOrder.push_back(static_cast<uint16_t>(i));
  OrderPos = 0;
}

void TN_Animation::SetFrameOrder(const std::vector<uint16_t>& order) {
  FrameOrder = order;
  if (OrderPos >= FrameOrder.size()) OrderPos = 0;
}

void TN_Animation::StartFrames() {
  FramesRunning = true;
  LastFrameTime = AnimationNow();
}

void TN_Animation::RestartFrames() {
  OrderPos = Direction == 1 && !FrameOrder.empty() ? FrameOrder.size() - 1 : 0;
  StartFrames();
}

uint16_t TN_Animation::CurrentFrame() const { return OrderPos < FrameOrder.size() ? FrameOrder[OrderPos] : 0; }

void TN_Animation::StepFrame() {
  if (FrameOrder.empty()) return;
  const bool atEnd = Direction == 1 ? OrderPos == 0 : OrderPos + 1 >= FrameOrder.size();
  if (!atEnd) {
    OrderPos = Direction == 1 ? OrderPos - 1 : OrderPos + 1;
    return;
  }
  if (Loop) {
    OrderPos = Direction == 1 ? FrameOrder.size() - 1 : 0;
    if (const auto onCycle = OnCycle) onCycle(Tag);
  } else {
    FramesRunning = false;
    if (const auto onFinish = OnFinish) onFinish(Tag);
  }
}

void TN_Animation::SetX(int32_t x) {
  X = x;
  posX_ = x;
}

void TN_Animation::SetY(int32_t y) {
  Y = y;
  posY_ = y;
}

void TN_Animation::SetPath(const std::vector<TPoint>& points) {
  Path = points;
  PathIndex = 0;
}

void TN_Animation::StartMoving() {
  posX_ = X;
  posY_ = Y;
  Moving = PathIndex < Path.size();
  lastMoveTime_ = AnimationNow();
}

void TN_Animation::StepMove() {
  const uint32_t now = AnimationNow();
  double budget = static_cast<double>(Speed) * (now - lastMoveTime_) / 1000.0;
  lastMoveTime_ = now;
  while (Moving && budget > 0) {
    if (PathIndex >= Path.size()) {
      Moving = false;
      break;
    }
    const TPoint target = Path[PathIndex];
    const double dx = target.X - posX_, dy = target.Y - posY_;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (budget < distance) {
      posX_ += dx * budget / distance;
      posY_ += dy * budget / distance;
      break;
    }
    budget -= distance;
    posX_ = target.X;
    posY_ = target.Y;
    X = target.X;
    Y = target.Y;
    const int32_t reached = static_cast<int32_t>(PathIndex++);
    if (PathIndex >= Path.size()) Moving = false;
    if (const auto onPoint = OnPoint) onPoint(Tag, reached);
  }
  X = static_cast<int32_t>(std::lround(posX_));
  Y = static_cast<int32_t>(std::lround(posY_));
}

void TN_Animation::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  SetX(left);
  SetY(top);
}

void TN_Animation::Update() {
  if (FramesRunning && AnimationNow() - LastFrameTime >= FrameMs) {
    LastFrameTime = AnimationNow();
    StepFrame();
  }
  if (Moving) StepMove();
}

void TN_Animation::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Update();
  Draw(ctx);
}

void TN_Animation::Draw(const TPaintContext& ctx) {
  if (!CachePicDB || Pictures.empty() || Width <= 0 || Height <= 0) return;
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{};
  const int64_t left = static_cast<int64_t>(Width) * CurrentFrame();
  if (left + Width > INT32_MAX) return;
  const TRect source{static_cast<int32_t>(left), 0, static_cast<int32_t>(left + Width), Height};
  CachePicDB->DrawPictureRect(Pictures[0], ctx.Target, origin.X + X, origin.Y + Y, source, DrawFlag);
}
