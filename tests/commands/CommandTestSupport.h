#pragma once
// The world of the command-panel tests: the headless host and the fake
// clock, a data folder with the panel's, the system menu's and the options
// window's pictures (each a plain colour) and two bitmap fonts, the
// standard dialogs with the cursor and the window manager, the options
// (their defaults), the connection's queues and the message sender, the
// scene with its world (own id 5000 on map 100), the bottom bar (shown),
// the chat log, the command panel and the system menu (hidden). Everything
// is made through the lifetimes and ended with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "support/TestSupport.h"
#include "ui/TPoint.h"

class Tqo_HoverObject;
class Tqo_Man;
class Tqo_NPC;
class TMapClick;

namespace command_test {

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kHomeMap = 100;

class CommandWorld : public ::testing::Test {
 protected:
  CommandWorld();
  ~CommandWorld() override;

  // One drawn frame: hover change, new hover pass, the windows painted onto
  // the memory frame, then the deferred work.
  void Frame();
  void MoveTo(int32_t x, int32_t y);
  void Wait(int64_t ms) { clock_->Advance(ms); }
  // The requests queued so far; the queues are emptied.
  std::vector<std::string> TakeRequests();
  // The one request of the notation, for comparison with TakeRequests.
  static std::string Request(const std::string& notation);
  // The notices of the notice line so far; emptied.
  std::vector<std::string> TakeNotices();
  Tqo_Man& Own();
  // A character on the own map at (x, y), added to the players directory
  // under `name` when it is not empty.
  Tqo_Man& AddMan(int32_t id, int32_t x, int32_t y, const std::string& name = {});
  // A picture of one colour in the third archive.
  struct TPlainPicture {
    const char* Name;
    int32_t Width, Height;
    uint16_t Colour;
  };
  // Writes the third picture archive with `pictures` and opens the picture
  // cache again over all three; for a window whose pictures the menu
  // archive lacks (a button hit-tests its picture: without one no click
  // finds it).
  void AddPictures(std::initializer_list<TPlainPicture> pictures);
  // Pixels of the frame that are not 0 inside the rectangle.
  int LitPixels(int32_t left, int32_t top, int32_t width, int32_t height) const;

  // --- The map under the windows ---
  // The game stage's map as the player meets it: the sample character
  // sprites and the figure compositor (the characters' figures hit-test the
  // mouse while they draw), the map click window registered in the game
  // stage, the scene entered long ago. Made once; later calls do nothing.
  void EnterMap();
  // A screen point on the figure of `man` (a body of the sample sprites:
  // its kind is given one when it has none), well above its feet. Only a
  // character with a player record (a name) has a figure.
  TPoint FigurePointOf(Tqo_Man& man);
  // One game frame with the mouse at the screen point (sx, sy): the hover
  // change, the new hover pass, the map and its name pass drawn onto the
  // frame (the object under the mouse hovers), then the windows painted.
  void MapFrameAt(int32_t sx, int32_t sy);
  // The mouse on the figure of `man` for a frame; it must hover. The
  // screen point it hovers at.
  TPoint HoverFigure(Tqo_Man& man);
  // A press and release at the screen point (sx, sy) through the window
  // manager (with nothing else hovered they reach the map click window),
  // the mouse moved there first; the hover stays as the last frame left it.
  void PressMapAt(int32_t sx, int32_t sy, uint8_t button = platform::mbLeft);
  // A screen point on the name label of `npc` (no sect line): the name
  // pass hit-tests the mouse on the label, the NPC needs no picture.
  TPoint NameLabelOf(const Tqo_NPC& npc) const;
  // The player's click on a map object: the frame with the mouse at the
  // screen point `at` (the object must hover), then the press and release
  // there.
  void PressObjectAt(TPoint at, Tqo_HoverObject& object);
  // The same on the figure of a character and on the name of an NPC (the
  // player shows the names: the name pass draws them).
  void PressFigure(Tqo_Man& man);
  void PressNpc(Tqo_NPC& npc);
  // For an object this world has no picture of: `object` hovered by hand,
  // the press and release at (sx, sy) through the window manager all the
  // same, then nothing hovered.
  void PressHoveredByHand(Tqo_HoverObject* object, int32_t sx, int32_t sy,
                          uint8_t button = platform::mbLeft);
  // A frame with the mouse on bare ground at (sx, sy) (nothing may hover
  // there), then the press and release there.
  void PressGround(int32_t sx, int32_t sy);
  // The same on map point `p`: the view scrolled so that `p` shows in the
  // middle of the screen first.
  void PressGroundAtMapPoint(TPoint p);

  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
  Tqo_PlainPic frame_{800, 600};

 private:
  size_t noticesSeen_ = 0;
  TMapClick* mapClick_ = nullptr;
};

}  // namespace command_test
