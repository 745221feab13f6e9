// Buying a coach ticket and riding with it over the loopback test server,
// as the demo player meets it on map 1000: the ticket clerk's window sells
// a line-1 ticket from 京城站 to the next stop, which the server puts into
// the bag; the timetable keeper shows line 1's first run with this station
// red; "#coach" docks a coach, whose click opens the destination window on
// the current stop; choosing the next stop and OK sends the boarding
// request with the ticket, the server seats the rider and the coach takes
// him to 扬州.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/CartLineSamples.h"
#include "testkit/CoachSamples.h"
#include "testkit/CoachScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "windows/travel/TDru_CartGoal.h"
#include "windows/travel/TDru_CartGoalPop.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/travel/TDru_CartSchedulePop.h"
#include "windows/travel/TDru_CartTicket.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartTickets.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace coach_ticket_loopback_test {

using testkit::CoachScript;

// A list row's middle: rows lie at Top + 10 + 20 i (the timetable's list
// 18 apart), 16 high.
constexpr int32_t kRowX = 20, kRowY = 12, kRowStep = 20;

struct CoachTicketLoopback : session_test::LoopbackDemo {
  bool Run(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] {
      accounts.Coaches.Step(server, world.GameClock());
      if (SceneCtrl) SceneCtrl->DrawMapView();
    });
  }
  TDru_Cart* Coach() const {
    return Dru_CartManager ? Dru_CartManager->CartAt(Dru_CartManager->IndexOfCart(CoachScript::kDemoCart)) : nullptr;
  }
  // A click on a sample NPC past its click gap.
  bool ClickNpc(uint16_t number) {
    Tqo_NPC* npc = NPCManager ? NPCManager->NpcOfNumber(number) : nullptr;
    return npc && session_test::PressNpc(world, *npc);
  }
  static void PressRow(Tqo_GrBasic& list, int32_t row, int32_t step = kRowStep) {
    testing_support::ClickIn(list, kRowX, kRowY + step * row);
  }
  static void Press(Tqo_Button* button) {
    ASSERT_NE(button, nullptr);
    testing_support::ClickIn(*button, 1, 1);
  }
};

TEST_F(CoachTicketLoopback, BuyALine1TicketReadTheTimetableAndRideToTheNextStop) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  world.Data().Write("dat\\CartSta.dat", testkit::CartSampleStationFile());
  world.Data().Write("dat\\CartRoot.dat", testkit::CartSampleLineFile());
  world.Data().Write("dat\\CartPath.dat", testkit::CartSamplePathFile());
  UseItemRecords(testkit::CoachTicketItemFile());
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && Dru_CartManager; }))
      << world.ErrorLog();
  if (Role->Money < 1000) Role->Money = 1000;  // the fare is 100 a stop

  // The clerk's window at station 1: line 1, the next stop, one person.
  ASSERT_TRUE(ClickNpc(testkit::kTicketClerkNumber));
  ASSERT_TRUE(Run([] { return Dru_CartTicket && Dru_CartTicket->Visible; })) << world.ErrorLog();
  TDru_CartTicket& ticket = *Dru_CartTicket;
  EXPECT_EQ(ticket.StationName, StationNames(1));
  // Each list drops from its button.
  Press(ticket.LineButton);
  PressRow(*ticket.LineList, 0);
  ASSERT_EQ(ticket.ChosenLine(), 1);
  ASSERT_FALSE(ticket.Destinations.empty());
  EXPECT_EQ(ticket.Destinations.front(), LineStopNames(1, 2));
  Press(ticket.DestinationButton);
  PressRow(*ticket.DestinationList, 0);
  Press(ticket.KindButton);
  PressRow(*ticket.KindList, 0);
  EXPECT_EQ(ticket.Fare, 100);
  Press(ticket.OkButton);
  ASSERT_TRUE(Run([] { return Role->CheckItemCount(CartTicketItem(1), 0, 1); })) << world.ErrorLog();
  EXPECT_EQ(Dru_CartTicket, nullptr);
  EXPECT_EQ(accounts.Coaches.Printed.back(), "[99 05] 01 01 02 01");

  // The keeper's timetable: line 1 leaving at 丑, 京城站 red.
  ASSERT_TRUE(ClickNpc(testkit::kTimetableKeeperNumber));
  ASSERT_TRUE(Run([] { return Dru_CartSchedule && Dru_CartSchedule->Visible; })) << world.ErrorLog();
  TDru_CartSchedule& schedule = *Dru_CartSchedule;
  EXPECT_EQ(schedule.Station, 1);
  EXPECT_EQ(schedule.Shown, 0);
  Press(schedule.ListButton);  // the line list drops from its button
  PressRow(*schedule.Pop, 0, TDru_CartSchedulePop::kRowStep);
  EXPECT_EQ(schedule.Title, "京华上行(丑)");
  ASSERT_EQ(schedule.RowCount, 10);
  EXPECT_EQ(schedule.RowTimes[0], "约 丑时 0 刻");
  EXPECT_EQ(schedule.HighlightStop, 1);
  Press(schedule.CloseBox);
  EXPECT_EQ(Dru_CartSchedule, nullptr);

  // The coach docks; its click opens the destination window.
  Chat("#coach");
  ASSERT_TRUE(Run([this] { return Coach() != nullptr && Coach()->DepartureCountdown == 30; })) << world.ErrorLog();
  TDru_Cart* coach = Coach();
  OnCartClick(*coach);
  ASSERT_TRUE(Run([] { return Dru_CartGoal && Dru_CartGoal->Visible; })) << world.ErrorLog();
  TDru_CartGoal& goal = *Dru_CartGoal;
  EXPECT_EQ(goal.CurrentStopName, LineStopNames(1, 1));
  ASSERT_EQ(goal.DestinationStops.size(), 9u);
  goal.ShowDestinationList();
  PressRow(*goal.Pop, 0);
  ASSERT_EQ(goal.ChosenIndex(), 0);
  Press(goal.OkButton);
  EXPECT_EQ(Dru_CartGoal, nullptr);
  EXPECT_EQ(Dru_CartManager->BoardingPending, 1);

  // Seated by the server's answer to the boarding request.
  ASSERT_TRUE(Run([this] { return accounts.Coaches.Boardings == 1; })) << world.ErrorLog();
  const uint16_t value = PackTicketValue(1, 1, 2);
  char expected[64];
  std::snprintf(expected, sizeof expected, "[99 01] 65 00 01 71 94 %02X %02X 01", value & 0xFF, value >> 8);
  EXPECT_EQ(accounts.Coaches.Printed.back(), expected);
  ASSERT_TRUE(Run([] { return Role->CoachId == CoachScript::kDemoCart; })) << world.ErrorLog();
  EXPECT_EQ(coach->Seats[0], server.CharacterId);
  EXPECT_EQ(Dru_CartManager->BoardingPending, 0);

  // The ride to the next stop.
  ASSERT_TRUE(Run([coach] { return coach->Moving == 1; })) << world.ErrorLog();
  ASSERT_TRUE(Run([coach] { return coach->Docked == 1 && coach->Moving == 0; })) << world.ErrorLog();
  EXPECT_EQ(coach->StationNumber, testkit::kCartSampleSecondStation);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace coach_ticket_loopback_test
