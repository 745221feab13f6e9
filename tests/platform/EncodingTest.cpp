#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"

using testing_support::Hex;

// Typed text arrives as UTF-8 from the window system and reaches the game as
// bytes of the system code page.
TEST(Encoding, TypedUtf8BecomesGameBytes) {
  struct Case {
    const char* utf8;
    int codePage;
    std::string expected;
  } cases[] = {
      {"\xE5\x9B\xBD\xE5\xAE\xB6", 936, Hex("B9 FA BC D2")},  // 国家
      {"\xE5\x9C\x8B\xE5\xAE\xB6", 950, Hex("B0 EA AE 61")},  // 國家
      {"abc", 936, "abc"},
      {"", 936, ""},
      {"\xF0\x9F\x98\x80x", 936, "?x"},  // no GBK form: one "?"
      {"\xE5\x9Bx", 936, "?x"},  // broken UTF-8
  };
  for (const Case& c : cases) {
    platform::SetTextCodePage(c.codePage);
    EXPECT_EQ(platform::Utf8ToGame(c.utf8), c.expected) << c.utf8;
  }
  platform::SetTextCodePage(936);
  EXPECT_EQ(platform::GameToUtf8(Hex("B9 FA BC D2")), "\xE5\x9B\xBD\xE5\xAE\xB6");
  // The literal in this source file is stored as GBK by the build.
  EXPECT_EQ(std::string("国家"), Hex("B9 FA BC D2"));
}

// One typed-character event per character: ASCII alone, a double-byte
// character as its two bytes in the system code page.
TEST(Encoding, TypedTextIsCutIntoCharactersOfTheSystemCodePage) {
  struct Case {
    const char* utf8;
    int codePage;
    std::vector<std::string> expected;
  } cases[] = {
      {"a\xE5\x9B\xBD" "1", 936, {"a", Hex("B9 FA"), "1"}},              // a国1
      {"\xE5\x9C\x8B\xE5\xAE\xB6", 950, {Hex("B0 EA"), Hex("AE 61")}},  // 國家, trail byte 0x61
      {"\xE4\xB8\x80x", 950, {Hex("A4 40"), "x"}},                       // 一, trail byte 0x40
      {"\xF0\x9F\x98\x80", 936, {"?"}},
      {"", 936, {}},
  };
  for (const Case& c : cases) {
    platform::SetTextCodePage(c.codePage);
    EXPECT_EQ(platform::TypedCharacters(c.utf8), c.expected) << c.utf8;
  }
  platform::SetTextCodePage(936);
}

TEST(HeadlessHost, RecordsMessageBoxesAndAnswersFromScript) {
  testing_support::ResetHeadlessHost();
  platform::HeadlessHost& h = platform::headless();
  h.QueueAnswer(platform::MsgResult::Yes);
  EXPECT_EQ(h.MessageBox("q", "c", platform::MsgButtons::YesNo), platform::MsgResult::Yes);
  EXPECT_EQ(h.MessageBox("q2", "", platform::MsgButtons::YesNo), platform::MsgResult::No);
  EXPECT_EQ(h.MessageBox("m", "", platform::MsgButtons::Ok), platform::MsgResult::Ok);
  ASSERT_EQ(h.MessageBoxes().size(), 3u);
  EXPECT_EQ(h.MessageBoxes()[0].caption, "c");
  EXPECT_EQ(h.MessageBoxes()[2].text, "m");
}

TEST(HeadlessHost, BackBufferReachesThePresentedFrame) {
  testing_support::ResetHeadlessHost();
  platform::HeadlessHost& h = platform::headless();
  ASSERT_TRUE(h.OpenWindow("t", false));
  h.FillBackBuffer(0x1234);
  h.BackBuffer().pixels[5] = 0xF800;
  h.Flip();
  EXPECT_EQ(h.FlipCount(), 1);
  EXPECT_EQ(h.PresentedPixel(5, 0), 0xF800);
  EXPECT_EQ(h.PresentedPixel(799, 599), 0x1234);
}

TEST(HeadlessHost, TimedEventsWaitForTheClockAndANewWindowHasTheFocus) {
  testing_support::ResetHeadlessHost();
  testing_support::ScopedFakeClock clock;
  platform::HeadlessHost& h = platform::headless();
  platform::InputEvent e;
  e.type = platform::EventType::Quit;
  h.PushEventAt(clock->MonotonicMs() + 50, e);
  h.PushKey(65);  // queued behind the timed event
  ASSERT_TRUE(h.OpenWindow("t", false));
  ASSERT_TRUE(h.PollEvent(e));
  EXPECT_EQ(e.type, platform::EventType::FocusGained);
  EXPECT_FALSE(h.PollEvent(e));
  clock->Advance(49);
  EXPECT_FALSE(h.PollEvent(e));
  clock->Advance(1);
  ASSERT_TRUE(h.PollEvent(e));
  EXPECT_EQ(e.type, platform::EventType::Quit);
  ASSERT_TRUE(h.PollEvent(e));
  EXPECT_EQ(e.type, platform::EventType::KeyDown);
  // Opening it again brings no second focus event.
  ASSERT_TRUE(h.PollEvent(e));
  ASSERT_TRUE(h.OpenWindow("t", false));
  EXPECT_FALSE(h.PollEvent(e));
}
