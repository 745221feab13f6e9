// The two-column lists: the bidding list of a headquarters (title, rows,
// bids right-aligned, scrolling by the arrows, the thumb and its track,
// selection) and the organisation news (the war row seen from each side,
// the end date, the wrap rows, the allied rows, short and odd records).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "core/GameCalendar.h"
#include "family/SiegeWorld.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "world/social/Tqo_PlayerManager.h"

namespace bidding_news_test {

using L = TDru_TwoColumnList;

class Bidding : public siege_test::SiegeWorld {
 protected:
  TDru_OrgCompetePrice& OpenBids(uint8_t headquarters, const std::string& records) {
    CreateGlobalWindow(Dru_OrgCompetePrice, "Dru_OrgCompetePrice", false);
    Dru_OrgCompetePrice->Open(headquarters, records);
    return *Dru_OrgCompetePrice;
  }
  static std::string Bid(const std::string& name, int64_t price) { return Byte(static_cast<int>(name.size())) + name + I64(price); }
  static std::string Bids(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Bid("org" + std::to_string(i + 1), 1000 * (i + 1));
    return s;
  }
};

TEST_F(Bidding, AnEmptyListShowsTheTitleOnly) {
  TDru_OrgCompetePrice& w = OpenBids(3, "");
  EXPECT_EQ(w.Title, "「天魁城」竞标情况");
  EXPECT_EQ(w.RowCount, 0);
  EXPECT_EQ(w.ShownCount, 0);
  EXPECT_EQ(w.Thumb->Top, 100);
  const std::vector<TDrawnText> texts = w.FrameTexts(0, 0);
  ASSERT_EQ(texts.size(), 3u);  // the title and the two headings
  EXPECT_EQ(texts[0].Text, "「天魁城」竞标情况");
  EXPECT_TRUE(texts[0].Large);
  EXPECT_EQ(texts[0].X, w.Left + 180);
  EXPECT_EQ(texts[0].Y, w.Top + 41);
  EXPECT_EQ(texts[1].Text, "---------组织名称---------");
  EXPECT_EQ(texts[2].Text, "---------竞标价---------");
  EXPECT_EQ(texts[2].X, w.Left + 312);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Frame();
  Press(w.CloseBox);
  EXPECT_EQ(Dru_OrgCompetePrice, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(Bidding, RowsAreNumberedAndBidsEndAtX488) {
  TDru_OrgCompetePrice& w = OpenBids(1, Bid("青龙会", 1234567890123LL) + Bid("X", 5));
  ASSERT_EQ(w.RowCount, 2);
  EXPECT_EQ(w.Names, (std::vector<std::string>{"1_青龙会", "2_X"}));
  EXPECT_EQ(w.Seconds, (std::vector<std::string>{"1234567890123", "5"}));
  const std::vector<TDrawnText> texts = w.FrameTexts(0, 0);
  const TDrawnText* bid = FindDrawnText(texts, "1234567890123");
  ASSERT_NE(bid, nullptr);
  EXPECT_EQ(bid->X + 13 * 8, w.Left + 488);
  EXPECT_EQ(bid->Y, w.Top + 110);
  EXPECT_EQ(FindDrawnText(texts, "5")->X, w.Left + 480);
  EXPECT_EQ(FindDrawnText(texts, "2_X")->Y, w.Top + 130);
  EXPECT_EQ(FindDrawnText(texts, "2_X")->X, w.Left + 80);
  w.Close();
}

TEST_F(Bidding, ArrowsThumbAndTrackScrollTwelveRows) {
  TDru_OrgCompetePrice& w = OpenBids(2, Bids(12));
  EXPECT_EQ(w.ShownCount, 11);
  w.ScrollUp();
  EXPECT_EQ(w.TopRow, 0);
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(w.Thumb->Top, 305);
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(FindDrawnText(w.FrameTexts(0, 0), "2_org2")->Y, w.Top + 110);
  // The track above the thumb scrolls up; at or below it down.
  testing_support::ClickAt(w.Left + 525, w.Top + 150);
  EXPECT_EQ(w.TopRow, 0);
  EXPECT_EQ(w.Thumb->Top, 100);
  // Below the thumb (a press on the thumb itself holds it).
  testing_support::ClickAt(w.Left + 525, w.Top + w.Thumb->Top + w.Thumb->Height + 2);
  EXPECT_EQ(w.TopRow, 1);

  // Dragging the thumb to the top.
  w.Thumb->SetPosition(100);
  w.ThumbDragged();
  EXPECT_EQ(w.TopRow, 0);
  w.Close();
}

TEST_F(Bidding, APressSelectsAndTheMouseLightsARow) {
  TDru_OrgCompetePrice& w = OpenBids(2, Bids(3));
  testing_support::ClickAt(w.Left + 100, w.Top + 130 + 4);
  EXPECT_EQ(w.SelectedRow, 1);
  // Past the drawn rows, or outside x 80..504: nothing.
  testing_support::ClickAt(w.Left + 100, w.Top + 170 + 4);
  testing_support::ClickAt(w.Left + 60, w.Top + 110 + 4);

  EXPECT_EQ(w.SelectedRow, 1);
  const std::vector<TDrawnText> texts = w.FrameTexts(w.Left + 200, w.Top + 112);
  const TDrawnText* lit = FindDrawnText(texts, "1_org1");
  EXPECT_EQ(lit->Colour, 0xFFE0);
  EXPECT_EQ(lit->Back, 0xF800);
  const TDrawnText* selected = FindDrawnText(texts, "2_org2");
  EXPECT_EQ(selected->Colour, 0xFFE0);
  EXPECT_EQ(selected->Back, 0);
  EXPECT_EQ(FindDrawnText(texts, "3_org3")->Colour, 0xFFFF);
  w.Close();
}

TEST_F(Bidding, ACutRecordIsLeftOut) {
  TDru_OrgCompetePrice& w = OpenBids(4, Bid("A", 1) + Byte(5) + "BB" + I32(3));
  EXPECT_EQ(w.Names, std::vector<std::string>{"1_A"});
  w.Close();
  std::vector<TDru_OrgCompetePrice::TBid> bids;
  EXPECT_FALSE(TDru_OrgCompetePrice::ReadBids(Byte(0) + I32(1), bids));
  EXPECT_TRUE(TDru_OrgCompetePrice::ReadBids(Byte(0) + I64(-7), bids));
  ASSERT_EQ(bids.size(), 1u);
  EXPECT_EQ(bids[0].Price, -7);
}

// --- The news ----------------------------------------------------------------------------

class News : public siege_test::SiegeWorld {
 protected:
  struct Record {
    std::vector<std::string> allies;
    std::string declarer, target, supporter;
    int32_t end = 0;
  };
  static std::string Field(const std::string& name, size_t width) {
    std::string f = Byte(static_cast<int>(name.size())) + name;
    f.resize(width, '\0');
    return f;
  }
  static std::string Encode(const Record& r) {
    std::string s;
    for (size_t i = 0; i < 30; ++i) s += Field(i < r.allies.size() ? r.allies[i] : "", 21);
    s += Field(r.declarer, 23) + Field(r.target, 23) + Field(r.supporter, 23) + I32(r.end);
    return s;
  }
  static void OwnPlayerLeavesOrganisation() { OwnPlayer()->OrgId = 0; }
  TDru_OrgsNews& OpenNews(const std::string& payload) {
    if (!Dru_OrgsNews) CreateGlobalWindow(Dru_OrgsNews, "Dru_OrgsNews", false);
    Dru_OrgsNews->Open(payload);
    return *Dru_OrgsNews;
  }
};

TEST_F(News, OurDeclarationWithNoSupporterAndNoEnd) {
  TDru_OrgsNews& w = OpenNews(Encode({{}, "青龙会", "X", "", 0}));
  EXPECT_EQ(w.Record.size(), 703u);
  // One war row; its 29-byte state wraps once (232 pixels), which adds
  // the one empty row that keeps its second line clear.
  ASSERT_EQ(w.RowCount, 2);
  EXPECT_EQ(w.Names[1], "");
  EXPECT_EQ(w.Seconds[1], "");
  EXPECT_EQ(w.Names[0], std::string("X") + "(" + "被宣战" + ")");
  EXPECT_EQ(w.Seconds[0], std::string("本组织向") + "X" + "宣战" + "，战争结束时间：");
  const std::vector<TDrawnText> texts = w.FrameTexts(0, 0);
  const TDrawnText* state = FindDrawnText(texts, w.Seconds[0]);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->X, w.Left + 312);
  EXPECT_EQ(state->Width, 192);
  EXPECT_NE(FindDrawnText(w.FrameTexts(0, 0), "----------状态----------"), nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.Close();
}

TEST_F(News, TheWarRowFromEachSide) {
  const int32_t end = 34560 + 2880 * 2 + 96 * 4 + 8 * 5 + 3;
  const std::string endText = "，战争结束时间：3月5日巳时3刻";
  struct Case {
    Record record;
    std::string name, state;
  };
  const Case cases[] = {
      {{{}, "青龙会", "T", "S", end}, "T(被宣战)", "本组织向T宣战_而T向S求援" + endText},
      {{{}, "D", "青龙会", "", end}, "D(宣战)", "D向我方宣战" + endText},
      {{{}, "D", "青龙会", "S", end}, "D(宣战)", "D向我方宣战_本组织向S求援" + endText},
      {{{}, "D", "T", "青龙会", end}, "D(求援)", "D向T宣战_T向我方求援" + endText},
  };
  for (const Case& c : cases) {
    TDru_OrgsNews& w = OpenNews(Encode(c.record));
    ASSERT_GE(w.RowCount, 1) << c.name;
    EXPECT_EQ(w.Names[0], c.name);
    EXPECT_EQ(w.Seconds[0], c.state);
  }
  // Neither side is ours, or no declarer: no war row.
  EXPECT_EQ(OpenNews(Encode({{}, "D", "T", "S", end})).RowCount, 0);
  EXPECT_EQ(OpenNews(Encode({{}, "", "青龙会", "S", end})).RowCount, 0);
  Dru_OrgsNews->Close();
}

TEST_F(News, WithoutAnOwnOrganisationNoWarRowIsShown) {
  OwnPlayerLeavesOrganisation();
  TDru_OrgsNews& w = OpenNews(Encode({{"A"}, "青龙会", "X", "", 0}));
  EXPECT_EQ(w.Names, std::vector<std::string>{"A"});
  w.Close();
}

TEST_F(News, LongStatesAddEmptyRows) {
  struct Case {
    std::string target;
    int32_t end;
    int32_t rows;
  };
  const std::string twenty(20, 'x');
  const Case cases[] = {
      {"A", 0, 2},       // 29 bytes: 232 pixels, one more row
      {"AB", 0, 2},      // 30 bytes
      {twenty, 0, 2},    // 48 bytes: 384 pixels, still one
      {twenty, 3, 3},    // 61 bytes with "1月1日子时3刻"
  };
  for (const Case& c : cases) {
    TDru_OrgsNews& w = OpenNews(Encode({{}, "青龙会", c.target, "", c.end}));
    EXPECT_EQ(w.RowCount, c.rows) << c.target << " " << c.end;
    for (int32_t i = 1; i < w.RowCount; ++i) {
      EXPECT_EQ(w.Names[static_cast<size_t>(i)], "");
      EXPECT_EQ(w.Seconds[static_cast<size_t>(i)], "");
    }
  }
  // A state beyond 576 pixels adds three.
  TDru_OrgsNews& w = OpenNews(Encode({{}, "青龙会", twenty, twenty, 3}));
  EXPECT_EQ(w.RowCount, 4);
  w.Close();
}

TEST_F(News, ThirtyAlliesGiveThirtyRowsAndNineteenSteps) {
  Record r;
  for (int i = 0; i < 30; ++i) r.allies.push_back("ally" + std::to_string(i));
  TDru_OrgsNews& w = OpenNews(Encode(r));
  ASSERT_EQ(w.RowCount, 30);
  EXPECT_EQ(w.Names[29], "ally29");
  EXPECT_EQ(w.Seconds[0], "\xB5\xB2\xB7\xF9");
  EXPECT_EQ(w.ShownCount, 11);
  int steps = 0;
  for (int i = 0; i < 40; ++i) {
    const int32_t before = w.TopRow;
    w.ScrollDown();
    if (w.TopRow != before) ++steps;
  }
  EXPECT_EQ(steps, 19);
  EXPECT_EQ(w.Thumb->Top, 305);
  w.Close();
}

TEST_F(News, WarRowComesBeforeTheAllies) {
  TDru_OrgsNews& w = OpenNews(Encode({{"", "B"}, "D", "青龙会", "", 0}));
  EXPECT_EQ(w.Names, (std::vector<std::string>{"D(宣战)", "", "B"}));
  EXPECT_EQ(w.Seconds[2], "\xB5\xB2\xB7\xF9");
  w.Close();
}

TEST_F(News, ShortRecordsAndLongNames) {
  // A record of 100 bytes: the rest reads as 0.
  std::string shortRecord = Encode({{"A", "B"}, "", "", "", 0}).substr(0, 100);
  TDru_OrgsNews& w = OpenNews(shortRecord);
  EXPECT_EQ(w.Names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(w.Record.size(), 703u);
  // A 22-byte target whose 20th byte starts a double-byte character: cut
  // before it. An ally's length past its field reads the field only.
  std::string record = Encode({{}, "青龙会", "", "", 0});
  const std::string longName = std::string(19, 'a') + "中" + "b";
  record.replace(653, 23, Byte(22) + longName);
  record[21] = static_cast<char>(40);
  record.replace(22, 20, std::string(20, 'z'));
  TDru_OrgsNews& cut = OpenNews(record);
  EXPECT_EQ(cut.Target(), std::string(19, 'a'));
  EXPECT_EQ(cut.Ally(1), std::string(20, 'z'));
  EXPECT_EQ(cut.Names[0], std::string(19, 'a') + "(被宣战)");
  // A longer record is read to 703 bytes.
  TDru_OrgsNews& longer = OpenNews(Encode({{"A"}, "", "", "", 0}) + "tail");
  EXPECT_EQ(longer.Record.size(), 703u);
  longer.Close();
}

TEST_F(News, ANegativeEndShowsNoDate) {
  TDru_OrgsNews& w = OpenNews(Encode({{}, "青龙会", "X", "", -5}));
  EXPECT_EQ(w.Seconds[0], "本组织向X宣战，战争结束时间：");
  w.Close();
}

TEST(GameMonthDay, TextsOfGameTimes) {
  EXPECT_EQ(GameMonthDayText(0), "");
  EXPECT_EQ(GameMonthDayText(-1), "");
  EXPECT_EQ(GameMonthDayText(34560 + 2880 * 2 + 96 * 4 + 8 * 5 + 3), "3月5日巳时3刻");
  EXPECT_EQ(GameMonthDayText(1), "1月1日子时1刻");
  EXPECT_EQ(GameMonthDayText(34559), "12月30日亥时7刻");
  EXPECT_EQ(GameMonthDayText(INT32_MAX), GameMonthDayText(INT32_MAX % 34560 + 34560));
}

}  // namespace bidding_news_test
