#include "shell/TForm1.h"

#include "platform/Clock.h"
#include "shell/Timers.h"

TForm1* Form1 = nullptr;

uint8_t FullScreen = 0;
uint8_t SilentDisplaySwitch = 0;
uint8_t DisplayModeChanged = 0;
uint8_t WatchDisplayChanges = 1;
uint8_t Rgb555Display = 0;

TForm1::TForm1() = default;

TForm1::~TForm1() { delete GmTimer; }

void CreateForm1() {
  DestroyForm1();
  Form1 = new TForm1();
}

void DestroyForm1() {
  delete Form1;
  Form1 = nullptr;
}


void ResetProgramValues() {
  FullScreen = 0;
  SilentDisplaySwitch = 0;
  DisplayModeChanged = 0;
  WatchDisplayChanges = 1;
  Rgb555Display = 0;
  ProgramStartTime = 0;
  ProgramStartTick = 0;
}
