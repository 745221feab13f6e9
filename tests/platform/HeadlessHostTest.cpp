#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"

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
