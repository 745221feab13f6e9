// The ticket office of the sample map over the loopback test server: a
// click on the ticket clerk opens the ticket window of station 1, a line-1
// ticket to the next stop is chosen through the window's lists and bought
// (the server sells it: the notice and the ticket in bag 3, its value
// packing the trip), and a click on the timetable keeper opens the
// timetable window.
#include <gtest/gtest.h>

#include <cstdint>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/CoachSamples.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartSchedule.h"
#include "windows/travel/TDru_CartTicket.h"
#include "world/travel/CartTickets.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace coach_ticket_office_loopback_test {

using CoachTicketOfficeLoopback = session_test::LoopbackDemo;
using W = TDru_CartTicket;

void DrawnFrame() {
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindows();
  MenuHandler->ProcessDeferred();
}

// A press in the middle of row `row` of a list, through the windows.
void PressRow(const Tqo_GrBasic& list, int32_t row) {
  testing_support::ClickAt(list.Left + 40, list.Top + 10 + 20 * row + 8);
  DrawnFrame();
}

// A press in the middle of a button of the ticket window.
void PressButton(int32_t x, int32_t y, int32_t width, int32_t height) {
  testing_support::ClickAt(W::kLeft + x + width / 2, W::kTop + y + height / 2);
  DrawnFrame();
}

// The NPC of the number clicked past its click gap.
bool ClickNpc(session_test::SessionWorld& world, uint16_t number) {
  Tqo_NPC* npc = NPCManager ? NPCManager->NpcOfNumber(number) : nullptr;
  return npc && session_test::PressNpc(world, *npc);
}

TEST_F(CoachTicketOfficeLoopback, TheClerkSellsALineOneTicketAndTheKeeperShowsTheTimetable) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  UseItemRecords(testkit::CoachTicketItemFile());
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
      << world.ErrorLog();
  Role->Money = 12345;

  ASSERT_TRUE(ClickNpc(world, testkit::kTicketClerkNumber));
  ASSERT_TRUE(StepUntil([] { return Dru_CartTicket != nullptr; })) << world.ErrorLog();
  W& w = *Dru_CartTicket;
  EXPECT_EQ(w.Station, 1);
  EXPECT_EQ(w.StationName, "京城站");
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  DrawnFrame();
  // The line list, line 1; the destination list, its first row (扬 州 站,
  // stop 2); the kind list, the individual ticket.
  PressButton(203, 148, 25, 25);
  ASSERT_EQ(MenuHandler->Popup, w.LineList);
  PressRow(*w.LineList, 0);
  EXPECT_EQ(w.ChosenLine(), 1);
  PressButton(421, 148, 25, 25);
  ASSERT_EQ(MenuHandler->Popup, w.DestinationList);
  PressRow(*w.DestinationList, 0);
  PressButton(634, 148, 25, 25);
  ASSERT_EQ(MenuHandler->Popup, w.KindList);
  PressRow(*w.KindList, 0);
  EXPECT_EQ(w.Fare, testkit::kCoachTicketPrice);
  PressButton(211, 285, 97, 30);
  EXPECT_EQ(Dru_CartTicket, nullptr);

  const uint16_t value = PackTicketValue(1, 1, 2);
  ASSERT_TRUE(StepUntil([value] {
    const Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < bag.Length; ++i)
      if (bag.Slots[i].ItemId == CartTicketItem(1) && static_cast<uint16_t>(bag.Slots[i].Extra) == value) return true;
    return false;
  })) << world.ErrorLog();
  bool noticed = false;
  for (const auto& m : NoteLog->SystemMessages) noticed = noticed || m.Text == "买票成功";
  EXPECT_TRUE(noticed);
  EXPECT_EQ(accounts.Coaches.TicketsSold.size(), 1u);

  ASSERT_TRUE(ClickNpc(world, testkit::kTimetableKeeperNumber));
  ASSERT_TRUE(StepUntil([] { return Dru_CartSchedule != nullptr && Dru_CartSchedule->Visible; })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace coach_ticket_office_loopback_test
