// The multi-kind pop-up: its openers and closers, the rows by kind with
// their messages, the task countdown and time-out, the siege entry with its
// refusals, the large frame of the server's answers and kind 254's number
// dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "core/GameTickMs.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/role/Tqo_Role.h"

namespace popup_list_test {

using namespace headquarters_world;
using P = Trov_Pop_5;
using Lines = std::vector<std::string>;

class PopupList : public HeadquartersWorld {
 protected:
  PopupList() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    GoTo(9606);
    Sent();
  }
  P& Open(int32_t rows, int32_t kind) {
    P& w = Pop5Window();
    w.DecisionStart = GameClockMs();
    w.Show(rows, kind);
    MoveTo(0, 0);
    return w;
  }
  // A point inside row i (1-based) of the standard frame.
  static int32_t RowX() { return P::kLeft + 18 + 4; }
  static int32_t RowY(int32_t i) { return P::kTop + 45 + 25 * (i - 1) + 5; }
  void ClickRow(int32_t i) { ClickAt(RowX(), RowY(i)); }
  bool Closed() {
    Frame();
    return Rov_Pop_5 == nullptr;
  }
  // The first `n` bytes of the one request sent, next to the expected ones.
  static std::string Head(const std::string& request, size_t n) { return request.substr(0, n); }
};

// --- Show, frames and rows -----------------------------------------------------------------

TEST_F(PopupList, ShowStoresTheKindAndRowsAndEveryPaintKeepsTheWindowFocusedAndModal) {
  P& w = Open(3, P::kHistoryMenu);
  EXPECT_EQ(w.Kind, 0);
  EXPECT_EQ(w.RowCount, 3);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetFocus(nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
}

TEST_F(PopupList, TheServersAnswersTakeTheLargeFrame) {
  const struct {
    int32_t kind;
    bool large;
  } cases[] = {{0, false}, {251, false}, {252, true}, {253, true}, {254, true}, {255, false}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    P& w = Open(0, c.kind);
    EXPECT_EQ(w.Left, c.large ? P::kLargeLeft : P::kLeft);
    EXPECT_EQ(w.Top, c.large ? P::kLargeTop : P::kTop);
    EXPECT_EQ(w.Width, c.large ? P::kLargeWidth : P::kWidth);
    EXPECT_EQ(w.Height, c.large ? P::kLargeHeight : P::kHeight);
  }
  ClosePop5();
}

TEST_F(PopupList, MoreRowsThanTheKindsListShowOnlyTheListsRows) {
  const struct {
    int32_t kind, rows, shown;
  } cases[] = {{0, 9, 3}, {2, 2, 2}, {5, 5, 2}, {11, 4, 3}, {12, 3, 2}, {251, 3, 2}, {255, 9, 5}, {16, 3, 0}, {100, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Open(c.rows, c.kind).ShownRows(), c.shown);
  }
  ClosePop5();
  // A click where a fourth row would be does nothing.
  Open(9, P::kPrizeMenu);
  ClickRow(4);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Closed());
  ClosePop5();
}

TEST_F(PopupList, TheRowsAreDrawnAndTheHoveredOneHighlighted) {
  Open(3, P::kPrizeMenu);
  MoveTo(RowX(), RowY(2));
  EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 70, "兑换《武林霸主》奖项", 31, 16, 12 * 20, 2016));
  EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 45, "兑换《武林盟主》奖项", 2113, 16, 12 * 20));
  EXPECT_TRUE(TextShown(P::kLeft + 60, P::kTop + 20, "兑换武林盟主奖项", 31, 12, 192));
  ClosePop5();
}

// --- Tournament menus, coin exchange, arena --------------------------------------------------

TEST_F(PopupList, TheHeroListRowStoresTheRankingCategoryAndQueries) {
  Open(3, P::kHistoryMenu);
  ClickRow(2);
  EXPECT_EQ(Role->HistoryDivision, 2);
  EXPECT_EQ(Sent(), Lines{Request("[9B 04 00 00 02]")});
  EXPECT_TRUE(Closed());
}

TEST_F(PopupList, TheScheduleRowShowsTheTournamentQueryWindow) {
  Open(3, P::kRaceMenu);
  ClickRow(1);
  EXPECT_TRUE(Closed());
  ASSERT_NE(WugonRaceForm, nullptr);
  EXPECT_EQ(WugonRaceForm->Division, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PopupList, ThePrizeRowSendsItsChoice) {
  Open(3, P::kPrizeMenu);
  ClickRow(3);
  EXPECT_EQ(Sent(), Lines{Request("[9B 05 03]")});
  EXPECT_TRUE(Closed());
}

TEST_F(PopupList, TheCoinExchangeConfirmsAndStaysOrCancelsAndCloses) {
  Open(2, P::kCoinExchange);
  ClickRow(1);
  EXPECT_EQ(Sent(), Lines{Request("[31 43]")});
  EXPECT_FALSE(Closed());
  ClickRow(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Closed());
}

TEST_F(PopupList, TheArenaMenuRowsSendTheirQueriesAndClose) {
  const char* const expected[] = {"[31 2B 64]", "[31 2B 00]", "[31 5A 01]", "[31 5A 02]", "[31 5A 03 00 00]"};
  for (int32_t row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    Open(5, P::kArenaMenu);
    ClickRow(row);
    EXPECT_EQ(Sent(), Lines{Request(expected[row - 1])});
    EXPECT_TRUE(Closed());
  }
}

TEST_F(PopupList, AClickOutsideEveryRowDoesNothing) {
  for (int32_t kind : {0, 2, 5, 251, 255}) {
    SCOPED_TRACE(kind);
    Open(5, kind);
    ClickAt(P::kLeft + 200, P::kTop + 170);  // below the fifth row
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(Closed());
  }
  ClosePop5();
}

// --- Task decisions ---------------------------------------------------------------------------

TEST_F(PopupList, EveryTaskKindHasItsGroupAndFightNumber) {
  const struct {
    int32_t kind, group, fight;
  } cases[] = {{3, 1, 430200},   {4, 1, 460000},   {5, 2, 645500},   {6, 2, 645600},   {7, 3, 380300},
               {8, 3, 380900},   {9, 4, 127501},   {10, 4, 127502},  {14, 5, 491500},  {15, 5, 491600},
               {17, 6, 211400},  {18, 6, 211600},  {19, 7, 1713400}, {20, 7, 1713200}, {21, 7, 1713700},
               {22, 7, 1713300}, {23, 7, 1713300}, {24, 8, 251301},  {25, 8, 251601},  {26, 9, 1736603},
               {27, 9, 1736808}, {28, 10, 1739900}, {29, 10, 1740100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const P::TTask* t = P::TaskOf(c.kind);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->group, c.group);
    EXPECT_EQ(t->fight, c.fight);
  }
  for (int32_t kind : {0, 2, 11, 13, 16, 30, 251, 255}) EXPECT_EQ(P::TaskOf(kind), nullptr) << kind;
}

TEST_F(PopupList, ContinuingATaskSendsTheDecisionAndTheFightRequest) {
  Open(2, 5);
  ClickRow(1);
  const Lines sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Request("[9B 1C 01 02]"));
  // Target 0, mode 1, the bytes 1 0 14 0 0, fight number 645500 (0x9D97C).
  const std::string head = Request("[30 00 00 00 00 01 01 00 0E 00 00 7C D9 09 00]");
  EXPECT_EQ(Head(sent[1], head.size()), head);
  EXPECT_TRUE(Closed());
}

TEST_F(PopupList, GivingUpATaskSendsItsGroup) {
  Open(2, 22);
  ClickRow(2);
  EXPECT_EQ(Sent(), Lines{Request("[9B 1C 02 07]")});
  EXPECT_TRUE(Closed());
}

TEST_F(PopupList, TheCountdownTurnsWhiteOnRedBelowSixtySecondsAndGivesUpAtTheEnd) {
  P& w = Open(2, 5);
  Wait(120000);
  Frame();
  EXPECT_EQ(w.RemainingSeconds, 60);
  EXPECT_TRUE(TextShown(P::kLeft + 60, P::kTop + 20, "剩余思考时间:60秒", 31, 16, 360, 2016));
  Wait(1000);
  Frame();
  EXPECT_EQ(w.RemainingSeconds, 59);
  EXPECT_TRUE(TextShown(P::kLeft + 60, P::kTop + 20, "剩余思考时间:59秒", 65535, 16, 360, 63488));
  EXPECT_TRUE(Sent().empty());
  Wait(58999);
  EXPECT_FALSE(Closed());
  Wait(1);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Sent(), Lines{Request("[9B 1C 02 02]")});
}

TEST_F(PopupList, ADecisionStartedThirtySecondsAgoShowsOneHundredFiftySeconds) {
  Wait(40000);
  P& w = Pop5Window();
  w.DecisionStart = GameClockMs() - 30000;
  w.Show(2, 3);
  Frame();
  EXPECT_EQ(w.RemainingSeconds, 150);
  Wait(149999);
  EXPECT_FALSE(Closed());
  Wait(1);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Sent(), Lines{Request("[9B 1C 02 01]")});
}

TEST_F(PopupList, TheCountdownUsesTheUnsignedDifferenceOfTheClock) {
  P w;
  w.DecisionStart = 0xFFFFF000u;  // 4096 ms before the clock wrapped
  EXPECT_EQ(w.SecondsLeft(904), 175);
  EXPECT_EQ(w.SecondsLeft(0xFFFFF000u + 180000), 0);
  EXPECT_EQ(w.SecondsLeft(0xFFFFF000u + 179999), 1);
  // A start "after" the clock is a long wait, never a negative one.
  w.DecisionStart = 5000;
  EXPECT_EQ(w.SecondsLeft(4000), 0);
}

// --- Siege entry --------------------------------------------------------------------------------

TEST_F(PopupList, TheSiegeRowsEnterTheTargetWithTheirOption) {
  const struct {
    int32_t kind, row, option;
  } cases[] = {{11, 1, 0}, {11, 2, 1}, {11, 3, 2}, {12, 2, 1}, {13, 2, 2}, {13, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row));
    MenuHandler->SiegeTargetMap = 9603;
    SceneCtrl->HeadquartersCheckOff = false;
    Open(c.kind == 11 ? 3 : 2, c.kind);
    ClickRow(c.row);
    const Lines sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The scene change to the target: opcode, 32-bit sequence number, map,
    // the point, change kind 7.
    ASSERT_GE(sent[0].size(), 12u);
    EXPECT_EQ(sent[0][0], '\x08');
    EXPECT_EQ(sent[0].substr(5, 2), std::string("\x83\x25"));
    EXPECT_EQ(sent[0][11], 7) << "change kind 7";
    const std::string head = Request("[30 00 00 00 00 01 02 01 05 00 05 83 25 00 00]");
    EXPECT_EQ(Head(sent[1], head.size()), head);
    // The option is the request's last 16-bit field.
    ASSERT_GE(sent[1].size(), head.size() + 8);
    EXPECT_EQ(static_cast<uint8_t>(sent[1][head.size() + 6]), c.option);
    EXPECT_TRUE(SceneCtrl->HeadquartersCheckOff);
    EXPECT_FALSE(Closed()) << "the battle start closes it";
  }
  ClosePop5();
}

TEST_F(PopupList, AStatusRefusesTheVehiclesButNotTheDirectEntry) {
  MenuHandler->SiegeTargetMap = 9603;
  Role->SetStatusValue(27, 1);
  Open(3, P::kSiegeBoth);
  for (int32_t row : {2, 3}) {
    ClickRow(row);
    EXPECT_EQ(Notices(), Lines{"状态中无法使用"});
    EXPECT_TRUE(Sent().empty());
  }
  ClickRow(1);
  EXPECT_EQ(Sent().size(), 2u);
  ClosePop5();
}

TEST_F(PopupList, AHoveredVehicleRowShowsItsItemAndTheDirectEntryNone) {
  const struct {
    int32_t kind, row;
    uint16_t item;
  } cases[] = {{11, 1, 0},     {11, 2, 48038}, {11, 3, 48039}, {12, 1, 0}, {12, 2, 48038},
               {13, 2, 48039}, {13, 1, 0},     {11, 0, 0},     {5, 2, 0},  {251, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " row " + std::to_string(c.row));
    EXPECT_EQ(Open(3, c.kind).VehicleItem(c.row), c.item);
  }
  // The hovered row is the one whose rectangle holds the mouse.
  P& w = Open(3, P::kSiegeBoth);
  EXPECT_EQ(w.HoveredRow(RowX(), RowY(1)), 1);
  EXPECT_EQ(w.HoveredRow(RowX(), RowY(3)), 3);
  EXPECT_EQ(w.HoveredRow(P::kLeft + 5, RowY(1)), 0);
  ClosePop5();
}

TEST_F(PopupList, WithoutASiegeTargetTheEntrySendsNothing) {
  for (int32_t target : {0, 9600, 9614}) {
    SCOPED_TRACE(target);
    MenuHandler->SiegeTargetMap = target;
    Open(3, P::kSiegeBoth);
    ClickRow(1);
    EXPECT_TRUE(Sent().empty());
  }
  ClosePop5();
}

// --- The large frame ----------------------------------------------------------------------------

TEST_F(PopupList, TheNextMatchShowsTheOpponentAndTheTime) {
  P& w = Open(0, P::kNextMatch);
  w.InfoLines = {"Ann"};
  w.NextMatchTime = "2026/5/1 , 20:00:00";
  Frame();
  EXPECT_TRUE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 120, "下次比赛对手: Ann", 31, 12, 400));
  EXPECT_TRUE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 150, w.NextMatchTime, 31, 12, 12 * 19));
  ClosePop5();
}

TEST_F(PopupList, TheTopEightNumbersItsLinesAndAnEmptyListShowsOnlyTheTitle) {
  P& w = Open(0, P::kTopEight);
  w.InfoLines = {"Ann", "Bob"};
  Frame();
  EXPECT_TRUE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 140, "2. Bob", 31, 12, 400));
  w.InfoLines.clear();
  Frame();
  EXPECT_FALSE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 120, "1. Ann", 31, 12, 400));
  ClosePop5();
}

TEST_F(PopupList, ThePastEditionsLinkAsksForANumberAndTheWindowWaitsUndrawn) {
  P& w = Open(0, P::kPastEditions);
  const int32_t linkX = P::kLargeLeft + 62, linkY = P::kLargeTop + 85;
  struct {
    bool ok;
    const char* text;
    const char* sent;
  } cases[] = {{true, "7", "[31 5A 03 07 00]"}, {false, "7", nullptr}, {true, "0", nullptr}, {true, "x", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ClickAt(linkX, linkY);
    EXPECT_FALSE(w.PaintingEnabled);
    ASSERT_TRUE(TextInputForm->Visible);
    // Undrawn: a cleared frame stays without the title.
    frame_.Fill(0);
    Frame();
    EXPECT_FALSE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 40, "请点选查询项目", 63488, 18, 192, 0, 0, true));
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.text);
    EXPECT_TRUE(w.PaintingEnabled);
    EXPECT_EQ(Sent(), c.sent ? Lines{Request(c.sent)} : Lines{});
    Frame();
    EXPECT_TRUE(TextShown(P::kLargeLeft + 40, P::kLargeTop + 40, "请点选查询项目", 63488, 18, 192, 0, 0, true));
    EXPECT_EQ(Rov_Pop_5, &w);
  }
  ClosePop5();
}

// --- Openers and closers ------------------------------------------------------------------------

TEST_F(PopupList, TheSceneEffectsOpenOnlyWhenNoPopupIsOpen) {
  EXPECT_TRUE(OpenPop5WhenClosed(3, 1));
  EXPECT_EQ(Rov_Pop_5->Kind, 1);
  EXPECT_FALSE(OpenPop5WhenClosed(3, 2));
  EXPECT_EQ(Rov_Pop_5->Kind, 1);
  ServiceWindowHooks.ShowPop5(12, 2);  // the headquarters entry re-shows the open one
  EXPECT_EQ(Rov_Pop_5->Kind, 12);
  ClosePop5();
}

TEST_F(PopupList, TheSceneEntryClosesTheFirstTaskGroupAndTheBattleStartAny) {
  for (int32_t kind : {3, 4}) {
    Open(2, kind);
    ClosePop5OnSceneEntry();
    EXPECT_TRUE(Closed()) << kind;
  }
  for (int32_t kind : {5, 0, 11, 251}) {
    Open(2, kind);
    ClosePop5OnSceneEntry();
    EXPECT_FALSE(Closed()) << kind;
    ClosePop5();
    EXPECT_TRUE(Closed()) << kind;
  }
}

TEST_F(PopupList, TheCoinExchangerOfMap8000AsksFirst) {
  GoTo(8000);
  const struct {
    uint16_t kind;
    uint8_t type;
    bool opens;
  } cases[] = {{39007, 199, true}, {39007, 198, false}, {39003, 199, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Tqo_NPC npc;
    npc.KindId = c.kind;
    npc.Sect = c.type;
    Wait(1000);
    npc.DoSelect();
    EXPECT_EQ(Rov_Pop_5 != nullptr, c.opens);
    if (c.opens) {
      EXPECT_EQ(Rov_Pop_5->Kind, 251);
      EXPECT_EQ(Rov_Pop_5->RowCount, 2);
    }
    ClosePop5();
    Frame();
  }
  // Elsewhere it does not.
  GoTo(8206);
  Tqo_NPC npc;
  npc.KindId = 39007;
  npc.Sect = 199;
  Wait(1000);
  npc.DoSelect();
  EXPECT_EQ(Rov_Pop_5, nullptr);
}

}  // namespace popup_list_test
