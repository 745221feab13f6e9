// The tournament query and history windows: the room each line takes, the
// answers' lines (schedules, results, top eight, histories, team answers)
// read with bounds, the sect answers kept to their sect, the notices, the
// queries of the items' presses and the name and edition prompts, the
// tournament pop-up's rows, the close box and the reuse on the next show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ByteCodecs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/contests/ContestEventMessages.h"
#include "platform/Input.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace tournament_windows_test {

using Lines = std::vector<std::string>;
using T = TTournamentForm;

constexpr double kDay = 45000.5;  // 15 March 2023, noon

std::string Name(const std::string& name) { return std::string(1, static_cast<char>(name.size())) + name; }
std::string Date(double value) { return DoubleToBytes(value); }
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string DateLine(double value) { return "  " + DateTimeToLocalText(value); }

class TournamentWindows : public command_test::CommandWorld {
 protected:
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The screen point inside item i of the window.
  static TPoint ItemPoint(const T& w, int32_t i) { return {w.Left + T::kItemX + 4, w.Top + w.ItemsTop + 20 * i + 4}; }
  void ClickItem(const T& w, int32_t i) { Click(ItemPoint(w, i).X, ItemPoint(w, i).Y); }
  Tqo_WugonRaceForm& Martial(int32_t division = 1) {
    GlobalWindowOnce(WugonRaceForm, "WugonRaceForm").Show(division);
    Frame();
    return *WugonRaceForm;
  }
  Tqo_FactionRaceForm& Sect(int32_t code) {
    GlobalWindowOnce(FactionRaceForm, "FactionRaceForm").Show(code);
    Frame();
    return *FactionRaceForm;
  }
  Trov_NpcRaceForm& Team() {
    GlobalWindowOnce(NpcRaceForm, "NpcRaceForm").Show();
    Frame();
    return *NpcRaceForm;
  }
  static void Receive(const std::string& payload) { OnContestEvent(payload); }
  // The prompt answered; the dialog's buttons end their press.
  void Answer(bool ok, const std::string& text) {
    testing_support::AnswerTextInput(*TextInputForm, ok, text);
    Wait(300);
    Frame();
  }
};

TEST_F(TournamentWindows, EachLineAdvancesTheNextByEighteenPixelsPerTwentySixBytes) {
  const struct {
    std::string line;
    int32_t advance;
  } cases[] = {{std::string(52, 'a'), 36}, {std::string(26, 'a'), 18}, {std::string(27, 'a'), 36},
               {" ", 18}, {"", 0}, {std::string(53, 'a'), 54}};
  for (const auto& c : cases) EXPECT_EQ(T::LineAdvance(c.line), c.advance) << c.line.size();
  Tqo_WugonRaceForm& w = Martial();
  w.Lines = {std::string(52, 'a'), "b", "", "c", " ", "d"};
  const std::vector<TDrawnText> texts = w.FrameTexts(0, 0);
  const auto y = [&](const std::string& text) {
    const TDrawnText* t = FindDrawnText(texts, text);
    return t ? t->Y - w.Top : -1;
  };
  EXPECT_EQ(y(std::string(52, 'a')), 170);
  EXPECT_EQ(y("b"), 206);
  EXPECT_EQ(y("c"), 224) << "the empty line takes no room";
  EXPECT_EQ(y("d"), 260);
  const TDrawnText* line = FindDrawnText(texts, "b");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->X - w.Left, 60);
  EXPECT_EQ(line->Width, 256);
  EXPECT_EQ(line->Colour, 0x001F);
}

TEST_F(TournamentWindows, TheFamilyDiffersInHeadingsItemsAndTops) {
  Tqo_WugonRaceForm& martial = Martial();
  Tqo_FactionRaceForm& sect = Sect(23);
  Trov_NpcRaceForm& team = Team();
  const std::vector<TDrawnText> m = martial.FrameTexts(0, 0), s = sect.FrameTexts(0, 0), t = team.FrameTexts(0, 0);
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0].Text, "请点选查询项目");
  EXPECT_TRUE(m[0].Large);
  EXPECT_EQ(m[0].Colour, 0xF800);
  EXPECT_EQ(m[0].X - martial.Left, 40);
  EXPECT_EQ(m[0].Y - martial.Top, 40);
  EXPECT_EQ(martial.Items, (Lines{"本身赛程预定时间", "玩家下一场比赛对手及时间", "玩家比赛成绩", "晋级前八强名单"}));
  EXPECT_EQ(FindDrawnText(m, "晋级前八强名单")->Y - martial.Top, 80 + 60);
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0].Text, "全真教门派竞技");
  EXPECT_EQ(s[1].Text, "请点选查询项目");
  EXPECT_EQ(s[1].Y - sect.Top, 70);
  EXPECT_EQ(FindDrawnText(s, "本身赛程预定时间")->Y - sect.Top, 110);
  EXPECT_EQ(sect.LinesTop, 200);
  EXPECT_EQ(t[0].X - team.Left, 50);
  EXPECT_EQ(team.Items, (Lines{"查询自己团队的比赛成员", "查询其他团队的比赛成员"}));
  // A sect code without a sect: no name, and no crash.
  Sect(5);
  EXPECT_EQ(FactionRaceForm->SectName, "");
  EXPECT_EQ(FactionRaceForm->Heading, "门派竞技");
  Sect(42);
  EXPECT_EQ(FactionRaceForm->SectName, "");
}

TEST_F(TournamentWindows, TheHoveredItemIsDrawnOnGreen) {
  Tqo_WugonRaceForm& w = Martial();
  const TPoint p = ItemPoint(w, 1);
  const std::vector<TDrawnText> texts = w.FrameTexts(p.X, p.Y);
  const TDrawnText* hovered = FindDrawnText(texts, "玩家下一场比赛对手及时间");
  const TDrawnText* other = FindDrawnText(texts, "本身赛程预定时间");
  ASSERT_TRUE(hovered && other);
  EXPECT_EQ(hovered->Colour, 0x001F);
  EXPECT_EQ(hovered->Back, 0x07E0);
  EXPECT_EQ(other->Colour, 0x0841);
  EXPECT_EQ(other->Back, 0);
  EXPECT_EQ(other->Width, 8 * 16 + 2);
  // The press rectangle: x 60 .. 62 + 8 x length, 16 high.
  EXPECT_EQ(w.ItemAt(w.Left + 60, w.Top + 80), 0);
  EXPECT_EQ(w.ItemAt(w.Left + 59, w.Top + 80), -1);
  EXPECT_EQ(w.ItemAt(w.Left + 61 + 8 * 16, w.Top + 80), 0);
  EXPECT_EQ(w.ItemAt(w.Left + 62 + 8 * 16, w.Top + 80), -1);
  EXPECT_EQ(w.ItemAt(w.Left + 60, w.Top + 96), -1);
  EXPECT_EQ(w.ItemAt(w.Left + 60, w.Top + 100), 1);
}

TEST_F(TournamentWindows, MartialAnswersGiveTheirLines) {
  Tqo_WugonRaceForm& w = Martial();
  Receive(Bytes({5, 0, 1}) + Name("阿明") + Date(kDay) + Date(0));
  EXPECT_EQ(w.Lines, (Lines{"个人预定赛程", "对手 阿明", "预计比赛时间", DateLine(kDay), "已无赛程"}));
  // A date-time that is no calendar date is no bout; a partial one is not read.
  Receive(Bytes({5, 0, 1}) + Name("b") + Date(std::nan("")) + Date(std::numeric_limits<double>::infinity()) + "abc");
  EXPECT_EQ(w.Lines, (Lines{"个人预定赛程", "对手 b", "已无赛程", "已无赛程"}));
  Receive(Bytes({5, 0, 2}) + Name("甲") + Date(kDay) + "乙方");
  EXPECT_EQ(w.Lines, (Lines{"玩家赛程", "选手 甲", "对手 乙方", "预计比赛时间", DateLine(kDay)}));
  Receive(Bytes({5, 0, 2}) + Name("甲") + Date(0) + "乙方");
  EXPECT_EQ(w.Lines, (Lines{"玩家赛程", "选手 甲", "已无赛程"}));
  Receive(Bytes({5, 0, 3}) + Name("a") + Name("bb") + Bytes({9}) + "cc");
  EXPECT_EQ(w.Lines, (Lines{"前八强名单", "  a", "  bb"})) << "a length past the data ends the list";
  Receive(Bytes({5, 0, 4}) + Name("甲") + Bytes({3, 1}));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲", "初赛", "  3 胜 1 负"}));
  Receive(Bytes({5, 0, 4}) + Name("甲") + Bytes({3, 1, 2, 0}));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲", "初赛", "  3 胜 1 负", "决赛", "  2 胜 0 负"}));
  Receive(Bytes({5, 0, 4}) + Name("甲") + Bytes({3, 1, 2}));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲", "初赛", "  3 胜 1 负"})) << "finals only with exactly four";
  Receive(Bytes({5, 0, 4}) + Name("甲") + Bytes({3}));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲"}));
  Receive(Bytes({5, 0, 9}) + Name("x"));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲"})) << "an unknown kind changes nothing";
  EXPECT_TRUE(TakeNotices().empty());
  Receive(Bytes({5, 0, 0}));
  EXPECT_EQ(TakeNotices(), Lines{"目前未办比赛或报名结束"});
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲"}));
}

TEST_F(TournamentWindows, AnswersWithoutTheirWindowChangeNothing) {
  Receive(Bytes({5, 0, 1}) + Name("a"));
  Receive(Bytes({8, 10, 0, 1}) + Name("a"));
  Receive(Bytes({14}) + Name("a"));
  Receive(Bytes({20, 1, 0, 1, 0}));
  EXPECT_EQ(WugonRaceForm, nullptr);
  EXPECT_EQ(FactionRaceForm, nullptr);
  EXPECT_EQ(NpcRaceForm, nullptr);
  // Cut fields drop the message.
  EXPECT_THROW(Receive(Bytes({5, 0})), TProtocolError);
  EXPECT_THROW(Receive(Bytes({6, 1, 0, 1})), TProtocolError);
  EXPECT_THROW(Receive(Bytes({9, 23, 0, 1, 0})), TProtocolError);
  EXPECT_THROW(Receive(Bytes({20, 1, 0})), TProtocolError);
  EXPECT_EQ(WugonHistoryForm, nullptr);
  EXPECT_EQ(FactionHistoryForm, nullptr);
}

TEST_F(TournamentWindows, SectAnswersKeepToTheWindowsSect) {
  Role->SetProfession(23);
  Tqo_FactionRaceForm& w = Sect(23);
  Receive(Bytes({8, 23, 0, 1}) + Name("a") + Date(-1.5) + Date(kDay));
  EXPECT_EQ(w.Lines, (Lines{"个人预定赛程", "对手 a", "比赛正在进行或已无赛程", "预计比赛时间", DateLine(kDay)}));
  Receive(Bytes({8, 24, 0, 1}) + Name("other"));
  EXPECT_EQ(w.Lines[1], "对手 a") << "another sect's answer is ignored";
  Receive(Bytes({8, 23, 0, 2}) + Name("甲") + Date(-2) + "乙");
  EXPECT_EQ(w.Lines, (Lines{"玩家赛程", "选手 甲", "比赛正在进行或已无赛程"}));
  const struct {
    std::string result;
    std::string line;
  } results[] = {{Bytes({3, 1, 2, 0}), "  5 胜 1 负"}, {Bytes({4, 2}), "  4 胜 2 负"},
                 {Bytes({200, 250, 100, 10}), "  300 胜 260 负"}};
  for (const auto& c : results) {
    Receive(Bytes({8, 23, 0, 3}) + Name("甲") + c.result);
    EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "选手 甲", c.line}));
  }
  Receive(Bytes({8, 23, 0, 0}));
  EXPECT_EQ(TakeNotices(), Lines{"未有比赛或查无此人"});
}

TEST_F(TournamentWindows, HistoriesShowTheirEditionsAndTheSectHeroCount) {
  Receive(Bytes({6, 0, 0, 1, 0}) + Name("a"));
  Receive(Bytes({6, 4, 0, 5, 0}) + Name("a"));
  EXPECT_EQ(TakeNotices(), (Lines{"目前未办比赛或报名结束", "欲查询届数尚未举办"}));
  EXPECT_EQ(WugonHistoryForm, nullptr);
  Receive(Bytes({6, 5, 0, 5, 0}) + Name("甲") + Name("乙") + Name("丙"));
  ASSERT_NE(WugonHistoryForm, nullptr);
  EXPECT_TRUE(WugonHistoryForm->Visible);
  EXPECT_EQ(WugonHistoryForm->Lines, (Lines{"比赛已举办 5 届", " 第 5 届 比赛成绩", "   1 甲", "   2 乙", "   3 丙"}));
  std::string nine;
  for (int i = 1; i <= 9; ++i) nine += Name("n" + std::to_string(i));
  Receive(Bytes({9, 23, 0, 3, 0, 2, 0}) + nine);
  ASSERT_NE(FactionHistoryForm, nullptr);
  EXPECT_EQ(FactionHistoryForm->Heading, "全真教英雄榜");
  EXPECT_EQ(FactionHistoryForm->Lines.size(), 2u + 7u);
  EXPECT_EQ(FactionHistoryForm->Lines.back(), "   7 n7");
  Tqo_FactionHistoryForm* first = FactionHistoryForm;
  Receive(Bytes({9, 10, 0, 3, 0, 2, 0}) + nine);
  EXPECT_EQ(FactionHistoryForm, first) << "reused";
  EXPECT_EQ(FactionHistoryForm->Lines, (Lines{"比赛已举办 3 届", " 第 2 届 比赛成绩", "   1 n1"}));
  Receive(Bytes({9, 10, 0, 0, 0, 1, 0}));
  Receive(Bytes({9, 10, 0, 1, 0, 2, 0}));
  EXPECT_EQ(TakeNotices(), (Lines{"目前未办比赛或报名结束", "欲查询届数尚未举办"}));
}

TEST_F(TournamentWindows, MartialItemsSendTheirQueries) {
  Tqo_WugonRaceForm& w = Martial(2);
  ClickItem(w, 0);
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 03 02 01]")});
  ClickItem(w, 3);
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 03 02 03]")});
  ClickItem(w, 1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TextInputForm->Prompt, "请输入玩家姓名");
  Answer(true, "Bob");
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 03 02 02] + text \"Bob\"")});
  ClickItem(w, 2);
  Answer(true, "Al");
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 03 02 04] + text \"Al\"")});
  ClickItem(w, 2);
  Answer(true, "");
  ClickItem(w, 1);
  Answer(false, "Bob");
  EXPECT_TRUE(TakeRequests().empty()) << "an empty or cancelled name sends nothing";
  Click(w.Left + 200, w.Top + 300);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TournamentWindows, SectQueryOneNeedsTheOwnSect) {
  Role->SetProfession(12);
  Tqo_FactionRaceForm& w = Sect(23);
  ClickItem(w, 0);
  EXPECT_EQ(TakeNotices(), Lines{"门派不符合"});
  EXPECT_TRUE(TakeRequests().empty());
  Role->SetProfession(23);
  ClickItem(w, 0);
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 07] + uint16 23 + uint8 1")});
  ClickItem(w, 2);
  Answer(true, "Al");
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 07] + uint16 23 + uint8 3 + text \"Al\"")});
}

TEST_F(TournamentWindows, HistoryItemsAskAnEditionAboveZero) {
  Receive(Bytes({6, 5, 0, 1, 0}));
  Tqo_WugonHistoryForm& w = *WugonHistoryForm;
  Frame();
  const struct {
    int division;
    std::string typed;
    std::string request;
  } cases[] = {{0, "3", "[9B 04] + uint16 3"}, {2, "7", "[9B 04] + uint16 7 + uint8 2"}, {2, "0", ""},
               {2, "65536", "[9B 04] + uint16 65535 + uint8 2"},  // the editor holds the number to its maximum
               {2, "x", ""}};
  for (const auto& c : cases) {
    Role->HistoryDivision = static_cast<uint8_t>(c.division);
    ClickItem(w, 0);
    EXPECT_EQ(TextInputForm->Prompt, "请输入查询届数");
    Answer(true, c.typed);
    EXPECT_EQ(TakeRequests(), c.request.empty() ? Lines{} : Lines{Request(c.request)}) << c.typed;
  }
  Receive(Bytes({9, 23, 0, 5, 0, 1, 0}));
  Tqo_FactionHistoryForm& s = *FactionHistoryForm;
  Frame();
  ClickItem(s, 0);
  Answer(true, "4");
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 08] + uint16 23 + uint16 4")});
}

TEST_F(TournamentWindows, TeamQueriesAndAnswers) {
  Trov_NpcRaceForm& w = Team();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ClickItem(w, 0);
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 0D 05]")});
  ClickItem(w, 1);
  Answer(false, "x");
  EXPECT_TRUE(TakeRequests().empty());
  ClickItem(w, 1);
  Answer(true, "Al");
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 0D 06] + text \"Al\"")});
  Receive(Bytes({14}) + Name("龙队") + Date(kDay) + Name("a") + Name("b"));
  EXPECT_EQ(w.Lines, (Lines{"个人预定赛程", "比赛队伍龙队", "预计比赛时间", DateLine(kDay), "队员: a", "队员: b"}));
  Receive(Bytes({14}) + Name("龙队"));
  EXPECT_EQ(w.Lines, (Lines{"个人预定赛程", "比赛队伍龙队"}));
  Receive(Bytes({15}) + Name("虎队") + Date(kDay) + Name("a"));
  EXPECT_EQ(w.Lines, (Lines{"其他玩家赛程", "比赛队伍虎队", "预计比赛时间", DateLine(kDay), " ", "队员: a"}));
  Receive(Bytes({15}) + Name("虎队") + Date(0) + Name("a"));
  EXPECT_EQ(w.Lines, (Lines{"其他玩家赛程", "比赛队伍虎队", "已无赛程", "队员: a"}));
  Receive(Bytes({16}) + Name("a"));
  EXPECT_EQ(w.Lines, (Lines{"前八强名单", "  a"}));
  Receive(Bytes({17}) + Name("龙队") + Bytes({1, 2, 3, 4}));
  EXPECT_EQ(w.Lines, (Lines{"比赛成绩", "队伍名称龙队", "初赛", "  1 胜 2 负", "决赛", "  3 胜 4 负"}));
  Receive(Bytes({18}) + Name("a"));
  EXPECT_EQ(w.Lines, (Lines{"团队的成员", "队员: a"}));
  Receive(Bytes({19}) + Name("a") + Bytes({5}));
  EXPECT_EQ(w.Lines, (Lines{"队伍名称", "队员: a"}));
  Receive(Bytes({20, 4, 0, 2, 0}));
  EXPECT_EQ(w.Lines, (Lines{"已经办 4几届", "  第2几届"}));
  Receive(Bytes({20, 4, 0, 2, 0}) + Name("a"));
  EXPECT_EQ(w.Lines, (Lines{"已经办 4几届", "  第2几届", "前八强名单", "队员: a"}));
}

TEST_F(TournamentWindows, TheTeamWindowAndItsNamePromptStopTheOwnWalk) {
  Tqo_Man& own = Own();
  own.WalkTo(own.X() + 200, own.Y());
  Trov_NpcRaceForm& w = Team();
  EXPECT_EQ(own.TargetX, own.X());
  ClickItem(w, 1);
  own.WalkTo(own.X() + 200, own.Y());
  Answer(false, "");
  EXPECT_EQ(own.TargetX, own.X()) << "the prompt's answer stops the walk, even a cancel";
}

TEST_F(TournamentWindows, TheCloseBoxHidesAndTheNextShowReuses) {
  Trov_NpcRaceForm& team = Team();
  team.Lines = {"x"};
  ASSERT_NE(team.CloseButton, nullptr);
  team.CloseBox();
  Frame();
  EXPECT_FALSE(team.Visible);
  EXPECT_NE(MenuHandler->ModalWindow, &team) << "the hidden window holds no modal state";
  EXPECT_EQ(NpcRaceForm, &team);
  Team();
  EXPECT_EQ(NpcRaceForm, &team);
  EXPECT_TRUE(team.Visible);
  EXPECT_TRUE(team.Lines.empty());
  team.CloseBox();
  Tqo_WugonRaceForm& w = Martial(1);
  w.Lines = {"x"};
  const int32_t x = w.Left + T::kCloseX + 4, y = w.Top + T::kCloseY + 4;
  Click(x, y);
  Frame();
  EXPECT_FALSE(w.Visible);
  Martial(3);
  EXPECT_EQ(WugonRaceForm, &w);
  EXPECT_EQ(w.Division, 3);
  EXPECT_TRUE(w.Lines.empty());
}

TEST_F(TournamentWindows, ThePopupsTournamentRows) {
  Pop5Window().Show(3, Trov_Pop_5::kRaceMenu);
  Rov_Pop_5->PressRow(2);
  Frame();
  EXPECT_EQ(Rov_Pop_5, nullptr);
  ASSERT_NE(WugonRaceForm, nullptr);
  EXPECT_EQ(WugonRaceForm->Division, 2);
  EXPECT_TRUE(WugonRaceForm->Visible);
  Pop5Window().Show(3, Trov_Pop_5::kHistoryMenu);
  Rov_Pop_5->PressRow(3);
  Frame();
  EXPECT_EQ(Rov_Pop_5, nullptr);
  EXPECT_EQ(Role->HistoryDivision, 3);
  EXPECT_EQ(TakeRequests(), Lines{Request("[9B 04 00 00 03]")});
  const struct {
    int32_t kind, row;
  } inert[] = {{0, 0}, {0, 4}, {1, 4}, {16, 1}, {30, 1}, {250, 2}};
  for (const auto& c : inert) {
    Pop5Window().Show(3, c.kind);
    Rov_Pop_5->PressRow(c.row);
    Frame();
    EXPECT_NE(Rov_Pop_5, nullptr) << c.kind << " " << c.row;
  }
  EXPECT_TRUE(TakeRequests().empty());
  FreeGlobal(&Rov_Pop_5);
}

}  // namespace tournament_windows_test
