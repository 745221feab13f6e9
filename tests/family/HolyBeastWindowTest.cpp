// The holy-beast window: it opens only on the headquarters maps, with its
// headquarters' record copied once; the bar's width, the shown feed value,
// the figure's places and frame intervals; the painted frame (background,
// names, level, feed button, bar, feed value, figure, the range while the
// mouse is over the bar); a level outside the tables; the close box, the
// kept modal state and the feed button that hands over to the feeding
// items window.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "HolyBeastWorld.h"
#include "core/Lifetime.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/Trov_HolyGrowItem.h"
#include "windows/headquarters/Trov_NewHoly.h"

namespace holy_beast_test {
namespace {

using W = Trov_NewHoly;

constexpr uint16_t kRed = 0xF800, kButtonText = 65028, kExpText = 2016, kRangeText = 31;

class HolyBeastWindow : public HolyBeastWorld {
 protected:
  // The names, the level line, the button's caption and the feed value
  // as the window draws them.
  bool LargeShown(int32_t windowX, int32_t windowY, const std::string& text, uint16_t colour) const {
    return TextShown(W::kLeft + windowX, W::kTop + windowY, text, colour, 24, 400, 0, 0, true);
  }
  bool ExpShown(const std::string& value) const { return TextShown(486, 326, "Exp:" + value, kExpText, 15, 400); }
  bool RangeShown(const std::string& range) const { return TextShown(406, 380, range, kRangeText, 15, 400); }
  // The width of the bar's fill on its middle row.
  int BarShown() const { return RunOf(kBarFillColour, W::kBarLeft, W::kBarTop + 13); }
};

TEST_F(HolyBeastWindow, OpensOnlyOnTheHeadquartersMaps) {
  const struct {
    int32_t map;
    int32_t headquarters;  // 0: no window
  } cases[] = {{9601, 1}, {9605, 5}, {9606, 1}, {9610, 5}, {9611, 6}, {9613, 8},
               {9600, 0}, {9614, 0}, {100, 0},  {19206, 0}, {9706, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    GoTo(c.map);
    OpenHolyBeastWindow();
    if (c.headquarters == 0) {
      EXPECT_EQ(rov_NewHoly, nullptr);
      continue;
    }
    ASSERT_NE(rov_NewHoly, nullptr);
    EXPECT_EQ(rov_NewHoly->Headquarters, c.headquarters);
    FreeGlobal(&rov_NewHoly);
  }
}

TEST_F(HolyBeastWindow, TheRecordIsCopiedOnceWhenTheWindowIsMade) {
  SetRecord(6, 2, 3, 40000, 44043);
  W& w = OpenOn(9611);
  EXPECT_EQ(w.Headquarters, 6);
  EXPECT_EQ(w.BeastLine, 2);
  EXPECT_EQ(w.Level, 3);
  EXPECT_EQ(w.FeedValue, 40000);
  EXPECT_EQ(w.BeastLook, 44043);
  // A second opening shows the same window with what it copied.
  SetRecord(6, 1, 1, 5, 44001);
  OpenHolyBeastWindow();
  EXPECT_EQ(rov_NewHoly, &w);
  EXPECT_EQ(w.Level, 3);
  EXPECT_EQ(w.FeedValue, 40000);
  // Indexes outside 1..8 copy nothing.
  EXPECT_FALSE(w.Fill(0));
  EXPECT_FALSE(w.Fill(9));
  EXPECT_FALSE(w.Fill(-1));
  EXPECT_EQ(w.Headquarters, 6);
}

TEST_F(HolyBeastWindow, TheBarWidthFollowsTheLevelsDivisors) {
  const struct {
    int32_t level, feed, width;
  } cases[] = {
      {2, 3250, 100},     {1, 1500, 229},  {1, 1482, 228},  {1, 1495, 229},     {1, 0, 0},     {1, -7, 0},
      {3, 32600, 100},    {4, 32600, 20},  {4, 373000, 228}, {4, 375000, 229}, {5, 0, 229},   {5, -3, 229},
      {5, INT_MAX, 229},  {6, 99999, 0},   {0, 5000, 0},     {255, 5000, 0},   {1, INT_MAX, 229},
  };
  for (const auto& c : cases)
    EXPECT_EQ(W::BarWidth(c.level, c.feed), c.width) << "level " << c.level << " feed " << c.feed;
  EXPECT_EQ(W::ShownFeedValue(5, 12), 375000);
  EXPECT_EQ(W::ShownFeedValue(4, 12), 12);
  EXPECT_EQ(W::ShownFeedValue(6, -4), -4);
}

TEST_F(HolyBeastWindow, EachLookHasItsPlaceAndFrameInterval) {
  const struct {
    int32_t look;
    TPoint place;
  } cases[] = {
      {41391, {320, 340}}, {41393, {320, 340}}, {41394, {320, 340}}, {41396, {320, 340}}, {44001, {320, 340}},
      {44004, {320, 340}}, {44006, {320, 340}}, {44009, {320, 340}}, {44012, {320, 340}}, {44014, {320, 340}},
      {41392, {320, 370}}, {41395, {320, 370}}, {44005, {320, 370}}, {44010, {320, 370}}, {44011, {320, 370}},
      {44015, {320, 370}}, {44022, {280, 430}}, {44030, {280, 430}}, {44031, {320, 400}}, {44036, {320, 400}},
      {44059, {320, 400}}, {44032, {350, 400}}, {44060, {350, 400}}, {44033, {340, 420}}, {44043, {340, 420}},
      {44034, {330, 420}}, {44044, {330, 420}}, {44047, {340, 400}}, {44057, {340, 400}}, {44061, {350, 400}},
      {44075, {350, 400}}, {41397, {0, 0}},     {44000, {0, 0}},     {44016, {0, 0}},     {44021, {0, 0}},
      {44076, {0, 0}},     {0, {0, 0}},         {-5, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(W::SpritePlace(c.look), c.place) << c.look;
  EXPECT_EQ(W::FrameInterval(44015), 100u);
  EXPECT_EQ(W::FrameInterval(44016), 200u);
  EXPECT_EQ(W::FrameInterval(44030), 200u);
  EXPECT_EQ(W::FrameInterval(44031), 100u);
}

TEST_F(HolyBeastWindow, TheFigureStepsItsTenFramesPastTheInterval) {
  for (const int32_t look : {44001, 44020}) {
    SCOPED_TRACE(look);
    SetRecord(1, 1, 1, 0, look);
    W& w = OpenOn(9601);
    const uint32_t interval = W::FrameInterval(look);
    const uint8_t first = w.Frame;
    Wait(interval);
    Frame();
    EXPECT_EQ(w.Frame, first) << "not more than the interval yet";
    Wait(1);
    Frame();
    EXPECT_EQ(w.Frame, (first + 1) % 10);
    w.Frame = 9;
    Wait(interval + 1);
    Frame();
    EXPECT_EQ(w.Frame, 0) << "frame 9 wraps";
    FreeGlobal(&rov_NewHoly);
  }
}

TEST_F(HolyBeastWindow, TextsOutsideTheirTablesAreEmpty) {
  EXPECT_EQ(W::LevelNumeral(1), "一");
  EXPECT_EQ(W::LevelNumeral(6), "六");
  EXPECT_EQ(W::LevelNumeral(0), "");
  EXPECT_EQ(W::LevelNumeral(7), "");
  EXPECT_EQ(W::FeedRange(1), "0                     1500");
  EXPECT_EQ(W::FeedRange(4), "0                   375000");
  EXPECT_EQ(W::FeedRange(5), "375000");
  EXPECT_EQ(W::FeedRange(6), "");
  EXPECT_EQ(W::FeedRange(0), "");
  EXPECT_EQ(W::HeadquartersName(1), "破军城");
  EXPECT_EQ(W::HeadquartersName(8), "五毒城");
  EXPECT_EQ(W::HeadquartersName(0), "");
  EXPECT_EQ(W::HeadquartersName(9), "");
  EXPECT_EQ(W::BeastName(5), "青龙圣兽");
  EXPECT_EQ(W::BeastName(6), "青龙圣兽");
  EXPECT_EQ(W::BeastName(8), "麒麟圣兽");
  EXPECT_EQ(W::BeastName(9), "");
}

TEST_F(HolyBeastWindow, LevelTwoPaintsItsBarOfOneHundredPixels) {
  SetRecord(1, 1, 2, 3250, 44001);
  OpenOn(9606);
  // The background, the names and the level in red, the button's part of
  // "lote01" with its caption.
  EXPECT_EQ(PixelAt(W::kLeft + 5, W::kTop + 300), kMarketColour);
  EXPECT_TRUE(LargeShown(280, 70, "破军城", kRed));
  EXPECT_TRUE(LargeShown(280, 100, "玄武圣兽", kRed));
  EXPECT_TRUE(LargeShown(280, 130, "等级：二级", kRed));
  EXPECT_EQ(PixelAt(401, 428), kButtonPartColour);
  EXPECT_EQ(CountOf(kButtonOtherColour, 380, 390, 130, 50), 0) << "only the button's part is drawn";
  EXPECT_EQ(RunOf(kButtonPartColour, 400, 428), 86);
  EXPECT_TRUE(TextShown(410, 402, "喂 养", kButtonText, 24, 400, 0, 0, true));
  // The bar: the frame at (400, 340), the fill 100 pixels wide and 26 rows
  // high, the feed value above it.
  EXPECT_EQ(PixelAt(400, 340), kBarFrameColour);
  EXPECT_EQ(BarShown(), 100);
  EXPECT_EQ(CountOf(kBarFillColour, 400, 330, 250, 50), 100 * 26);
  EXPECT_TRUE(ExpShown("3250"));
  // The figure of look 44001 stands at (320, 340): its pixels, none of the
  // background's, just above its foot point.
  EXPECT_GT(CountOf(kMarketColour, 300, 300, 40, 40), 0);
  EXPECT_LT(CountOf(kMarketColour, 300, 300, 40, 40), 40 * 40 - 200);
  // The close box.
  EXPECT_EQ(PixelAt(W::kLeft + 470 + 8, W::kTop + 10 + 8), kCloseBoxColour);
  // No range until the mouse is over the bar.
  EXPECT_FALSE(RangeShown("0                     7500"));
  MoveTo(500, 350);
  EXPECT_TRUE(RangeShown("0                     7500"));
  MoveTo(635, 350);
  EXPECT_FALSE(RangeShown("0                     7500"));
}

TEST_F(HolyBeastWindow, LevelFiveShowsTheTopValueOnAFullBar) {
  for (const int32_t feed : {12, 0, 2000000}) {
    SCOPED_TRACE(feed);
    SetRecord(3, 1, 5, feed, 44013);
    OpenOn(9603);
    EXPECT_TRUE(ExpShown("375000"));
    EXPECT_EQ(BarShown(), 229);
    EXPECT_TRUE(LargeShown(280, 130, "等级：五级", kRed));
    EXPECT_EQ(rov_NewHoly->FeedValue, feed) << "the record's value is kept";
    MoveTo(500, 350);
    EXPECT_TRUE(RangeShown("375000"));
    FreeGlobal(&rov_NewHoly);
  }
}

TEST_F(HolyBeastWindow, ALevelOutsideTheTablesDrawsNoNumeralNorRange) {
  SetRecord(2, 1, 7, 900, 44020);
  OpenOn(9602);
  EXPECT_TRUE(LargeShown(280, 130, "等级：级", kRed));
  EXPECT_EQ(BarShown(), 0);
  EXPECT_TRUE(ExpShown("900"));
  MoveTo(500, 350);
  EXPECT_EQ(CountOf(kRangeText, 400, 375, 300, 25), 0);
  // Level 6 has its numeral, still no range.
  FreeGlobal(&rov_NewHoly);
  SetRecord(2, 1, 6, 900, 44020);
  OpenOn(9602);
  EXPECT_TRUE(LargeShown(280, 130, "等级：六级", kRed));
  MoveTo(500, 350);
  EXPECT_EQ(CountOf(kRangeText, 400, 375, 300, 25), 0);
}

TEST_F(HolyBeastWindow, TheWindowStaysModalUntilItsCloseBoxCloses) {
  SetRecord(1, 1, 1, 100, 44001);
  W& w = OpenOn(9601);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // Another window taking the modal state loses it at the next paint.
  MenuHandler->SetModal(false, nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ClickAt(W::kLeft + 470 + 8, W::kTop + 10 + 8);
  Frame();
  EXPECT_EQ(rov_NewHoly, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(rov_HolyGrowItem, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(HolyBeastWindow, TheFeedButtonHandsOverToTheFeedingItems) {
  SetRecord(1, 1, 1, 100, 44001);
  OpenOn(9601);
  // Next to the button: nothing.
  ClickAt(399, 415);
  ClickAt(440, 431);
  EXPECT_NE(rov_NewHoly, nullptr);
  EXPECT_EQ(rov_HolyGrowItem, nullptr);
  ClickAt(486, 430);
  Frame();
  EXPECT_EQ(rov_NewHoly, nullptr);
  ASSERT_NE(rov_HolyGrowItem, nullptr);
  EXPECT_TRUE(rov_HolyGrowItem->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, rov_HolyGrowItem);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
}  // namespace holy_beast_test
