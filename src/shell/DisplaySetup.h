#pragma once
// The display decisions of start-up and of a later change of the desktop's
// display mode, as pure functions of the facts they depend on. The game
// needs a 16-bit desktop on Windows 8 and 8.1 in full screen and in a
// window; elsewhere the drawing component takes the mode itself.
#include <cstdint>

// How start-up treats the display (the "Other.dat" flags, the version code
// and the desktop's colour depth).
struct TDisplaySetupPlan {
  // The desktop is switched to 16 bits per pixel.
  bool switchTo16Bits = false;
  // Before the switch an OK/Cancel question is asked; any answer but OK
  // ends the program. `localizedQuestion`: its texts go through the
  // system code page (the windowed case); else they are shown as they are.
  bool ask = false;
  bool localizedQuestion = false;
  // The drawing component takes the full screen (doFullScreen).
  bool fullScreen = false;
  // Windows 8 and 8.1 in full screen: doAllowReboot, and a pause after the
  // switch before the window takes the screen.
  bool allowReboot = false;
  int waitMs = 0;
  // Windowed: a sizeable border around an 800 x 600 client area; else no
  // border.
  bool sizeableBorder = false;
};
TDisplaySetupPlan PlanDisplaySetup(uint8_t fullScreen, uint8_t silentSwitch, uint8_t osVersionCode,
                                   int desktopBitsPerPixel);

// The question of start-up before the switch to 16 bits, and its caption.
extern const char* const kDisplaySwitchQuestion;
extern const char* const kDisplaySwitchCaption;

// When the drawing component starts: Windows 8 and 8.1 wait a second first,
// and in full screen leave it to the first activation of the application.
struct TDrawingStartPlan {
  int waitMs = 0;
  bool initializeNow = true;
};
TDrawingStartPlan PlanDrawingStart(uint8_t osVersionCode, uint8_t fullScreen);

// A change of the desktop's mode needs the question of the running game only
// when the new depth is not 16 bits, the game runs in a window, the stage is
// the game itself and the program still watches the display (shut-down
// stops watching before it restores the mode).
bool DisplayChangeNeedsQuestion(int newBitsPerPixel, bool fullScreen, uint8_t stage, uint8_t watchDisplayChanges);

// The question about a display change in the game (Yes restores 16 bits,
// No ends the program), and its caption; both localised when shown.
extern const char* const kDisplayChangeQuestion;
extern const char* const kDisplayChangeCaption;
