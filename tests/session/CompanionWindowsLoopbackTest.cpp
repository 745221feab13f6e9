// The attribute-point window, the ghost pet and the background music over
// the loopback. "#reborn 1" opens the attribute window: a point taken from
// the first value and given to the second is confirmed, and the server's
// result closes the window. The demo character uses its
// ghost item, names the ghost (the server confirms the name), uses the item
// again to see the ghost's food and feeds it with a right click (the server
// answers with a full hunger), renames it and discards it; "#ghost" sends
// a whole ghost whose hunger the server lowers every 10 s until it starves.
// The command panel's music window: "《勇闯海波浪》" is previewed, confirmed
// and still plays after "#goto" changes the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/CompanionScript.h"
#include "testkit/GhostPetPictures.h"
#include "ui/TN_ItemGrid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/LBWTransmigration.h"
#include "world/CommandTables.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace companion_windows_loopback_test {

using Script = testkit::CompanionScript;
constexpr int32_t kGhostBag = 3;
constexpr int32_t kMusicCommand = 8020;

struct CompanionWindowsLoopback : session_test::BagClickDemo {
  CompanionWindowsLoopback() {
    UseItemRecords(testkit::GhostPetDemoItemFile());
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  bool Entered() {
    return RoundsUntil([] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ItemForm && TextInputForm &&
             Role->SlotCountOfItem(testkit::kGhostDemoItem) == 1;
    });
  }
};

TEST_F(CompanionWindowsLoopback, TheGhostIsNamedFedFromItsFoodGridRenamedAndDiscarded) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(Entered()) << world.ErrorLog();
  EXPECT_EQ(Role->BasicSkills[testkit::kBasicPoisonClassIndex].Level, testkit::kGhostDemoPoisonLevel);

  UseBagItem(kGhostBag, testkit::kGhostDemoItem);
  Round(100);
  ASSERT_NE(DevilForm, nullptr);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入小鬼的名称(最大五个中文字或十个英文字)");
  TextInputForm->Editor->SetText("小黑");
  ClickOn(*TextInputForm->OkButton);
  ASSERT_TRUE(RoundsUntil([] { return DevilForm && DevilForm->NeedsName == 0; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Companions.Names, std::vector<std::string>{"\x97\x28" + std::string("小黑")});
  EXPECT_EQ(DevilForm->Name, "小黑");
  EXPECT_EQ(DevilForm->NameLabel->Left, 350 + (80 - 8 * 4) / 2);
  EXPECT_TRUE(session_test::NoticeQueued("设定小鬼名字成功"));

  // Named: the item shows the window with the three foods of stage 0.
  UseBagItem(kGhostBag, testkit::kGhostDemoItem);
  Round(100);
  ASSERT_NE(DevilForm, nullptr);
  ASSERT_TRUE(DevilForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, DevilForm);
  ASSERT_EQ(DevilForm->Grid->Count(), 3);
  const TPoint origin = DevilForm->GetClientOrigin();
  ClickAt(DevilForm->Grid, origin.X + 50 + 10, origin.Y + 110 + 10, platform::mbRight);
  ASSERT_TRUE(RoundsUntil([] { return DevilForm && DevilForm->Hunger == Script::kFullHunger; })) << world.ErrorLog();
  ASSERT_EQ(accounts.Companions.Feeds.size(), 1u);
  EXPECT_EQ(accounts.Companions.Feeds[0], Requests("[97 2B] + uint16 46012 + uint16 1 + uint8 200")[0]);
  EXPECT_EQ(DevilForm->Grid->Count(), 2);
  EXPECT_EQ(Role->SlotCountOfItem(testkit::kGhostDemoFoods[0]), 2);

  // A new name, then the ghost discarded.
  ClickOn(*DevilForm->RenameButton);
  Round(100);
  ASSERT_TRUE(TextInputForm->Visible);
  TextInputForm->Editor->SetText("阿黑");
  ClickOn(*TextInputForm->OkButton);
  ASSERT_TRUE(RoundsUntil([] { return DevilForm && DevilForm->Name == "阿黑"; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Companions.Names.back(), "\x97\x2A" + std::string("阿黑"));
  ClickOn(*DevilForm->DiscardButton);
  Round(100);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要丢弃小鬼？");
  ClickOn(*OKCancelForm->OkButton);
  ASSERT_TRUE(RoundsUntil([this] { return DevilForm == nullptr && accounts.Companions.Discards.size() == 1u; }))
      << world.ErrorLog();
  EXPECT_FALSE(accounts.Companions.GhostAlive);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(CompanionWindowsLoopback, TheScriptedGhostGetsHungrierEveryTenSecondsUntilItStarves) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(Entered()) << world.ErrorLog();
  Chat("#ghost");
  ASSERT_TRUE(RoundsUntil([] { return DevilForm && DevilForm->Hunger == Script::kFullHunger && DevilForm->Skill != 0; }))
      << world.ErrorLog();
  EXPECT_EQ(DevilForm->Name, Script::kGhostDemoName);
  EXPECT_EQ(DevilForm->NeedsName, 0);
  EXPECT_EQ(DevilForm->Stage, 1);
  EXPECT_EQ(DevilForm->StageLabel->Caption, "成长期");
  EXPECT_EQ(DevilForm->SkillLabel->Caption, "特殊技能:恶鬼噬人");
  EXPECT_EQ(DevilForm->HpLabel->Caption, "HP:180/240");
  accounts.Companions.Step(server, 0);
  accounts.Companions.Step(server, Script::kHungerStepMs - 1);
  Round(100);
  EXPECT_EQ(DevilForm->Hunger, Script::kFullHunger) << "not yet ten seconds";
  accounts.Companions.Step(server, Script::kHungerStepMs);
  ASSERT_TRUE(RoundsUntil([] { return DevilForm && DevilForm->Hunger == Script::kFullHunger - 1; })) << world.ErrorLog();
  // Left unfed, it starves: the client tells the server and the window goes.
  for (int64_t step = 2; step <= Script::kFullHunger; ++step) accounts.Companions.Step(server, step * Script::kHungerStepMs);
  ASSERT_TRUE(RoundsUntil([this] { return DevilForm == nullptr && accounts.Companions.Discards.size() == 1u; }))
      << world.ErrorLog();
  EXPECT_TRUE(session_test::NoticeQueued("饥饿度已达零，小鬼死亡"));
  EXPECT_FALSE(accounts.Companions.GhostAlive);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(CompanionWindowsLoopback, PointsAreRedistributedAndConfirmed) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(Entered()) << world.ErrorLog();
  Chat("#reborn 1");
  ASSERT_TRUE(RoundsUntil([] { return Transmigration && Transmigration->Visible; })) << world.ErrorLog();
  for (size_t i = 0; i < Script::kRebornValues.size(); ++i) EXPECT_EQ(Transmigration->Values[i], Script::kRebornValues[i]);
  const int32_t before = Transmigration->UnassignedPoints;
  ClickOn(*Transmigration->MinusButtons[0]);
  Round(300);
  ASSERT_NE(Transmigration, nullptr);
  EXPECT_EQ(Transmigration->Values[0], Script::kRebornValues[0] - 1);
  EXPECT_EQ(Transmigration->UnassignedPoints, before + 1);
  ClickOn(*Transmigration->PlusButtons[1]);
  Round(300);
  EXPECT_EQ(Transmigration->Values[1], Script::kRebornValues[1] + 1);
  EXPECT_EQ(Transmigration->UnassignedPoints, before);
  ClickOn(*Transmigration->OkButton);
  ASSERT_TRUE(RoundsUntil([] { return Transmigration == nullptr; })) << world.ErrorLog();
  ASSERT_EQ(accounts.Companions.Confirmations.size(), 1u);
  std::string values;
  for (size_t i = 0; i < Script::kRebornValues.size(); ++i)
    values += static_cast<char>(Script::kRebornValues[i] + (i == 0 ? -1 : i == 1 ? 1 : 0));
  EXPECT_EQ(accounts.Companions.Confirmations[0].substr(0, values.size()), values);
  EXPECT_TRUE(session_test::NoticeQueued("设定属性成功"));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(CompanionWindowsLoopback, TheChosenTrackOutlastsTheMapChange) {
  if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  // Music off: the player only keeps the name of what it was asked to play.
  if (SoundForm->MusicOn()) SoundForm->ToggleMusic();
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(Entered()) << world.ErrorLog();
  ASSERT_NE(CommandForm, nullptr);
  // The panel code that runs the music command.
  int32_t code = 0;
  for (int32_t c = 8000; c < 9000 && code == 0; ++c)
    if (CommandNumberOf(c) == kMusicCommand) code = c;
  ASSERT_NE(code, 0);
  CommandForm->ExecuteCommand(code);
  Round(100);
  ASSERT_NE(SetBackMusicForm, nullptr);
  ASSERT_TRUE(SetBackMusicForm->Visible);
  constexpr int32_t kSeaRow = 1;
  ASSERT_EQ(std::string(TN_SetBackMusicForm::kCategories[kSeaRow].Title), "《勇闯海波浪》");
  const TRect box = SetBackMusicForm->RowBoxes[kSeaRow];
  ClickAt(SetBackMusicForm, box.Left + 4, box.Top + 4);
  Round(100);
  EXPECT_EQ(SoundForm->CurrentMusic(), "sea");
  ClickOn(*SetBackMusicForm->OkButton);
  Round(100);
  ASSERT_TRUE(OKCancelForm->Visible);
  ClickOn(*OKCancelForm->OkButton);
  ASSERT_TRUE(RoundsUntil([] { return SetBackMusicForm == nullptr; })) << world.ErrorLog();
  EXPECT_EQ(SoundForm->CustomTrackOn(), 1);
  const uint16_t from = SceneCtrl->MapNumber;
  const uint16_t to = from == 1001 ? 1000 : 1001;
  Chat("#goto " + std::to_string(to) + " 100 100");
  ASSERT_TRUE(RoundsUntil([to] { return SceneCtrl->MapNumber == to && SceneCtrl->SceneChanging == 0; }))
      << world.ErrorLog();
  EXPECT_EQ(SoundForm->CurrentMusic(), "sea");
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace companion_windows_loopback_test
