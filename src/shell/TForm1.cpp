#include "shell/TForm1.h"

#include <utility>

#include "core/Lifetime.h"
#include "core/Timers.h"
#include "platform/Clock.h"
#include "session/TProgramSettings.h"

TForm1* Form1 = nullptr;

uint8_t SilentDisplaySwitch = 0;
uint8_t DisplayModeChanged = 0;
uint8_t WatchDisplayChanges = 1;
platform::DisplayMode SavedDisplayMode;

namespace {
TCreationObserver creationObserver;
}  // namespace

TForm1::TForm1() {
  // The program's settings are the form's: made with it and freed with it.
  CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
  MainFormHooks.Close.Set([this] { Close(); });
  DXDraw1.Caption = Caption;
  DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1.OnInitializeSurface = [this] { DXDraw1InitializeSurface(); };
  DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
  DXDraw1.OnFinalizeSurface = [this] { DXDraw1FinalizeSurface(); };
  DXTimer1.OnTimer = [this](int lagCount) { DXTimer1Timer(lagCount); };
}

TForm1::~TForm1() {
  delete GmTimer;
  // The window is the form's.
  if (platform::HostReady() && platform::host().WindowOpen()) platform::host().CloseWindow();
  MainFormHooks.Close.Clear();
  FreeGlobal(&ProgramSettings);
}

void CreateForm1() { CreateGlobal(ProgramLifetime(), Form1, "Form1"); }

void SetCreationObserver(TCreationObserver observer) { creationObserver = std::move(observer); }

void NoteCreated(const char* name) {
  if (creationObserver) creationObserver(name);
}

void ResetProgramValues() {
  FullScreen = 0;
  SilentDisplaySwitch = 0;
  DisplayModeChanged = 0;
  WatchDisplayChanges = 1;
  Rgb555Display = 0;
  SavedDisplayMode = platform::DisplayMode();
  ProgramStartTime = 0;
  ProgramStartTick = 0;
}
