// The timetable window of a station: the line list of a coach and of a boat
// station, the hourly timetables of lines 1 and 2, the current-shichen
// timetables of lines 3 and 4 (with their second-shichen stations) and of
// the boats, the highlighted stop, scrolling with the buttons and the
// thumb, the list's pages and clicks, a station number outside the
// stations, and the closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/travel/TDru_CartSchedulePop.h"
#include "world/travel/CartLines.h"

namespace cart_schedule_window_test {

using W = TDru_CartSchedule;
using P = TDru_CartSchedulePop;

constexpr uint16_t kRed = 0xF800, kCyan = 0x07FF;

class CartScheduleWindow : public command_test::CommandWorld {
 protected:
  W& Open(int32_t station, uint8_t shichen = 3) {
    SceneCtrl->Shichen = shichen;
    if (Dru_CartSchedule) Dru_CartSchedule->Close();
    CreateGlobalWindow(Dru_CartSchedule, "Dru_CartSchedule", false);
    Dru_CartSchedule->Open(station);
    Frame();
    return *Dru_CartSchedule;
  }
  void ClickAt(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // Opens the line list and clicks its page row r.
  void ChooseRow(int32_t r) {
    ASSERT_NE(Dru_CartSchedule, nullptr);
    Dru_CartSchedule->ShowLineList();
    Frame();
    ASSERT_EQ(MenuHandler->Popup, Dru_CartSchedule->Pop.get());
    const P& pop = *Dru_CartSchedule->Pop;
    ClickAt(pop.Left + P::kRowLeft + 10, pop.Top + P::kRowTop + P::kRowStep * r + 4);
  }
  // The visible rows' name and time texts, in order, with their colours.
  static std::vector<TDrawnText> RowTexts(const W& w) {
    const std::vector<TDrawnText> all = w.FrameTexts();
    std::vector<TDrawnText> rows;
    for (const TDrawnText& t : all)
      if (t.Y >= w.Top + W::kRowTop) rows.push_back(t);
    return rows;
  }
};

TEST_F(CartScheduleWindow, ACoachStationListsTwentyEntriesAndShowsNothingYet) {
  W& w = Open(10);
  EXPECT_EQ(w.Left, W::kLeft);
  EXPECT_EQ(w.Top, W::kTop);
  EXPECT_EQ(w.BorderWidth, W::kBorder);
  EXPECT_EQ(w.BorderSet(), 2);
  const std::vector<std::string>& entries = w.Pop->Entries;
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries[0], "京华上行线(丑)");
  EXPECT_EQ(entries[8], "京华上行线(酉)");
  EXPECT_EQ(entries[9], "京衡下行线(丑)");
  EXPECT_EQ(entries[17], "京衡下行线(酉)");
  EXPECT_EQ(entries[18], LineNames(4));
  EXPECT_EQ(entries[19], LineNames(3));
  EXPECT_EQ(w.Shown, 0);
  EXPECT_EQ(w.RowCount, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  const std::vector<TDrawnText> texts = w.FrameTexts();
  const TDrawnText* heading = FindDrawnText(texts, "马车时刻表");
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->Large);
  EXPECT_EQ(FindDrawnText(texts, "到站时间"), nullptr);
  EXPECT_NE(FindDrawnText(texts, "查询路线"), nullptr);
}

TEST_F(CartScheduleWindow, TheFirstRunOfLine1AtYangzhou) {
  W& w = Open(10);
  ChooseRow(0);
  EXPECT_EQ(w.Shown, 1);
  EXPECT_EQ(w.Title, "京华上行(丑)");
  EXPECT_EQ(w.Note, "(每日的丑时到酉时，每隔一个时辰发一班车)");
  EXPECT_EQ(w.RowCount, 10);
  EXPECT_EQ(w.VisibleRows, 7);
  EXPECT_EQ(w.HighlightStop, 2);
  EXPECT_EQ(w.RowNames.front(), "1.京 城 站");
  EXPECT_EQ(w.RowTimes.front(), "约 丑时 0 刻");
  EXPECT_EQ(w.RowNames.back(), "10.京 城 站");
  EXPECT_EQ(w.RowTimes.back(), "约 卯时 1 刻");
  const std::vector<TDrawnText> rows = RowTexts(w);
  ASSERT_EQ(rows.size(), 14u);  // seven names and times
  EXPECT_EQ(rows[0].Colour, kCyan);
  EXPECT_EQ(rows[2].Text, "2.扬 州 站");
  EXPECT_EQ(rows[2].Colour, kRed);
  EXPECT_EQ(rows[3].Colour, kRed);
  EXPECT_EQ(rows[2].Y, W::kTop + W::kRowTop + W::kRowStep);
  EXPECT_EQ(rows[3].X, W::kLeft + W::kTimeLeft);
  EXPECT_EQ(rows[4].Colour, kCyan);
  const std::vector<TDrawnText> texts = w.FrameTexts();
  EXPECT_NE(FindDrawnText(texts, "到站时间"), nullptr);
  const TDrawnText* title = FindDrawnText(texts, "京华上行(丑)");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Colour, kCyan);
}

TEST_F(CartScheduleWindow, HourlyEntriesOfBothLines) {
  struct Case {
    int32_t Entry;
    std::string Title;
    int32_t Shown, Highlight;
    std::string LastTime;
  };
  // Station 5 is line 1's stop 8 and line 2's stop 3.
  const Case cases[] = {
      {0, "京华上行(丑)", 1, 8, "约 卯时 1 刻"},
      {8, "京华上行(酉)", 1, 8, "约 亥时 1 刻"},
      {9, "京衡下行(丑)", 2, 3, "约 卯时 2 刻"},
      {17, "京衡下行(酉)", 2, 3, "约 亥时 2 刻"},
  };
  W& w = Open(5);
  for (const Case& c : cases) {
    w.ShowHourlyTimetable(c.Entry);
    EXPECT_EQ(w.Title, c.Title) << c.Entry;
    EXPECT_EQ(w.Shown, c.Shown) << c.Entry;
    EXPECT_EQ(w.HighlightStop, c.Highlight) << c.Entry;
    ASSERT_EQ(w.RowTimes.size(), 10u);
    EXPECT_EQ(w.RowTimes.back(), c.LastTime) << c.Entry;
  }
  // Entry 17 leaves at 酉 (9): its last two rows are in 亥.
  EXPECT_EQ(w.RowTimes[8], "约 亥时 0 刻");
  EXPECT_EQ(w.RowTimes[7], "约 戌时 6 刻");
  // An entry outside the hourly ones changes nothing.
  w.ShowHourlyTimetable(18);
  w.ShowHourlyTimetable(-1);
  EXPECT_EQ(w.Title, "京衡下行(酉)");
}

TEST_F(CartScheduleWindow, Lines3And4ShowTheRunOfTheCurrentShichen) {
  struct Case {
    int32_t Station;
    uint8_t Shichen;
    int32_t Entry;  // 18 line 4, 19 line 3
    std::string FirstTime;
    int32_t Highlight;
  };
  const Case cases[] = {
      {5, 0, 18, "约 丑时 2 刻", 0},    // station 5 is on neither line
      {5, 0, 19, "约 丑时 2 刻", 0},
      {2, 11, 18, "约 丑时 2 刻", 0},
      {3, 11, 18, "约 戌时 2 刻", 9},   // a second-shichen station of line 4
      {3, 11, 19, "约 丑时 2 刻", 4},   // but not of line 3
      {1, 11, 19, "约 戌时 2 刻", 9},
      {3, 5, 18, "约 辰时 2 刻", 9},
      {4, 5, 18, "约 巳时 2 刻", 1},
  };
  for (const Case& c : cases) {
    W& w = Open(c.Station, c.Shichen);
    EXPECT_EQ(w.Pop->Page, 0) << "the list opens on its first page";
    w.Pop->NextPage();
    ChooseRow(c.Entry - 10);  // on the second page
    const int32_t line = c.Entry == 18 ? 4 : 3;
    EXPECT_EQ(w.Shown, line) << c.Station << " " << int(c.Shichen);
    EXPECT_EQ(w.Title, LineNames(line));
    EXPECT_EQ(w.Note, "(每日的丑时到戌时，每隔一个时辰发一班车)");
    ASSERT_EQ(w.RowCount, 12) << c.Station;
    EXPECT_EQ(w.RowTimes.front(), c.FirstTime) << c.Station << " " << int(c.Shichen) << " " << line;
    EXPECT_EQ(w.HighlightStop, c.Highlight) << c.Station << " " << line;
  }
  // Line 4 at 大理 (station 3, stop 9) in 巳: the run left in 辰 and reaches
  // stop 9 in 巳 at ke 4.
  EXPECT_EQ(Dru_CartSchedule->RowTimes[8], "约 午时 4 刻");
  Dru_CartSchedule->Close();
  W& w = Open(3, 5);
  w.ShowCurrentTimetable(4);
  EXPECT_EQ(w.RowTimes[8], "约 巳时 4 刻");
}

TEST_F(CartScheduleWindow, BoatStationsShowLine5AtOnce) {
  W& w = Open(15, 3);
  EXPECT_EQ(w.Shown, 5);
  EXPECT_EQ(w.Pop->Entries, (std::vector<std::string>{LineNames(5), LineNames(6)}));
  EXPECT_EQ(w.HighlightStop, 2);
  ASSERT_EQ(w.RowCount, 3);
  EXPECT_EQ(w.RowTimes[1], "约 卯时3,7刻");
  const std::vector<TDrawnText> rows = RowTexts(w);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Colour, kCyan);
  EXPECT_EQ(rows[2].Text, "2.艋舯港");
  EXPECT_EQ(rows[2].Colour, kRed);
  EXPECT_TRUE(rows[4].Text.empty());
  EXPECT_NE(FindDrawnText(w.FrameTexts(), "渡轮时刻表"), nullptr);
  EXPECT_EQ(w.Note, "(每日的丑时到戌时，每隔半个时辰发一艘船)");

  W& at14 = Open(14, 10);
  EXPECT_EQ(at14.HighlightStop, 1);
  EXPECT_EQ(at14.RowTimes, (std::vector<std::string>{"约 戌时0刻", "约 戌时3刻", ""}));
  EXPECT_EQ(at14.RowNames[2], "");
  for (uint8_t shichen : {0, 11}) {
    W& boat = Open(16, shichen);
    EXPECT_EQ(boat.RowTimes[0], "约 丑时0,4刻") << int(shichen);
    EXPECT_EQ(boat.RowTimes[1], "约 丑时3,6刻") << int(shichen);
  }
}

TEST_F(CartScheduleWindow, TheBoatListReactsOnlyToItsTwoRows) {
  W& w = Open(14, 4);
  EXPECT_EQ(w.Pop->RowsOnPage(), 2);
  ChooseRow(1);
  EXPECT_EQ(w.Shown, 6);
  EXPECT_EQ(w.RowTimes[1], "约 辰时3,7刻");
  ChooseRow(2);  // below the last entry
  EXPECT_EQ(w.Shown, 6);
  ChooseRow(5);
  EXPECT_EQ(w.Shown, 6);
  ChooseRow(0);
  EXPECT_EQ(w.Shown, 5);
  EXPECT_EQ(w.RowTimes[1], "约 辰时3,6刻");
  EXPECT_EQ(w.HighlightStop, 1);
  // Two entries make one page.
  w.Pop->NextPage();
  EXPECT_EQ(w.Pop->Page, 0);
}

TEST_F(CartScheduleWindow, TheListPages) {
  W& w = Open(1);
  P& pop = *w.Pop;
  EXPECT_EQ(pop.RowsOnPage(), 10);
  pop.PrevPage();
  EXPECT_EQ(pop.Page, 0);
  pop.NextPage();
  EXPECT_EQ(pop.Page, 1);
  EXPECT_EQ(pop.RowsOnPage(), 10);
  pop.NextPage();
  EXPECT_EQ(pop.Page, 1);
  const std::vector<TDrawnText> texts = pop.FrameTexts(pop.Left + 6, pop.Top + P::kRowTop + P::kRowStep * 9 + 2);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0].Text, "京衡下行线(寅)");
  EXPECT_EQ(texts[9].Text, LineNames(3));
  EXPECT_EQ(texts[9].Colour, 0x07E0);
  EXPECT_EQ(texts[9].Back, 0xF800);
  EXPECT_EQ(texts[8].Colour, 0x001F);
  pop.PrevPage();
  EXPECT_EQ(pop.Page, 0);
  EXPECT_EQ(pop.RowAt(pop.Left + 4, pop.Top + P::kRowTop), -1);
  EXPECT_EQ(pop.RowAt(pop.Left + 100, pop.Top + P::kRowTop), 0);
  EXPECT_EQ(pop.RowAt(pop.Left + 101, pop.Top + P::kRowTop), -1);
  EXPECT_EQ(pop.RowAt(pop.Left + 50, pop.Top + P::kRowTop + 16), -1);  // between rows
}

TEST_F(CartScheduleWindow, ScrollingTwelveRows) {
  W& w = Open(4, 5);
  w.ShowCurrentTimetable(3);
  ASSERT_EQ(w.RowCount, 12);
  ASSERT_NE(w.Thumb, nullptr);
  EXPECT_EQ(w.Thumb->MinPos, 158);
  EXPECT_EQ(w.Thumb->MaxPos, 300);
  EXPECT_EQ(w.Thumb->Top, 158);
  w.ScrollUp();
  EXPECT_EQ(w.TopRow, 0);
  for (int i = 0; i < 9; ++i) w.ScrollDown();
  EXPECT_EQ(w.TopRow, 5);
  EXPECT_EQ(w.Thumb->Top, 300);
  const std::vector<TDrawnText> rows = RowTexts(w);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].Text, "6.梅庄山洞站");
  EXPECT_EQ(rows.back().Y, W::kTop + W::kRowTop + 6 * W::kRowStep);
  w.ScrollUp();
  EXPECT_EQ(w.TopRow, 4);
  EXPECT_EQ(w.Thumb->Top, 158 + 142 * 4 / 5);
  // The dragged thumb sets the top row; its release puts it on the row.
  w.Thumb->SetPosition(229);
  w.ThumbMoved();
  EXPECT_EQ(w.TopRow, 2);
  w.PlaceThumb();
  EXPECT_EQ(w.Thumb->Top, 158 + 142 * 2 / 5);
  // A new timetable starts at the top again.
  w.ShowCurrentTimetable(4);
  EXPECT_EQ(w.TopRow, 0);
  EXPECT_EQ(w.Thumb->Top, 158);
  // Ten rows scroll by three; three rows not at all.
  w.ShowHourlyTimetable(0);
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  EXPECT_EQ(w.TopRow, 3);
  EXPECT_EQ(w.Thumb->Top, 300);
  W& boat = Open(14);
  boat.ScrollDown();
  boat.Thumb->SetPosition(250);
  boat.ThumbMoved();
  EXPECT_EQ(boat.TopRow, 0);
  boat.PlaceThumb();
  EXPECT_EQ(boat.Thumb->Top, 158);
}

TEST_F(CartScheduleWindow, AStationOutsideTheStationsReadsNoTableOutside) {
  for (int32_t station : {0, 20, 255, 270, -3}) {
    W& w = Open(station, 7);
    EXPECT_EQ(w.Pop->Entries.size(), 20u) << station;
    for (int32_t entry : {0, 9, 18, 19}) {
      w.ChooseEntry(entry);
      EXPECT_EQ(w.HighlightStop, 0) << station << " " << entry;
      for (const TDrawnText& t : RowTexts(w)) EXPECT_EQ(t.Colour, kCyan) << station;
    }
    w.ChooseEntry(20);
    w.ChooseEntry(-1);
    EXPECT_EQ(w.Shown, 3) << station;
  }
}

TEST_F(CartScheduleWindow, TheCloseBoxClosesTheWindowAndItsList) {
  W& w = Open(14);
  w.ShowLineList();
  Frame();
  ASSERT_EQ(MenuHandler->Popup, w.Pop.get());
  ASSERT_NE(w.CloseBox, nullptr);
  const TPoint origin = w.GetClientOrigin();
  ClickAt(origin.X + w.CloseBox->Left + 8, origin.Y + w.CloseBox->Top + 8);
  EXPECT_EQ(Dru_CartSchedule, nullptr);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

}  // namespace cart_schedule_window_test
