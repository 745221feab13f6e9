#pragma once
// The world of the chat-log tests: the headless host and the fake clock, a
// data folder with an item table, the UI pictures of the log and the
// dialogs and two bitmap fonts (every glyph its own dot pattern), the
// standard dialogs with the cursor and the window manager, the options
// (their defaults: notice line on), the connection's queues and the message sender, the
// scene with its world (own id 5000), the bottom bar, the command panel,
// the item tooltip and the chat log itself with its window, shown. Everything is made
// through the lifetimes and ended with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"

class TNoteLog;
class Tqo_NoteForm;

namespace chat_test {

constexpr int32_t kOwnId = 5000;
// Items of the table: 1001 "木剑", 1003 "A", 1004 a name of 30 bytes,
// 1005 no name.
constexpr uint16_t kSword = 1001;
constexpr uint16_t kShortItem = 1003;
constexpr uint16_t kLongItem = 1004;
constexpr uint16_t kNamelessItem = 1005;
extern const char* const kLongItemName;

// An item link: the zero byte, the item number, a value and a byte.
std::string Link(uint16_t item, uint16_t value = 0, uint8_t flags = 0);
// A chat link table: the count byte and the 5-byte keys.
std::string LinkTable(const std::vector<std::string>& links);

class ChatWorld : public ::testing::Test {
 protected:
  ChatWorld();
  ~ChatWorld() override;

  // The chat log window and the log it shows.
  Tqo_NoteForm& Log();
  TNoteLog& Notes();
  // One drawn frame: hover change, new hover pass, the windows painted onto
  // the memory frame (the notice line with them), then the deferred work.
  void Frame();
  void MoveTo(int32_t x, int32_t y);
  void Wait(int64_t ms) { clock_->Advance(ms); }
  // Requests queued so far, as hexadecimal texts; the queues are emptied.
  std::vector<std::string> TakeQueuedHex();
  // Adds a player to the players directory.
  void AddPlayer(int32_t id, const std::string& name);
  // Pixels of the frame that are not 0 inside the rectangle.
  int LitPixels(int32_t left, int32_t top, int32_t width, int32_t height) const;
  uint64_t Hash(int32_t left, int32_t top, int32_t width, int32_t height) const;
  std::string ErrorLog() const { return logs_.ErrorText(); }

  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
  Tqo_PlainPic frame_{800, 600};
};

// The texts of the system messages the log holds, oldest first.
std::vector<std::string> Notices(const TNoteLog& notes);

}  // namespace chat_test
