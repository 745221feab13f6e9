// The destination window of a docked coach or boat: the current stop and
// the later stops it offers (also for a station off the cart's line), the
// drop-down's rows and clicks, the boarding requests alone, with a pass and
// with the team, the refusal without a fitting ticket, and the closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartGoal.h"
#include "windows/travel/TDru_CartGoalPop.h"
#include "world/travel/CartTickets.h"
#include "world/travel/CartWindowHooks.h"
#include "world/travel/TDru_CartManager.h"
#include "world/role/Tqo_Role.h"

namespace cart_goal_window_test {

using command_test::kOwnId;
using W = TDru_CartGoal;
using P = TDru_CartGoalPop;

constexpr int32_t kCart = 101;

class CartGoalWindow : public command_test::CommandWorld {
 protected:
  CartGoalWindow() {
    CreateGlobal(StageLifetime(), Dru_CartManager, "Dru_CartManager");
    InstallCartWindowHooks();
  }

  W& Open(int32_t line, int32_t station, int32_t cart = kCart) {
    CartWindowHooks.OpenCartGoal(cart, line, station);
    EXPECT_NE(Dru_CartGoal, nullptr);
    Frame();
    return *Dru_CartGoal;
  }
  static void Carry(uint16_t item, uint16_t value, uint8_t key = 200) {
    Tqo_Role::TBag& b = Role->Bags[3];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, static_cast<int16_t>(value), key, 1, 0, 0};
    ++b.ItemCount;
  }
  static void CarryTicket(int32_t line, int32_t from, int32_t kind, int32_t to, uint8_t key = 200) {
    Carry(CartTicketItem(line), PackTicketValue(from, kind, to), key);
  }
  static void JoinTeam(int32_t leader, std::vector<int32_t> members) {
    Role->Team.InTeam = true;
    Role->Team.LeaderId = leader;
    Role->Team.MemberCount = static_cast<int32_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) Role->Team.Members[i].Id = members[i];
  }
  void ClickAt(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // Opens the drop-down and clicks its row (0-based, on the first page).
  void ChooseRow(int32_t row) {
    ASSERT_NE(Dru_CartGoal, nullptr);
    Dru_CartGoal->ShowDestinationList();
    Frame();
    ASSERT_EQ(MenuHandler->Popup, Dru_CartGoal->Pop.get());
    const P& pop = *Dru_CartGoal->Pop;
    ClickAt(pop.Left + P::kTextLeft + 4, pop.Top + P::kRowTop + P::kRowStep * row + 5);
  }
  // The OK button's middle on the screen.
  void ClickOk() {
    ASSERT_NE(Dru_CartGoal, nullptr);
    ASSERT_NE(Dru_CartGoal->OkButton, nullptr);
    const Tqo_GrBasic& ok = *Dru_CartGoal->OkButton;
    const TPoint origin = Dru_CartGoal->GetClientOrigin();
    ClickAt(origin.X + ok.Left + 20, origin.Y + ok.Top + 10);
  }
  static std::string Boarding(int32_t sub, int32_t station, uint16_t item, uint16_t value, uint8_t key,
                              const std::string& tail = "") {
    return Request("[99 0" + std::to_string(sub) + "] + uint16 " + std::to_string(kCart) + " + uint8 " +
                   std::to_string(station) + " + uint16 " + std::to_string(item) + " + uint16 " +
                   std::to_string(value) + " + uint8 " + std::to_string(key) + tail);
  }
};

TEST_F(CartGoalWindow, OpensOnTheCartsStopWithTheLaterStops) {
  W& w = Open(1, 10);
  EXPECT_EQ(w.Left, W::kLeft);
  EXPECT_EQ(w.Top, W::kTop);
  EXPECT_EQ(w.Width, W::kWidth);
  EXPECT_EQ(w.Height, W::kHeight);
  EXPECT_EQ(w.CurrentStop, 2);
  EXPECT_EQ(w.CurrentStopName, "扬 州 站");
  EXPECT_EQ(w.DestinationStops, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_EQ(w.DestinationNames.size(), 8u);
  EXPECT_EQ(w.DestinationNames.front(), "衡 山 站");
  EXPECT_EQ(w.DestinationNames.back(), "京 城 站");
  EXPECT_EQ(w.Pop->ItemCount, 8);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(CartWindowHooks.CartGoalOpen());
  const std::vector<TDrawnText> texts = w.FrameTexts();
  const TDrawnText* stop = FindDrawnText(texts, "扬 州 站");
  ASSERT_NE(stop, nullptr);
  EXPECT_TRUE(stop->Large);
  EXPECT_EQ(stop->X, W::kLeft + 68);
  EXPECT_EQ(stop->Colour, 0x001F);
  const TDrawnText* line = FindDrawnText(texts, "京华上行线");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Y, W::kTop + 50);
  EXPECT_NE(FindDrawnText(texts, "请选择欲到达的站名"), nullptr);
  EXPECT_EQ(texts.size(), 3u);  // no destination chosen
}

TEST_F(CartGoalWindow, DestinationsByLineAndStation) {
  struct Case {
    int32_t Line, Station;
    std::string StopName;
    std::vector<int32_t> Stops;
  };
  const Case cases[] = {
      {1, 17, "外国市集", {10}},        // the last stop but one
      {6, 14, "扬州港", {2, 3}},        // a boat's first stop
      {5, 16, "艋舯港", {3}},
      {3, 9, "雁门马洞站", {12}},
      {2, 1, "京 城 站", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      // Off the line: line 1 takes the station number as its stop...
      {1, 6, "西 夏 站", {7, 8, 9, 10}},
      {1, 12, "", {}},
      // ...the other lines have no current stop.
      {2, 6, "", {}},
      {4, 2, "", {}},
      {5, 15, "", {}},
  };
  for (const Case& c : cases) {
    W& w = Open(c.Line, c.Station);
    EXPECT_EQ(w.CurrentStopName, c.StopName) << c.Line << " " << c.Station;
    EXPECT_EQ(w.DestinationStops, c.Stops) << c.Line << " " << c.Station;
    EXPECT_EQ(w.DestinationNames.size(), c.Stops.size());
    w.Close();
    EXPECT_EQ(Dru_CartGoal, nullptr);
  }
}

TEST_F(CartGoalWindow, TheDropDownChoosesOnlyARowWithADestination) {
  W& w = Open(6, 14);
  const P& pop = *w.Pop;
  EXPECT_EQ(pop.VisibleRows, 2);
  ChooseRow(2);  // below the two rows
  EXPECT_EQ(w.ChosenIndex(), -1);
  ChooseRow(1);
  EXPECT_EQ(w.ChosenIndex(), 1);
  const std::vector<TDrawnText> texts = w.FrameTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts.back().Text, "扬州港");
  EXPECT_EQ(texts.back().Colour, 0xFFFF);
  EXPECT_EQ(texts.back().X, W::kLeft + 60);
  EXPECT_EQ(texts.back().Y, W::kTop + 114);
  // The rows: the one under the mouse green on red, the other blue.
  const std::vector<TDrawnText> rows = pop.FrameTexts(pop.Left + 20, pop.Top + 12);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Text, "赤嵌港");
  EXPECT_EQ(rows[0].Colour, 0x07E0);
  EXPECT_EQ(rows[0].Back, 0xF800);
  EXPECT_EQ(rows[1].Colour, 0x001F);
  EXPECT_EQ(rows[1].Back, 0);
  EXPECT_EQ(rows[1].Y, pop.Top + 30);
  // Left of the click area nothing is chosen; right of the text start
  // it is.
  EXPECT_EQ(pop.RowAt(pop.Left + 3, pop.Top + 12), -1);
  EXPECT_EQ(pop.RowAt(pop.Left + 4, pop.Top + 12), 0);
  EXPECT_EQ(pop.RowAt(pop.Left + 133, pop.Top + 12), -1);
}

TEST_F(CartGoalWindow, BoardsAloneWithTheCheapestTicket) {
  CarryTicket(1, 1, 1, 5);
  CarryTicket(1, 2, 1, 4, 7);
  W& w = Open(1, 10);  // stop 2
  ChooseRow(1);        // stop 4
  ClickOk();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Boarding(1, 10, 38001, PackTicketValue(2, 1, 4), 7)}));
  EXPECT_EQ(Dru_CartManager->BoardingPending, 1);
  EXPECT_EQ(Dru_CartGoal, nullptr);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(CartGoalWindow, AloneAGroupTicketGivesWayToThePass) {
  CarryTicket(1, 1, 7, 10);
  Carry(38101, 0, 3);
  Carry(38104, 11, 4);
  Open(1, 10);
  ChooseRow(3);  // stop 6
  ClickOk();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Boarding(1, 10, 38104, 11, 4, " + uint8 6")}));
  EXPECT_EQ(Dru_CartManager->BoardingPending, 1);
}

TEST_F(CartGoalWindow, ATeamLeaderBoardsTheTeam) {
  JoinTeam(kOwnId, {6001, 6002, 6003});
  CarryTicket(6, 1, 1, 3);
  CarryTicket(6, 1, 7, 3);
  Open(6, 14);
  ChooseRow(0);
  ClickOk();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Boarding(
                                3, 14, 38006, PackTicketValue(1, 7, 3), 200,
                                " + int32 5000 + int32 6001 + int32 6002 + int32 6003")}));
  EXPECT_EQ(Dru_CartManager->BoardingPending, 1);
}

TEST_F(CartGoalWindow, ATeamLeaderWithAPassNamesTheDestinationBeforeTheIds) {
  JoinTeam(kOwnId, {6001});
  Carry(38102, 0, 5);
  Open(5, 14);
  ChooseRow(0);
  ClickOk();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Boarding(3, 14, 38102, 0, 5, " + uint8 2 + int32 5000 + int32 6001")}));
}

TEST_F(CartGoalWindow, AMemberWhoIsNotTheLeaderBoardsAloneWithAnyKind) {
  JoinTeam(6001, {6001, 6002});
  CarryTicket(1, 1, 7, 10);
  Open(1, 1);
  ChooseRow(0);
  ClickOk();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Boarding(1, 1, 38001, PackTicketValue(1, 7, 10), 200)}));
}

TEST_F(CartGoalWindow, WithoutAFittingTicketNothingIsSent) {
  struct Case {
    const char* Name;
    uint8_t Pending;
  };
  for (const Case& c : {Case{"flag clear", 0}, Case{"flag set", 1}}) {
    Role->Bags[3] = {};
    CarryTicket(1, 3, 1, 10);  // bought from a later stop
    CarryTicket(2, 1, 1, 10);  // another line
    Dru_CartManager->BoardingPending = c.Pending;
    Open(1, 10);
    ChooseRow(0);
    ClickOk();
    EXPECT_TRUE(TakeRequests().empty()) << c.Name;
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"身上无符合的票"})) << c.Name;
    EXPECT_EQ(Dru_CartManager->BoardingPending, c.Pending) << c.Name;
    EXPECT_EQ(Dru_CartGoal, nullptr) << c.Name;
  }
}

TEST_F(CartGoalWindow, OkWithoutADestinationOrCancelOnlyCloses) {
  CarryTicket(2, 1, 1, 10);
  Open(1, 10);
  ClickOk();
  EXPECT_EQ(Dru_CartGoal, nullptr);
  // A station off a coach line: nothing to choose, nothing sent.
  Open(2, 6);
  ClickOk();
  EXPECT_EQ(Dru_CartGoal, nullptr);
  Open(1, 1).Cancel();
  EXPECT_EQ(Dru_CartGoal, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Dru_CartManager->BoardingPending, 0);
}

}  // namespace cart_goal_window_test
