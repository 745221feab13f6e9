// The contest lists over the loopback test server: "#guildranking" shows
// the First Guild ranking in the list window; "#storagebox" lists a large
// storage box sorted by item, and three units taken out through the
// quantity prompt arrive in the bags while their line counts down;
// "#cards" lists the card market's offers; "#king", "#prizes" and
// "#flags" fill the team table, the prize box and the flag sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "shell/ServerClock.h"
#include "support/TextInputSteps.h"
#include "testkit/ContestListScript.h"
#include "testkit/EventScript.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/contests/TQV_KingBox.h"
#include "windows/contests/TQV_KingForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "world/role/Tqo_Role.h"

namespace contest_list_loopback_test {

using Script = testkit::ContestListScript;

struct ContestListLoopback : session_test::LoopbackDemo {
  bool InWorld() {
    UseItemRecords(testkit::ContestListDemoItemFile());
    return LogInAtSampleArrival() &&
           StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && Dru_Form; });
  }
};

TEST_F(ContestListLoopback, TheRankingTheStorageBoxAndTheCardMarket) {
  ASSERT_TRUE(InWorld()) << world.ErrorLog();

  Chat("#guildranking");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Dru_Form->Title, "天下第一帮 - 举荐值排名");
  ASSERT_EQ(Dru_Form->Lines.size(), 4u);
  EXPECT_EQ(Dru_Form->Lines[0], "   1         980     青龙帮");
  Dru_Form->Close();
  MenuHandler->ProcessDeferred();

  Chat("#storagebox");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Dru_Form->SubTitle, "大型置物箱");
  EXPECT_EQ(Dru_Form->Footer, "目前已存放3种物品");
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{testkit::kStorageDemoHerb, testkit::kStorageDemoStone,
                                                   testkit::kStorageDemoSilk}));
  // Three of the eight stones through the quantity prompt.
  Dru_Form->OnLineRightClick(2);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  ASSERT_TRUE(StepUntil([] { return Role->SlotCountOfItem(testkit::kStorageDemoStone) == 3; })) << world.ErrorLog();
  EXPECT_EQ(accounts.ContestLists.Withdrawals.size(), 1u);
  EXPECT_EQ(Dru_Form->Lines[1], "玄铁                    x 5");
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[1].data(), 5), 5);
  Dru_Form->Close();
  MenuHandler->ProcessDeferred();

  Chat("#cards");
  ASSERT_TRUE(StepUntil([] { return MonthCard_info_type && MonthCard_info_type->OfferCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(MonthCard_info_type->SellerNames, (std::vector<std::string>{"卖卡侠客", "侠客", "富商"}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ContestListLoopback, TheTeamsThePrizeBoxAndTheFlags) {
  ASSERT_TRUE(InWorld()) << world.ErrorLog();
  Chat("#king");
  ASSERT_TRUE(StepUntil([] { return QV_KingForm != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Session->KingTeams.RegisteredCount(), 3);
  Chat("#prizes");
  ASSERT_TRUE(StepUntil([] { return QV_KingBox != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(QV_KingBox->List.Count, testkit::EventScript::kKingPrizeEntries);
  Chat("#flags");
  ASSERT_TRUE(StepUntil([] { return ServerDateTime != 0; })) << world.ErrorLog();
  EXPECT_TRUE(Session->TestSwitchBit(8));
  EXPECT_EQ(Session->FindKeyedValue(5).Value, 500);
  EXPECT_EQ(Session->CardFlagBits[0], 3);
  EXPECT_EQ(Session->RewardFlagBits[0], 2);
  EXPECT_GE(ServerDateTime, Script::kServerDate);
  ServerDateTime = 0;
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace contest_list_loopback_test
