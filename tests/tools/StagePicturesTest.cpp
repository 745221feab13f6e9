// The sample UI pictures read well: the message box's text stands out from
// its background and the box from the windows it opens over, and window
// frames run round their cut corners without a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "testkit/StagePictures.h"

namespace {

// The colour the message box draws its text in (windows/Tqo_MessageForm).
constexpr uint16_t kMessageText = 0x0841;

const testkit::UiPicture& Picture(const std::string& name) {
  static const std::vector<testkit::UiPicture> pictures = testkit::StageWindowPictures();
  for (const testkit::UiPicture& p : pictures)
    if (p.Name == name) return p;
  static const testkit::UiPicture none;
  ADD_FAILURE() << "no picture " << name;
  return none;
}

// Relative luminance of an RGB565 colour, as the contrast ratio of WCAG
// defines it.
double Luminance(uint16_t c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double r = ((c >> 11) & 31) / 31.0, g = ((c >> 5) & 63) / 63.0, b = (c & 31) / 31.0;
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double Contrast(uint16_t a, uint16_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of `colour` 8-connected to (x, y).
std::vector<std::pair<int32_t, int32_t>> Connected(const testkit::UiPicture& p, int32_t x, int32_t y) {
  const uint16_t colour = p.At(x, y);
  std::vector<bool> seen(p.Pixels.size(), false);
  std::vector<std::pair<int32_t, int32_t>> todo{{x, y}}, found;
  seen[static_cast<size_t>(y) * p.Width + x] = true;
  while (!todo.empty()) {
    const auto [cx, cy] = todo.back();
    todo.pop_back();
    found.push_back({cx, cy});
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const int32_t nx = cx + dx, ny = cy + dy;
        if (nx < 0 || ny < 0 || nx >= p.Width || ny >= p.Height) continue;
        const size_t at = static_cast<size_t>(ny) * p.Width + nx;
        if (seen[at] || p.Pixels[at] != colour) continue;
        seen[at] = true;
        todo.push_back({nx, ny});
      }
  }
  return found;
}

}  // namespace

TEST(StagePictures, TheMessageBoxIsLegibleAndStandsApart) {
  const testkit::UiPicture& box = Picture("add004");
  const testkit::UiPicture& login = Picture("log010s");
  // Where the text goes (from (18, 24), 160 wide) the background is one
  // colour that the text stands out from by at least 4.5 to 1.
  const uint16_t background = box.At(18, 24);
  for (int32_t y = 24; y < 24 + 60; ++y)
    for (int32_t x = 18; x < 18 + 160; ++x) ASSERT_EQ(box.At(x, y), background) << x << "," << y;
  EXPECT_GE(Contrast(kMessageText, background), 4.5);
  // The box is told apart from the window under it at a glance.
  EXPECT_GE(Contrast(background, login.At(20, 20)), 3.0);
}

TEST(StagePictures, WindowFramesRunRoundTheirCorners) {
  for (const char* name : {"log010s", "xchgpss", "frm016s", "add004"}) {
    SCOPED_TRACE(name);
    const testkit::UiPicture& p = Picture(name);
    const int32_t w = p.Width, h = p.Height;
    // The corners are cut: transparent at the very corner.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
      EXPECT_EQ(p.At(x, y), 0) << x << "," << y;
    // One unbroken frame two pixels inside the edge: from the middle of the
    // top edge it reaches the middle of every other edge, through every
    // corner.
    const auto frame = Connected(p, w / 2, 2);
    const auto reaches = [&frame](int32_t x, int32_t y) {
      return std::find(frame.begin(), frame.end(), std::pair{x, y}) != frame.end();
    };
    EXPECT_TRUE(reaches(w / 2, h - 3));
    EXPECT_TRUE(reaches(2, h / 2));
    EXPECT_TRUE(reaches(w - 3, h / 2));
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{w - 5, 4}, std::pair{4, h - 5}, std::pair{w - 5, h - 5}})
      EXPECT_TRUE(reaches(x, y)) << "corner near " << x << "," << y;
  }
}
