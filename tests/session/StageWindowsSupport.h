#pragma once
// The world of the login-stage and character-creation window tests: a
// session world with the UI pictures of testkit/StagePictures, the bitmap
// fonts, the remembered-login object and the launcher's values; input goes
// through the headless host and the main form's window procedure, and
// frames are painted as the main loop paints them.
#include <memory>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "media/Tqo_PlainPic.h"

class Tqo_GrBasic;

namespace session_test {

struct LauncherSetup {
  std::string account;
  std::string password;
  std::string address = "127.0.0.1";
  int port = 7000;
};

class WindowsWorld {
 public:
  explicit WindowsWorld(const LauncherSetup& launcher = {});
  ~WindowsWorld();

  Tqo_StageCtrl& Stage() { return world.Stage(); }
  // A key press in the news picture opens the login stage.
  void OpenLoginStage();

  // One drawn frame: the stage's frame steps and the windows.
  void Frame();
  // Moves the mouse there (a frame follows, so the hover is found), then a
  // left press and release; a frame follows.
  void Click(int32_t x, int32_t y);
  void MoveTo(int32_t x, int32_t y);
  // Clicks the widget (at its corner plus (dx, dy), the middle by default),
  // then lets 300 ms pass with a frame, so a button's press has ended.
  void Press(const Tqo_GrBasic* widget, int32_t dx = -1, int32_t dy = -1);
  // Left press at one point, the mouse moved with the button held, release
  // at the other; a frame follows.
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // Types the text one character (one or two bytes) at a time.
  void Type(const std::string& text);
  void Key(uint16_t key);
  // Closes the message box with its OK button (the press ends after 250 ms).
  void CloseMessage();
  uint16_t Pixel(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }
  // Game-clock steps with ticks.
  void Wait(int64_t ms) { world.TickAfter(ms); }
  // The login result of a new account without a character: the stage
  // controller moves on to character creation.
  void OpenNewRoleStage();
  // Everything the program's three logs hold.
  std::string AllLogs() const;

  SessionWorld world;

 private:
  Tqo_PlainPic frame_{800, 600};
};

// The colour of a picture's pixel as the tests' archive holds it.
uint16_t PicturePixel(const std::string& name, int32_t x, int32_t y);

}  // namespace session_test
