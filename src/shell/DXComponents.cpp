#include "shell/DXComponents.h"

#include "platform/Host.h"

bool TDXDraw::Initialize() {
  Finalize();
  platform::Host& host = platform::host();
  bool fullScreen = (Options & doFullScreen) != 0;
  WindowFailed = false;
  if (!host.WindowOpen()) {
    if (!host.OpenWindow(Caption, fullScreen)) {
      WindowFailed = true;
      return false;
    }
  } else if (host.FullScreen() != fullScreen) {
    host.SetFullScreen(fullScreen);
  }
  if (!host.CanDraw()) return false;
  initialized_ = true;
  if (OnInitialize) OnInitialize();
  if (OnInitializeSurface) OnInitializeSurface();
  return true;
}

void TDXDraw::Finalize() {
  if (!initialized_) return;
  if (OnFinalizeSurface) OnFinalizeSurface();
  if (OnFinalize) OnFinalize();
  initialized_ = false;
}

bool TDXDraw::CanDraw() const { return initialized_ && platform::host().CanDraw(); }

void TDXDraw::Flip() {
  if (CanDraw()) platform::host().Flip();
}

void TDXTimer::SetEnabled(bool on, int64_t nowMs) {
  if (on && !enabled_) {
    due_ = nowMs + Interval;
    secondStart_ = nowMs;
    ticksThisSecond_ = 0;
  }
  enabled_ = on;
}

bool TDXTimer::Step(int64_t nowMs) {
  if (!enabled_ || nowMs < due_) return false;
  int lag = static_cast<int>((nowMs - due_) / Interval);
  due_ = nowMs - (nowMs - due_) % Interval + Interval;
  ++tickCount_;
  ++ticksThisSecond_;
  if (nowMs - secondStart_ >= 1000) {
    frameRate_ = ticksThisSecond_;
    ticksThisSecond_ = 0;
    secondStart_ = nowMs;
  }
  if (OnTimer) OnTimer(lag);
  return true;
}

int64_t TDXTimer::MsUntilDue(int64_t nowMs) const {
  if (!enabled_) return Interval;
  return due_ > nowMs ? due_ - nowMs : 0;
}
