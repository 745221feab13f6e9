// The tournament pop-up and the role-play fighter choice over the loopback
// test server on map 1000: the tournament clerk (NPC 57) opens the
// schedule menu of the pop-up, whose second row shows the tournament query
// window for that division, which asks the server ([9B 03 02 01]); the
// role-play host (NPC 58) opens the fighter choice for side 1, whose
// "previous" arrow turns to page 3 (rows 19..21), and OK sends the chosen
// fighter with the side ([9B 1A 14 01 01]) and names the side joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "core/Lifetime.h"
#include "testkit/StringTableWriter.h"
#include "text/StringTables.h"
#include "testkit/WorldTableWriters.h"
#include "windows/contests/TEminentFight_SelectNpc.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/role/Tqo_Role.h"

namespace popup_role_play_loopback_test {

using session_test::NoticeQueued;

struct PopupRolePlayLoopback : session_test::LoopbackDemo {
  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    // The fighters' names from the sample string tables.
    std::string fault;
    if (!StringTables) CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
    ASSERT_TRUE(StringTables->LoadBytes(testkit::EncodeStringTables(testkit::SampleStringTables()), fault)) << fault;
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && Role; }))
        << world.ErrorLog();
  }
  // Whether the server received a request starting with these bytes.
  bool Received(const std::string& head) const {
    return std::any_of(server.Requests.begin(), server.Requests.end(),
                       [&head](const auto& r) { return r.request.compare(0, head.size(), head) == 0; });
  }
};

TEST_F(PopupRolePlayLoopback, TheTournamentPopupOpensAndQueries) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kTournamentClerkNumber, 1)) << world.ErrorLog();
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(StepUntil([] { return Rov_Pop_5 && Rov_Pop_5->Visible; })) << world.ErrorLog();
  Trov_Pop_5& popup = *Rov_Pop_5;
  EXPECT_EQ(popup.Kind, Trov_Pop_5::kRaceMenu);
  EXPECT_EQ(popup.RowCount, 3);
  // Row 2: the division of the 霸主.
  testing_support::ClickAt(popup.Left + 22, popup.Top + 45 + 25 + 5);
  ASSERT_TRUE(StepUntil([] { return Rov_Pop_5 == nullptr && WugonRaceForm && WugonRaceForm->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(WugonRaceForm->Division, 2);
  WugonRaceForm->RunQuery(0);
  ASSERT_TRUE(StepUntil([this] { return Received("\x9B\x03\x02\x01"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(PopupRolePlayLoopback, TheRolePlayWindowPagesAndConfirms) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kRolePlayHostNumber, 1)) << world.ErrorLog();
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(StepUntil([] { return EminentFight_SelectNpc && EminentFight_SelectNpc->Visible; })) << world.ErrorLog();
  TEminentFight_SelectNpc& choice = *EminentFight_SelectNpc;
  EXPECT_EQ(choice.Side, 1);
  EXPECT_EQ(choice.EventKind, TEminentFight_SelectNpc::kSidesEvent);
  // "Previous" on page 1 turns to page 3, the second row there is 20.
  testing_support::ClickAt(TFighterChoiceForm::kArrowX + 5, TFighterChoiceForm::kUpArrowY + 5);
  EXPECT_EQ(choice.Page, 3);
  testing_support::ClickAt(choice.Left + 84, choice.Top + 80 + 50 + 5);
  EXPECT_EQ(choice.SelectedRow, 20);
  choice.Confirm();
  ASSERT_TRUE(StepUntil([this] { return Received(std::string("\x9B\x1A\x14\x01\x01", 5)); })) << world.ErrorLog();
  EXPECT_EQ(EminentFight_SelectNpc, nullptr);
  EXPECT_TRUE(NoticeQueued("加入了《" + TEminentFight_SelectNpc::SideName(1) + "》"));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace popup_role_play_loopback_test
