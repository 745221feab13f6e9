#pragma once
// The main form: the program's state between start-up and shut-down, and the
// values the whole program reads from it.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "platform/Host.h"
#include "shell/DXComponents.h"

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
  // Sets the values the form has at creation, makes the program's settings
  // (ProgramSettings), sets the main form's hooks and binds the drawing and
  // timer components' events to the form's handlers; everything else is
  // cleared.
  TForm1();
  // Clears the main form's hooks and frees the program's settings.
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- Start-up (Form1_Startup.cpp) ----------------------------------------
  // The start-up sequence: environment checks, the settings files, the
  // display, the start-up tables and objects, then the drawing component,
  // whose initialisation creates the machine-sized objects, the dialogs and
  // the stage controller. A failed check shows its message, sets
  // StartupStopped and returns the stop with its exit code.
  StartupStep FormCreate(std::vector<std::string> args);
  // The drawing component was initialised: the timer runs from now on; the
  // first time also the options object, the memory class and the objects it
  // sizes.
  void DXDraw1Initialize();
  // The surfaces exist (again): the surface-bound objects are created; the
  // first time also the standard dialogs and the stage controller; then what
  // the current stage keeps on surfaces is restored.
  void DXDraw1InitializeSurface();
  // The surfaces go away: the surface lifetime ends, freeing the
  // surface-bound objects.
  void DXDraw1FinalizeSurface();
  void DXDraw1Finalize() {}

  // --- Main loop (Form1_Tick.cpp) --------------------------------------------
  // One 20 ms tick: game clock, keep-alive, server clock, transfer
  // reconnect, GM repeat, the stage's tick, the surface check, the frame,
  // and the pacing of a battle the own client commands.
  void DXTimer1Timer(int lagCount);
  // The game master's counters drawn over the frame.
  void DrawGmOverlay();
  // The overlay's coordinate line of the sea area the own ship is in: the
  // area's point in the coordinates the player is shown.
  static std::string SeaAreaCoordinates();
  // The tick's start time (game clock of its first step).
  uint32_t TickStartTime = 0;

  // --- Input and window messages (Form1_Events.cpp) -------------------------
  // The form's window procedure: every platform event but the focus changes
  // and the close button (those are the application's).
  void WndProc(const platform::InputEvent& e);
  // Each calls the stage controller's matching method pointer when it is
  // assigned; the keys by reference, so the window manager may change them.
  void FormKeyDown(uint16_t& key, uint8_t shift);
  void FormKeyUp(uint16_t& key, uint8_t shift);
  void DXDraw1MouseDown(uint8_t button, uint8_t shift, int x, int y);
  void DXDraw1MouseUp(uint8_t button, uint8_t shift, int x, int y);
  void DXDraw1MouseMove(uint8_t shift, int x, int y);
  void DXDraw1DblClick();
  void WMChar(const std::string& character);
  // A character typed with Alt held: consumed, so nothing else sees it.
  void WMSysChar() {}
  void WMInputLangChange(uint32_t layout) { UpdateImeName(layout); }
  // The desktop changed its display mode (DisplayChangeNeedsQuestion).
  void WMDisplayChange(int bitsPerPixel);
  // The application gained or lost the focus.
  void OnAppActivate();
  void OnAppDeactivate();
  // An exception escaped an event handler: logged, and the program goes on.
  void OnAppException(const std::exception* e);

  // --- Shut-down (Form1_Shutdown.cpp) ------------------------------------------
  // "Other.dat", the display, then (unless a start-up check stopped the
  // program) the settings, the per-character options, the logout, the stage
  // controller and the drawing component.
  void FormDestroy();

  TDXDraw DXDraw1;
  TDXTimer DXTimer1;
  std::string Caption = "QVOnline";
  uint8_t OsVersionCode = 0;  // GetOSVersionCode at start-up

  // Reads the launcher's switches into LauncherValues (CommandLine.h).
  // Without the launcher's token and both server switches: the message, and
  // a stop with exit code 0; a "-gwsport" value that is not a decimal number:
  // a message naming it, and a stop with exit code 1.
  // Reads the launcher values from `args`, then wipes `args`' passwords.
  StartupStep ParseCommandLine(std::vector<std::string>& args);

  // ProgramSettings->ImeName := the first four bytes of the input method's
  // description, or "英数" when there is none. `layout` 0 is the current
  // keyboard layout; the platform knows only that one.
  void UpdateImeName(uint32_t layout);

  // The start-up tables, in their order: the item table and its id index,
  // the NPC table and its id index, the effect table and the daily-login
  // table. A table the program cannot run without stops it with exit code 1.
  StartupStep LoadStartupTables();

  uint8_t AgreementShowing = 0;  // the user-agreement window is up
  uint8_t FirstSurface = 0;      // the first surface is still to be set up
  uint8_t AppActive = 0;         // the application has the focus; drawing only then
  uint8_t StartupStopped = 0;    // a start-up check ends the program: shut-down saves nothing
  // A start-up check ends the program: StartupStopped is set and the stop
  // carries the exit code.
  StartupStep StopStartup(int exitCode) {
    StartupStopped = 1;
    return StartupStep::Stop(exitCode);
  }
  uint8_t ReconnectDone = 0;     // the transfer reconnect has been started
  ROVTime* GmTimer = nullptr;    // drives the GM repeat command
  // The edition flags, feature switches, game master's switches and the
  // input method's name are ProgramSettings' (session/TProgramSettings.h),
  // made and freed with the form.
  uint8_t LoggingOut = 0;         // shut-down is closing the connection
  // kNoTransferPending, 0 during shut-down, else the key of a server transfer.
  int32_t TransferKey = kNoTransferPending;
  // The session ends: the main loop stops after the current tick. The
  // windows reach it through MainFormHooks.Close.
  void Close() { CloseRequested = 1; }
  uint8_t CloseRequested = 0;

  static constexpr int32_t kNoTransferPending = 384679;
};

// The main form, an object of the program lifetime; created by the program
// (and by tests).
extern TForm1* Form1;
void CreateForm1();

// Start-up and the surface events name every object they create, in order,
// to this observer when one is set (tests record the order).
using TCreationObserver = std::function<void(const char* name)>;
void SetCreationObserver(TCreationObserver observer);
void NoteCreated(const char* name);

// Program-wide display values (ResetProgramValues gives them their values
// at program start). FullScreen, byte 0 of "Other.dat", which the options
// window reads too, and Rgb555Display, which the colour chooser reads, are
// in session/TProgramSettings.h.
extern uint8_t SilentDisplaySwitch;  // byte 1 of "Other.dat": 1 = change the colour depth without asking
extern uint8_t DisplayModeChanged;   // start-up changed the display's colour depth
extern uint8_t WatchDisplayChanges;  // 1 until shut-down restores the display
extern platform::DisplayMode SavedDisplayMode;  // the desktop's mode before start-up

// ProgramStartTime, ProgramStartTick and SetProgramStartTime live with the
// game clock.

// The program-wide values above as the program starts with them.
void ResetProgramValues();
