// The treasure, puppet, quick-step, remembered-place, poke-prize, island
// and expulsion lines: what each asks and what its yes sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/lists/TreasureTravelChoices.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/role/RoleChoices.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

using testing_support::Bytes;

class TreasureTravelChoicesTest : public CommandWorld {
 protected:
  TreasureTravelChoicesTest() {
    RoleChoices = {};
    TakeRequests();
    TakeNotices();
  }
  ~TreasureTravelChoicesTest() override { RoleChoices = {}; }
  // The question asked since the last call ("" none).
  // The question asked since the last call ("" none); it is answered no.
  std::string Asked() {
    if (!OKCancelForm->Visible) return std::string();
    const std::string prompt = OKCancelForm->Prompt;
    const int32_t tag = OKCancelForm->IntTag;
    OKCancelForm->Cancel();
    MenuHandler->SetWindowVisible(OKCancelForm, false);
    OKCancelForm->IntTag = tag;
    return prompt;
  }
};

TEST_F(TreasureTravelChoicesTest, TreasureLinesAskAndSendTheirNumber) {
  Dru_Form->LineData = {"x"};
  TreasureChoice(6);
  EXPECT_EQ(Asked(), "确定选择「随机财富」");
  EXPECT_EQ(OKCancelForm->IntTag, 16);
  TreasureConfirmed(false, 16);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Dru_Form->LineData.empty());
  TreasureConfirmed(true, 16);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9B, 0x38, 0x06})});
  EXPECT_TRUE(Dru_Form->LineData.empty());
  TreasureChoice(7);
  EXPECT_EQ(Asked(), "");
  // The rebirth box: lines 2 and 3 send 8 and 9; line 1 is refused without
  // the meridians opened.
  RebirthTreasureConfirmed(true, 3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9B, 0x38, 0x09})});
  Role->MeridiansRefreshed = 0;
  RebirthTreasureConfirmed(true, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"尚未舒精活脉"});
  Role->MeridiansRefreshed = 1;
  Role->ThirdRebirth = 1;
  RebirthTreasureConfirmed(true, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"选项不符,你已完成人物三转"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TreasureTravelChoicesTest, APuppetWithoutItsSlotSendsNothingButClearsTheLineData) {
  PuppetChoice(2);
  EXPECT_EQ(Asked(), "确定选择「二级练功木偶」");
  EXPECT_EQ(OKCancelForm->IntTag, 13);
  PuppetChoice(8);
  EXPECT_EQ(Asked(), "");
  EXPECT_EQ(OKCancelForm->IntTag, 19);
  Dru_Form->LineData = {"x"};
  Dru_Form->UserValue1 = -1;
  PuppetConfirmed(true, 13);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(Dru_Form->LineData.empty());
  EXPECT_EQ(Dru_Form->UserValue1, -1);
  // With the slot: the fight request of battle 12022 goes out and the slot is spent.
  Dru_Form->UserValue1 = 4;
  PuppetConfirmed(true, 13);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_FALSE(sent.empty());
  // [30]: no opponent, the set-up 1 1 0 3 0, kind 0, then the battle id.
  EXPECT_EQ(sent.back().substr(0, 15), Bytes({0x30, 0, 0, 0, 0, 1, 1, 0, 3, 0, 0, 12022 & 0xFF, 12022 >> 8, 0, 0}));
  EXPECT_EQ(Dru_Form->UserValue1, 0);
}

TEST_F(TreasureTravelChoicesTest, PlacesZeroAndElevenAreIgnoredAndTheOthersSend) {
  for (int32_t line : {0, 11}) {
    SCOPED_TRACE(line);
    RememberPlaceChoice(line);
    GoToPlaceChoice(line);
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(RoleChoices.ChosenRememberedPlace, 0);
  }
  GoToPlaceChoice(10);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x99, 0x20, 10})});
  EXPECT_EQ(RoleChoices.ChosenRememberedPlace, 10);
  RememberPlaceConfirmed(true, 3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x99, 0x1F, 3})});
  // The home map cannot be remembered.
  RememberPlaceChoice(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法记忆这个地点"});
}

TEST_F(TreasureTravelChoicesTest, TheQuickStepWalksFasterAndKeepsItsPlacesForTheReadyScroll) {
  QuickStepChoice(1);
  EXPECT_EQ(TakeRequests().size(), 1u);
  QuickStepChoice(3);
  QuickStepChoice(2);
  EXPECT_FALSE(Dru_Form->Shown) << "the scroll's art is not ready: no places";
  EXPECT_TRUE(QuickStepRefusedMap(2));
  EXPECT_TRUE(QuickStepRefusedMap(11399));
  EXPECT_TRUE(QuickStepRefusedMap(17108));
  EXPECT_FALSE(QuickStepRefusedMap(1000));
  EXPECT_FALSE(QuickStepRefusedMap(66));
}

TEST_F(TreasureTravelChoicesTest, QuickStepLinesTwoAndThreeActWhenEntry38OfTheStatusTableAllowsIt) {
  // One remembered place: map 1000 at (10, 20).
  const std::string places = Bytes({0xE8, 0x03, 10, 0, 20, 0});
  struct Case {
    int16_t entry38;
    uint16_t map;
    int32_t line;
    bool opens;
    const char* notice;
  };
  const Case cases[] = {
      {1305, command_test::kHomeMap, 2, true, nullptr}, {1305, command_test::kHomeMap, 3, true, nullptr},
      {1304, command_test::kHomeMap, 2, false, nullptr}, {0, command_test::kHomeMap, 3, false, nullptr},
      {1305, 2, 2, true, nullptr},                       {1305, 2, 3, false, "此场景无法使用此物品"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry38 << " map " << c.map << " line " << c.line);
    Role->SetStatusValue(38, c.entry38);
    SceneCtrl->MapNumber = c.map;
    Dru_Form->Close();
    Dru_Form->LineData = {places};
    QuickStepChoice(c.line);
    EXPECT_EQ(Dru_Form->Shown, c.opens);
    if (c.opens) {
      // The pick is the places list's mode byte, the place its one line.
      EXPECT_EQ(Dru_Form->Title, c.line == 2 ? "记忆此地" : "前往此记忆点");
      EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"1.野外1       X:10    Y:20    "});
    }
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(TreasureTravelChoicesTest, TheStatusTableShowsTheConditionsAndTheArtPlacesAndKeepsTheRest) {
  Role->Conditions[9] = 40;
  Role->EquippedArts[0] = 1002;
  Role->SetStatusValue(38, 1305);
  Role->SetStatusValue(200, -7);
  Role->SetStatusValue(256, 9);
  Role->SetStatusValue(-1, 9);
  struct Case {
    int32_t entry;
    int16_t value;
  };
  for (const Case& c : {Case{9, 40}, Case{31, 1002}, Case{38, 1305}, Case{200, -7}, Case{28, 0}, Case{30, 0},
                        Case{46, 0}, Case{255, 0}, Case{256, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(Role->StatusValue(c.entry), c.value);
  }
  // Entry 38 is the lightness art's place, the one the map walk reads too.
  EXPECT_EQ(Role->EquippedArts[7], 1305);
  Role->SetStatusValue(27, 3);
  EXPECT_EQ(Role->Condition(27), 3);
}

TEST_F(TreasureTravelChoicesTest, TheThirdRebirthOpensTheFaceWindowWithTheOwnFaceAndLook) {
  Role->MeridiansRefreshed = 1;
  Role->ThirdRebirth = 0;
  Role->Arts = {};
  RebirthTreasureConfirmed(true, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"条件不足"});
  EXPECT_TRUE(TakeRequests().empty());
  // One art of each family at its threshold: 2202 above 137, 5503 at 350,
  // 4247 above 269; one short of any is refused.
  struct Art {
    uint16_t skill, level;
  };
  const Art arts[] = {{2202, 138}, {5503, 350}, {4247, 270}};
  for (size_t shortOne = 0; shortOne < 3; ++shortOne) {
    SCOPED_TRACE(shortOne);
    for (size_t i = 0; i < 3; ++i) {
      Role->Arts[i].SkillId = arts[i].skill;
      Role->Arts[i].Level = static_cast<uint16_t>(arts[i].level - (i == shortOne ? 1 : 0));
    }
    RebirthTreasureConfirmed(true, 1);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"条件不足"});
  }
  for (size_t i = 0; i < 3; ++i) Role->Arts[i].Level = arts[i].level;
  Own().SetPlayerLook(3);
  Own().SetPlayerBattleLook(130);
  RebirthTreasureConfirmed(true, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x9B, 0x38, 0x07})});
  EXPECT_EQ(Role->ThirdRebirth, 1);
  ASSERT_NE(FaceOffForm, nullptr);
  EXPECT_EQ(FaceOffForm->Portrait, 3);
  EXPECT_EQ(FaceOffForm->Figure, 130);
  EXPECT_EQ(FaceOffForm->Kind, 3);
  EXPECT_EQ(FaceOffForm->MaxMaleFigure, 14) << "the third turn opens the extra figures";
}

TEST_F(TreasureTravelChoicesTest, TheOwnNameAsksNothingAndAnExpulsionSendsTheName) {
  Dru_Form->ClearLines();
  for (const char* line : {"a", "b", "c"}) Dru_Form->AddLine(line);
  Dru_Form->LineData = {Role->Name(), "Bad", "Other"};
  ExpelMemberChoice(1);
  EXPECT_EQ(Asked(), "");
  ExpelMemberChoice(4);
  EXPECT_EQ(Asked(), "");
  ExpelMemberChoice(2);
  EXPECT_EQ(Asked(), "确定要开除「Bad」");
  ExpelMemberConfirmed(true, 2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("P\0\0\0\0Bad", 8)});
  EXPECT_EQ(RoleChoices.LastTargetName, "Bad");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Dru_Form->LineData, (std::vector<std::string>{Role->Name(), "Other"}));
  ExpelMemberConfirmed(false, 2);
  EXPECT_TRUE(TakeRequests().empty());
  // A closed list is not made modal again (it would take every click away);
  // an open one is.
  EXPECT_NE(MenuHandler->ModalWindow, Dru_Form);
  Dru_Form->ShowList(2);
  ExpelMemberConfirmed(false, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);
  Dru_Form->Close();
}

TEST_F(TreasureTravelChoicesTest, PokePrizeAndIslandSendTheirChoice) {
  Dru_Form->LineData = {"Sword"};
  Dru_Form->Tags1 = {40123};
  PokePrizeChoice(1);
  EXPECT_EQ(Asked(), "确定选择「Sword」？");
  PokePrizeChoice(2);
  EXPECT_EQ(Asked(), "");
  PokePrizeConfirmed(true, 11);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x45, 40123 & 0xFF, 40123 >> 8})});
  EXPECT_TRUE(Dru_Form->LineData.empty());
  IslandChoice(4);
  EXPECT_EQ(Asked(), "确定选择「桃花岛」？");
  IslandConfirmed(true, 14);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x48, 4})});
  IslandChoice(5);
  EXPECT_EQ(Asked(), "");
}

}  // namespace
