// The post office's job list as drawn: with more jobs than its page holds
// only the first 14 lines show (the rest of the list's rectangle stays its
// fill colour), only those lines light up under the mouse, and only those
// take a click through the window manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeListBox.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"

namespace post_office_job_list_test {

using L = LBW_PostOfficeListBox;

constexpr int32_t kJobs = 20;
// Cells of the font size 0: 8 x 15 pixels.
constexpr int32_t kLineHeight = 15, kCellWidth = 8;

class PostOfficeJobList : public command_test::CommandWorld {
 protected:
  // A visit showing jobs paying 100, 200, ... 2000.
  PostOfficeJobList() {
    LBW_PostOfficeHandle& visit = PostOfficeWhenAbsent();
    for (int32_t i = 1; i <= kJobs; ++i) visit.Rewards.push_back(100 * i);
    visit.ShowJobs();
    Frame();
  }
  ~PostOfficeJobList() override { EndPostOfficeVisit(); }

  static L& List() { return *PostOfficeJobWindow->List; }
  // The screen rectangle of line n's band across the list (whether drawn or not).
  static int32_t LineTop(int32_t n) { return List().ScreenPos().Y + L::kTextTop + n * kLineHeight; }
  // The middle of line n's text.
  static TPoint LinePoint(int32_t n) {
    return {List().ScreenPos().X + L::kTextLeft + 2 * kCellWidth, LineTop(n) + kLineHeight / 2};
  }
  // The outline of the line above reaches into a band's top rows: they are not counted.
  static constexpr int32_t kOutlineSpill = 2;
  // Pixels of line n's band inside the list that are not the fill colour.
  int DrawnPixels(int32_t n) const { return PixelsOf(n, [](uint16_t p) { return p != L::kFillColour; }); }
  // Pixels of line n's band in the hovered line's colour.
  int HoverPixels(int32_t n) const { return PixelsOf(n, [](uint16_t p) { return p == L::kHoverText; }); }
  template <typename Test>
  int PixelsOf(int32_t n, Test test) const {
    const TPoint at = List().ScreenPos();
    int count = 0;
    for (int32_t y = LineTop(n) + kOutlineSpill; y < LineTop(n) + kLineHeight; ++y)
      for (int32_t x = at.X; x < at.X + List().Width; ++x) count += test(frame_.Pixel(x, y)) ? 1 : 0;
    return count;
  }
  void Press(TPoint p) {
    MoveTo(p.X, p.Y);
    MenuHandler->MouseDown(platform::mbLeft, 0, p.X, p.Y);
    MenuHandler->MouseUp(platform::mbLeft, 0, p.X, p.Y);
    Frame();
  }
  // The requests so far, each cut before its sequence number and check byte.
  std::vector<std::string> Heads() {
    std::vector<std::string> out;
    for (const std::string& r : TakeRequests()) out.push_back(r.substr(0, 6));
    return out;
  }
};

TEST_F(PostOfficeJobList, OnlyTheFirstFourteenOfTwentyLinesAreDrawn) {
  ASSERT_NE(PostOfficeJobWindow, nullptr);
  ASSERT_TRUE(PostOfficeJobWindow->Visible);
  ASSERT_EQ(List().Count(), kJobs);
  // The list's rectangle holds 18 lines of its font; lines 14 to 17 would fit.
  ASSERT_LE(LineTop(18), List().ScreenPos().Y + List().Height);
  for (int32_t n = 0; n < L::kShownLines; ++n) EXPECT_GT(DrawnPixels(n), 0) << "line " << n;
  for (int32_t n = L::kShownLines; n < 18; ++n) EXPECT_EQ(DrawnPixels(n), 0) << "line " << n;
}

TEST_F(PostOfficeJobList, OnlyDrawnLinesLightUpUnderTheMouse) {
  MoveTo(LinePoint(13).X, LinePoint(13).Y);
  EXPECT_GT(HoverPixels(13), 0);
  EXPECT_EQ(HoverPixels(12), 0);
  MoveTo(LinePoint(14).X, LinePoint(14).Y);
  for (int32_t n = 0; n < 18; ++n) EXPECT_EQ(HoverPixels(n), 0) << "line " << n;
  EXPECT_EQ(DrawnPixels(14), 0);
}

TEST_F(PostOfficeJobList, OnlyDrawnLinesTakeAClick) {
  // Below the drawn lines: nothing is accepted and the visit goes on.
  for (int32_t n : {14, 15, 19}) {
    Press(LinePoint(n));
    EXPECT_TRUE(TakeRequests().empty()) << "line " << n;
    ASSERT_NE(PostOfficeHandle, nullptr);
    EXPECT_EQ(List().Selected, -1);
  }
  // The last drawn line takes the job of its pay.
  Press(LinePoint(13));
  EXPECT_EQ(Heads(), (std::vector<std::string>{Request("[43 01] + uint32 1400")}));
  EXPECT_EQ(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeJobWindow, nullptr);
}

}  // namespace post_office_job_list_test
