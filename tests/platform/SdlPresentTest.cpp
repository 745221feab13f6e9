// The SDL backend presents a frame only when it differs from the one
// presented last, or when the window asked for its contents again. Runs on
// SDL's "dummy" video driver, asked for by name; skipped where SDL has none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlHost.h"
#include "support/TestSupport.h"

TEST(SdlPresent, AnUnchangedFrameIsNotPresentedAgain) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::InitHost(platform::BackendKind::Sdl);
  auto& host = static_cast<platform::SdlHost&>(platform::host());
  const bool open = host.OpenWindow("present", false);
  if (open) {
    host.FillBackBuffer(0x1234);
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 1u);
    host.Flip();
    host.FillBackBuffer(0x1234);
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 1u) << "the same frame again";
    host.BackBuffer().pixels[800 * 600 - 1] = 0x1235;  // the last pixel alone
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 2u);
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 2u);
    host.SetFullScreen(false);  // the window changes: shown again
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 3u);
    host.BackBuffer().pixels[0] = 0;
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 4u);
    // Full screen takes another renderer and back: the frame is shown
    // again each time, unchanged.
    host.SetFullScreen(true);
    EXPECT_TRUE(host.CanDraw());
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 5u);
    host.SetFullScreen(false);
    EXPECT_TRUE(host.CanDraw());
    host.Flip();
    host.Flip();
    EXPECT_EQ(host.PresentedFrames(), 6u);
  }
  platform::InitHost(platform::BackendKind::Headless);
  ::unsetenv("SDL_VIDEODRIVER");
  if (!open) GTEST_SKIP() << "SDL has no dummy video driver here";
}
