// Without a display SDL falls back to a video driver that shows nothing;
// the SDL backend opens its window on such a driver only when the user
// named it in SDL_VIDEODRIVER.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SdlHost.h"

namespace {

// Sets SDL_VIDEODRIVER (or removes it) for the object's life.
class ScopedVideoDriverVariable {
 public:
  explicit ScopedVideoDriverVariable(const char* value) {
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) old_ = old;
    if (value) setenv("SDL_VIDEODRIVER", value, 1);
    else unsetenv("SDL_VIDEODRIVER");
  }
  ~ScopedVideoDriverVariable() {
    if (old_) setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST(SdlVideoDriver, InvisibleDriversOnlyWhenAskedForByName) {
  EXPECT_TRUE(platform::IsInvisibleVideoDriver("offscreen"));
  EXPECT_TRUE(platform::IsInvisibleVideoDriver("dummy"));
  EXPECT_FALSE(platform::IsInvisibleVideoDriver("x11"));
  EXPECT_FALSE(platform::IsInvisibleVideoDriver("wayland"));
  EXPECT_FALSE(platform::IsInvisibleVideoDriver(nullptr));

  struct Case {
    const char* variable;  // nullptr: not set
    const char* driver;
    bool asked;
  } cases[] = {
      {nullptr, "offscreen", false},       {"", "offscreen", false},
      {"x11", "offscreen", false},         {"offscreen", "offscreen", true},
      {"OffScreen", "offscreen", true},    {"x11,offscreen", "offscreen", true},
      {"offscreenx", "offscreen", false},  {"off", "offscreen", false},
      {"dummy", "dummy", true},            {"dummy", "offscreen", false},
  };
  for (const Case& c : cases) {
    ScopedVideoDriverVariable variable(c.variable);
    EXPECT_EQ(platform::VideoDriverAskedFor(c.driver), c.asked)
        << (c.variable ? c.variable : "(unset)") << " / " << c.driver;
  }
}
