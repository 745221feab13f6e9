// Two demo steps over the loopback test server. On the scene map 1303 the
// world map (Ctrl+M) gives way to the small area map, which shows area 1
// with the own mark at the place of the own position. The zodiac choice is
// opened as its scene service does, an animal is picked and confirmed (the
// server prints [31 C0 01] + the animal), and the server's "#zodiac 3"
// turns the draw band, which reveals the tiger three seconds later on the
// injected clock and hides three seconds after that.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TFal_BallForm.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/events/TFal_SelBallForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace small_map_zodiac_loopback_test {

using SmallMapZodiacLoopback = session_test::LoopbackDemo;

void DrawnFrame() {
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindows();
  MenuHandler->ProcessDeferred();
}

// Loopback rounds of 100 ms with the windows painted in each (the band and
// the choice window step in their paint), until `done` holds.
struct PaintedStepper {
  session_test::SessionWorld& world;
  bool operator()(const std::function<bool()>& done) const { return world.StepUntil(done, 100, DrawnFrame); }
};

bool Noticed(const std::string& text) {
  for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
    if (NoteLog->SystemMessages[i].Text == text) return true;
  return false;
}

TEST_F(SmallMapZodiacLoopback, OnMap1303TheWorldMapShowsTheSmallAreaMapWithTheOwnMark) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1303;
  server.EnterX = 1000;
  server.EnterY = 800;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_MapForm && OwnMan() && OwnMan()->MapNo == 1303;
  })) << world.ErrorLog();
  ASSERT_EQ(SceneCtrl->SceneMode, 1);

  uint16_t key = TZil_MapForm::kKeyM;
  MenuHandler->KeyDown(key, platform::ssCtrl);
  DrawnFrame();
  EXPECT_EQ(Zil_MapForm->ViewState, 2) << "the small map shows instead";
  ASSERT_NE(Fal_MapForm, nullptr);
  EXPECT_TRUE(Fal_MapForm->Visible);
  EXPECT_EQ(Fal_MapForm->Area, 1);
  // Entry 3 of region 13 scaled: (594 + 1000 x 0.10625, 280 + 800 x 0.10625).
  EXPECT_EQ(Fal_MapForm->OwnMark, (TPoint{700, 365}));
  // The server's marks arrive: none lies on area 1.
  ASSERT_TRUE(StepUntil([] { return Zil_MapForm->MarkCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(Fal_MapForm->PointMarks, (std::vector<TPoint>{{0, 0}, {0, 0}, {0, 0}}));
  // The view is centred on the own mark and held inside the 1374 x 600 area.
  EXPECT_EQ(Fal_MapForm->ViewX, 300);
  EXPECT_EQ(Fal_MapForm->ViewY, 0);
  // Any key closes the world map, and the small map with it.
  key = 'A';
  MenuHandler->KeyDown(key, 0);
  DrawnFrame();
  DrawnFrame();
  EXPECT_FALSE(Fal_MapForm->Visible);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SmallMapZodiacLoopback, ChooseAnAnimalThenTheDrawTurnsAndRevealsTheBand) {
  // The lottery seller stands on the sample map 1000.
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
      << world.ErrorLog();

  const PaintedStepper PaintedSteps{world};
  // The lottery seller's "猜生肖" runs the animal choice's NPC service,
  // which asks for more than 19,999 taels.
  Role->Money = 30000;
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kLotterySellerNumber, 2));
  ASSERT_EQ(TalkForm->ChoiceTexts[1], "猜生肖");
  session_test::PressTalkChoice(1);
  ASSERT_TRUE(StepUntil([] { return SelBallForm != nullptr; })) << world.ErrorLog();
  TFal_SelBallForm& choice = *SelBallForm;
  EXPECT_EQ(MenuHandler->ModalWindow, &choice);
  const int32_t x = choice.Left + TFal_SelBallForm::kRowLeft + 10;
  const int32_t y = choice.Top + TFal_SelBallForm::kRowTop + 2 * TFal_SelBallForm::kRowHeight + 10;
  testing_support::ClickAt(x, y);
  EXPECT_EQ(choice.ChosenRow, 2);
  const TPoint ok = choice.ConfirmButton->ScreenPos();
  testing_support::ClickAt(ok.X + 3, ok.Y + 3);
  testkit::SmallServiceScript& script = accounts.SmallServices;
  ASSERT_TRUE(StepUntil([&script] { return !script.ZodiacChoices.empty(); })) << world.ErrorLog();
  EXPECT_EQ(script.ZodiacChoices, std::vector<uint8_t>{3});
  EXPECT_EQ(script.Printed, std::vector<std::string>{"[31 C0 01] 03"});
  ASSERT_TRUE(PaintedSteps([] { return SelBallForm == nullptr; })) << "closed 250 ms later";
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);

  // The draw, with the effects switched off so that the reveal is a notice.
  GameSet->OptionSwitches[12 - 1] = 0;
  Chat("#zodiac 3");
  ASSERT_TRUE(PaintedSteps([] { return Fal_BallForm && Fal_BallForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Fal_BallForm->Animal, 3);
  EXPECT_EQ(Fal_BallForm->AnimalPicture, -1) << "still turning";
  ASSERT_TRUE(PaintedSteps([] { return Fal_BallForm->RevealTime != 0; }));
  EXPECT_TRUE(Noticed("元宵生肖猜猜乐:【『虎』虎生风】！"));
  ASSERT_TRUE(PaintedSteps([] { return !Fal_BallForm->Visible; })) << "hidden three seconds after the reveal";
  EXPECT_NE(Fal_BallForm, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace small_map_zodiac_loopback_test
