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
#include "support/TestSupport.h"

class Tqo_Man;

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

  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
  Tqo_PlainPic frame_{800, 600};

 private:
  size_t noticesSeen_ = 0;
};

}  // namespace command_test
