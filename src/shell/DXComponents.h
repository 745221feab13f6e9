#pragma once
// The main form's drawing and timer components over the platform's window.
//
// The drawing component is "initialised" while its surface exists: the
// surface-bound objects of the main form live exactly that long (its
// OnInitializeSurface creates them, OnFinalizeSurface frees them). The
// window itself is the form's and stays open across a finalisation, so a
// lost focus frees the surfaces without closing anything.
//
// The timer delivers OnTimer on the main thread from the application's
// loop, once per interval at most; it also runs while the application is
// inactive.
#include <cstdint>
#include <functional>
#include <string>

// The drawing component's options (the ones the form designs and start-up
// changes).
enum TDXDrawOption : uint32_t {
  doFullScreen = 1u << 0,
  doAllowReboot = 1u << 1,
  doWaitVBlank = 1u << 2,
  doCenter = 1u << 3,
  doRetainedMode = 1u << 4,
  doHardware = 1u << 5,
  doSelectDriver = 1u << 6,
};

class TDXDraw {
 public:
  using TNotifyEvent = std::function<void()>;

  // Creates the surface: finalises first when initialised, opens the
  // window (caption `Caption`, full screen with doFullScreen) when it is not
  // open, then runs OnInitialize and OnInitializeSurface. Nothing is run and
  // the result is false while the window cannot be drawn on (minimised or
  // hidden); `WindowFailed` tells that the window could not be opened at all.
  bool Initialize();
  // Runs OnFinalizeSurface and OnFinalize when initialised.
  void Finalize();
  bool Initialized() const { return initialized_; }
  // Initialised and the window can be drawn on.
  bool CanDraw() const;
  // Shows the back buffer.
  void Flip();

  uint32_t Options = doFullScreen | doAllowReboot | doWaitVBlank | doCenter | doRetainedMode | doHardware |
                     doSelectDriver;
  std::string Caption;
  bool WindowFailed = false;
  TNotifyEvent OnInitialize;
  TNotifyEvent OnInitializeSurface;
  TNotifyEvent OnFinalize;
  TNotifyEvent OnFinalizeSurface;

 private:
  bool initialized_ = false;
};

class TDXTimer {
 public:
  // The argument is the count of whole intervals missed before this tick.
  using TTimerEvent = std::function<void(int lagCount)>;

  // Enabling starts the first interval now.
  void SetEnabled(bool on, int64_t nowMs);
  bool Enabled() const { return enabled_; }
  // Runs OnTimer when an interval has passed since the last tick; a late
  // tick does not try to catch up. True when it ran.
  bool Step(int64_t nowMs);
  // Milliseconds until the next tick is due (the interval while disabled).
  int64_t MsUntilDue(int64_t nowMs) const;
  // Ticks run in the last whole second of ticking.
  int FrameRate() const { return frameRate_; }
  // Ticks run since the timer was created.
  int64_t TickCount() const { return tickCount_; }

  int Interval = 20;
  TTimerEvent OnTimer;

 private:
  bool enabled_ = false;
  int64_t due_ = 0;
  int64_t tickCount_ = 0;
  int64_t secondStart_ = 0;
  int ticksThisSecond_ = 0;
  int frameRate_ = 0;
};
