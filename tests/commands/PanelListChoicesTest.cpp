// The command panel's lists, the attribute sheet's plus buttons, the
// logistics centre and the death-notice and time-query menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/commands/PanelListChoices.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;
using command_test::kOwnId;
using testing_support::Bytes;

class PanelListChoicesTest : public CommandWorld {
 protected:
  PanelListChoicesTest() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(3001, "金疮药", 20, 0, 0, 0, 3));
    LoadItemTable(0);
    BuildItemIdIndex();
    StageFeatureRecords = {};
    Role->ArmStrength = 5;
    Dru_Form->Close();
    Dru_Form->SetBounds(0, 0, 300, 300);
    TakeRequests();
    TakeNotices();
  }
  ~PanelListChoicesTest() override {
    StageFeatureRecords = {};
    for (int32_t bag = 1; bag <= 5; ++bag) Role->Bags[static_cast<size_t>(bag)].ItemCount = 0;
  }
  static void Logistics(size_t line, uint16_t item, uint16_t count, const std::string& name) {
    auto& r = StageFeatureRecords.Logistics[line - 1];
    r = {};
    r[0] = item & 0xFF;
    r[1] = item >> 8;
    r[2] = 9;
    r[4] = 4;
    r[5] = count & 0xFF;
    r[6] = count >> 8;
    r[7] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r.begin() + 8);
  }
};

TEST_F(PanelListChoicesTest, ItemRemovalLeavesOneUnit) {
  Dru_Form->LineData = {"单个", "五个"};
  Dru_Form->Tags1 = {1, 5};
  Dru_Form->Tags2 = {4001, 4002};
  ItemRemovalChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上物品数量不可小于1"});
  ItemRemovalChoice(2);
  EXPECT_EQ(TextInputForm->Prompt, "确定选择「五个」？    请输入数量 1..4");
  for (int32_t n : {0, 5, -1}) {
    ItemRemovalEntered(true, n);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数字"}) << n;
  }
  ItemRemovalEntered(false, 4);
  EXPECT_TRUE(TakeRequests().empty());
  ItemRemovalEntered(true, 4);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x5D, 0xA2, 0x0F, 4, 0})});
  EXPECT_TRUE(Dru_Form->Tags1.empty());
}

TEST_F(PanelListChoicesTest, TheSectListAndTheMergeAnswer) {
  Dru_Form->Tags1 = {kOwnId, 0x01020304};
  SectListChoice(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"别闹了！"});
  SectListChoice(2);
  SectListChoice(3);
  AnswerSectMergeInvite(true, 0);
  AnswerSectMergeInvite(false, 0);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x9E, 0x3A, 4, 3, 2, 1}), Bytes({0x9E, 0x3B, 1}),
                                                      Bytes({0x9E, 0x3B, 2})}));
}

TEST_F(PanelListChoicesTest, ResistancePointsAndTheWeaponAttributes) {
  ResistancePointClick(3);
  EXPECT_FALSE(OKCancelForm->Visible) << "no points in it";
  Role->UniqueSkillPoints[3] = 4;
  ResistancePointClick(3);
  EXPECT_EQ(OKCancelForm->Prompt, "确定扣除「抗麻痹」属性的点数");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x1D, 3})});
  WeaponAttributeClick(517);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请设定武器属性");
  EXPECT_EQ(Dru_Form->UserValue1, 517);
  Dru_Form->Close();
}

TEST_F(PanelListChoicesTest, TakingOneNeedsAPlaceInTheBags) {
  ASSERT_EQ(Role->MaxLoad(), 25);
  Logistics(1, 3001, 2, "金疮药");
  Logistics(2, 3001, 0, "金疮药");
  Dru_Form->UserValue1 = 7;
  Dru_Form->HoverHighlight = false;
  Role->Bags[5].ItemCount = 300 - Role->FourBagsItemCount();
  LogisticsTakeOne(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 2);
  EXPECT_FALSE(Dru_Form->HoverHighlight);
  EXPECT_TRUE(TakeRequests().empty());
  Role->Bags[5].ItemCount -= 1;
  LogisticsTakeOne(2);  // nothing held
  LogisticsTakeOne(1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Dru_Form->HoverHighlight);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x78, 7, 0xB9, 0x0B, 9, 0, 4, 1})});
  EXPECT_EQ(StageFeatureRecords.LogisticsLine, 1);
}

TEST_F(PanelListChoicesTest, TheQuantityPromptChecksLoadAndCount) {
  Logistics(3, 3001, 5, "金疮药");
  Dru_Form->UserValue1 = 7;
  Dru_Form->Shown = true;
  LogisticsTakeAsk(3);
  EXPECT_EQ(TextInputForm->Prompt, "您将提领金疮药  请输入数量 1..5");
  EXPECT_FALSE(Dru_Form->HoverHighlight);
  LogisticsTakeEntered(false, -1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(MenuHandler->ModalOn && MenuHandler->ModalWindow == Dru_Form) << "Cancel keeps the list modal";
  LogisticsTakeEntered(true, 9);  // 27 over the 25 the character carries
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  Role->ArmStrength = 20;
  LogisticsTakeEntered(true, 6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您没有那么多 金疮药 请重新输入"});
  LogisticsTakeEntered(true, 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x78, 7, 0xB9, 0x0B, 9, 0, 4, 5, 0})});
}

TEST_F(PanelListChoicesTest, TheDeathNoticeMenuShowsTheKeptNotices) {
  GameSet->DeathNotes = {"12:00:甲将你杀死"};
  GameSet->KillerNotes = {"12:01:你杀死了乙", "12:02:你杀死了丙"};
  FillListWindow(255, 100, "");
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"被杀公告", "杀人公告"}));
  Dru_Form->OnLineClick(2);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "死亡公告查询-杀人公告");
  EXPECT_EQ(Dru_Form->Lines, GameSet->KillerNotes);
  EXPECT_FALSE(Dru_Form->HoverHighlight);
  EXPECT_EQ(Dru_Form->Mode, 2);
  Dru_Form->Close();
  ShowDeathNotices(1);
  EXPECT_EQ(Dru_Form->Lines, GameSet->DeathNotes);
  GameSet->DeathNotes.clear();
  GameSet->KillerNotes.clear();
}

TEST_F(PanelListChoicesTest, TimeQueries) {
  FillListWindow(255, 138, "");
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines.size(), 2u);
  Dru_Form->OnLineClick(1);
  OnTimeQueryChoice(2);
  OnTimeQueryChoice(3);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x31, 0x85}), Bytes({0x31, 0xB5})}));
}

TEST_F(PanelListChoicesTest, TheSheetShowsItsMinusButtonsOnPageFourAndTheWeaponsWhilePointsAreLeft) {
  // The plus button's strip (normal, pressed and disabled frames of 15 x 15)
  // in a second menu archive the cache reads.
  testkit::MrgWriter archive;
  ASSERT_TRUE(archive.Add("cwugon22", testkit::EncodePlainPic(45, 15, std::vector<uint16_t>(45 * 15, 0x07E0))));
  ASSERT_TRUE(archive.Write(data_.File("pic/menu2.mrg")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateGlobalWindow(InfoForm, "InfoForm", true);
  InfoForm->Page = 4;
  InfoForm->ShowPage();
  Frame();
  for (size_t i = 1; i <= 5; ++i) EXPECT_TRUE(SheetMinusButtons[i]->Visible);
  InfoForm->Page = 3;
  InfoForm->ShowPage();
  Frame();
  for (size_t i = 1; i <= 5; ++i) EXPECT_FALSE(SheetMinusButtons[i]->Visible);
  EXPECT_FALSE(SheetPlusButton->Visible) << "no attribute weapon in hand";
  Role->Equipment[6] = {15903, 517, 0, 0};
  CreateGlobal(ProgramLifetime(), Session, "Session");  // the attribute weapons' records
  auto& record = Session->RaisedWeapons[2];
  record.Serial = 517;
  record.AttributePoints = 2;
  Frame();
  ASSERT_TRUE(SheetPlusButton->Visible);
  EXPECT_EQ(SheetPlusButton->Tag, 517);
  // The button lies over the empty value label of its row and takes the
  // press where its picture is opaque.
  Frame();
  testing_support::ClickCentreOf(*SheetPlusButton);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请设定武器属性");
  EXPECT_EQ(Dru_Form->UserValue1, 517);
  Dru_Form->Close();
  record.AttributePoints = 0;
  Frame();
  EXPECT_FALSE(SheetPlusButton->Visible) << "no points left";
  Role->Equipment[6] = {};
  FreeGlobal(&InfoForm);
}

}  // namespace
