#pragma once
// The main form: the program's state between start-up and shut-down, and the
// values the whole program reads from it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/GameTickMs.h"

class ROVTime;

// How a start-up step ended: the program goes on, or it stops with an exit
// code (the step has shown its message and set StartupStopped).
struct StartupStep {
  bool stop = false;
  int exitCode = 0;
  static StartupStep GoOn() { return {}; }
  static StartupStep Stop(int exitCode) { return {true, exitCode}; }
};

class TForm1 {
 public:
  // Sets the values the form has at creation; everything else is cleared.
  TForm1();
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Reads the launcher's switches into LauncherValues (CommandLine.h).
  // Without the launcher's token and both server switches: the message, and
  // a stop with exit code 0; a "-gwsport" value that is not a decimal number:
  // a message naming it, and a stop with exit code 1.
  StartupStep ParseCommandLine(const std::vector<std::string>& args);

  // ImeName := the first four bytes of the input method's description, or
  // "英数" when there is none. `layout` 0 is the current keyboard layout; the
  // platform knows only that one.
  void UpdateImeName(uint32_t layout);

  // The start-up tables, in their order: the item table and its id index,
  // the NPC table and its id index, the effect table and the daily-login
  // table. A table the program cannot run without stops it with exit code 1.
  StartupStep LoadStartupTables();

  uint8_t AgreementShowing = 0;  // the user-agreement window is up
  uint8_t FirstSurface = 0;      // the first surface is still to be set up
  uint8_t AppActive = 0;         // the application has the focus; drawing only then
  uint8_t StartupStopped = 0;    // a start-up check ends the program: shut-down saves nothing
  uint8_t ReconnectDone = 0;     // the transfer reconnect has been started
  ROVTime* GmTimer = nullptr;    // drives the GM repeat command
  // Set by the login result from the server's edition byte.
  uint8_t EditionFlag = 0, EditionFlag2 = 0, EditionFlag3 = 0, EditionFlag4 = 0;
  // Fixed feature switches read by other windows.
  uint8_t FeatureSwitch1 = 1, FeatureSwitch2 = 1, FeatureSwitch3 = 0, FeatureSwitch4 = 0;
  uint8_t GmRepeatOn = 0;         // the GM repeat command runs
  uint8_t BattleDebugSwitch = 0;  // toggled by F9 for the GM players
  std::string ImeName;            // shown beside the chat editor
  uint8_t LoggingOut = 0;         // shut-down is closing the connection
  // kNoTransferPending, 0 during shut-down, else the key of a server transfer.
  int32_t TransferKey = kNoTransferPending;
  // The session ends: the main loop stops after the current tick.
  void Close() { CloseRequested = 1; }
  uint8_t CloseRequested = 0;

  static constexpr int32_t kNoTransferPending = 384679;
};

// The main form; created and destroyed by the program (and by tests).
extern TForm1* Form1;
void CreateForm1();
void DestroyForm1();

// Program-wide display values (ResetProgramValues gives them their values
// at program start).
extern uint8_t FullScreen;           // byte 0 of "Other.dat"
extern uint8_t SilentDisplaySwitch;  // byte 1 of "Other.dat": 1 = change the colour depth without asking
extern uint8_t DisplayModeChanged;   // start-up changed the display's colour depth
extern uint8_t WatchDisplayChanges;  // 1 until shut-down restores the display
extern uint8_t Rgb555Display;        // the display's 16-bit format is 5-5-5

// ProgramStartTime, ProgramStartTick and SetProgramStartTime live with the
// game clock.

// The program-wide values above as the program starts with them.
void ResetProgramValues();
