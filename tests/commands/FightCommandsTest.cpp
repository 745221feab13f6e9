// The panel's group-2 and group-3 commands and the inner-power window.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/character/Tmek_CastrateInfo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/character/Tqo_InpowerForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

class FightCommands : public CommandWorld {
 protected:
  FightCommands() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  }
  // The button code that runs `command` (groups 2 and 3 map their
  // positions through their tables).
  static int32_t CodeOf(int32_t command) {
    switch (command) {
      case 2024: return 2021;
      case 2025: return 2022;
      case 2027: return 2023;
      case 2033: return 2024;
      case 2034: return 2025;
      case 2036: return 2026;
      case 2037: return 2027;
      case 2035: return 2028;
      case 2022: return 2029;
      case 2023: return 2030;
      default: return command;
    }
  }
  void Run(int32_t command) {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(CodeOf(command));
  }
  // The own character leads a team; `members` others join it.
  void LeadTeam(int members) {
    GroupManager->AddGroup(kOwnId, "队");
    for (int i = 0; i < members; ++i) GroupManager->AddToGroup(kOwnId, &AddMan(7100 + i, 50, 50));
  }
  void JoinTeam() {
    AddMan(7200, 50, 50);
    GroupManager->AddGroup(7200, "别队");
    GroupManager->AddToGroup(7200, &Own());
  }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
  std::vector<std::string> None() { return {}; }
};

}  // namespace

TEST_F(FightCommands, ACallForHelpIsSentOnceWithinTwoSeconds) {
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  Wait(2001);
  Run(2002);
  EXPECT_EQ(TakeRequests(), One("[6D 00]"));
  Run(2002);  // 1001 ms later: silent
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Wait(1000);
  Run(2002);
  EXPECT_EQ(TakeRequests(), One("[6D 00]"));
}

TEST_F(FightCommands, ACallForHelpNamesTheCharactersOnTheScreenFromTheViewportsCorner) {
  // The view centred on the own character at (1400, 1100): the screen
  // shows the map from (1000, 800) to (1800, 1400).
  if (!MapCtrl) CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  Own().PlaceAt(1400, 1100, 4);
  MapCtrl->ViewLeft = 1000;
  MapCtrl->ViewTop = 800;
  SceneCtrl->ViewX = 1400;
  SceneCtrl->ViewY = 1100;
  AddMan(7001, 1000, 800);   // the screen's top-left pixel
  AddMan(7002, 1799, 1399);  // its bottom-right pixel
  AddMan(7003, 1800, 1100);  // the first column right of the screen
  AddMan(7004, 2000, 1300);  // inside a view cornered at the centre
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  Wait(2001);
  Run(2002);
  EXPECT_EQ(TakeRequests(), One("[6D] + uint8 2 + uint32 7001 + uint32 7002"));
}

TEST_F(FightCommands, ACallForHelpOutsideABattleIsRefused) {
  Wait(2001);
  Run(2002);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"非战斗中，不得执行本指令"});
}

TEST_F(FightCommands, LeavingTheTeamDissolvesItForItsLeader) {
  LeadTeam(2);
  Run(2011);
  EXPECT_EQ(TakeRequests(), One("[27]"));
}

TEST_F(FightCommands, LeavingTheTeamAsAMemberLeavesOnlyIt) {
  JoinTeam();
  Run(2011);
  EXPECT_EQ(TakeRequests(), One("[29]"));
  Run(2012);  // not the leader: nothing
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightCommands, ARidingCharacterIsRefusedTeamCommandsBeforeAnyMapTest) {
  Own().Horse = std::make_unique<Tqo_Horse>(&Own());
  SceneCtrl->MapNumber = 1206;  // a no-fight map
  for (int32_t command : {2008, 2009, 2010}) {
    Run(command);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"骑马不可组队"}) << command;
  }
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(FightCommands, FoundingATeamAsksItsNameAndSendsIt) {
  Run(2008);
  EXPECT_EQ(TextInputForm->Prompt, "请输入队伍名称");
  testing_support::AnswerTextInput(*TextInputForm, true, "Tigers");
  EXPECT_EQ(TakeRequests(), One("[26] + text \"Tigers\""));
}

TEST_F(FightCommands, RecruitingNeedsTheTeamLeader) {
  Run(2009);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你不是队长"});
  LeadTeam(1);
  Run(2009);
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
}

TEST_F(FightCommands, PorterAndServantDifferForMerchantsAndOthers) {
  // A merchant hires a servant, once.
  Own().SetPlayerBattleLook(12);
  Run(2033);
  EXPECT_EQ(TakeRequests(), One("[9E 34]"));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经成功雇用仆人了"});
  Run(2033);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经有雇用仆人了"});
  Run(2034);
  EXPECT_EQ(TakeRequests(), One("[9E 35]"));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"脚夫功能已取消"});
  EXPECT_EQ(mek_HighLevelSkill->ServantHired, 0);

  // Anyone else chooses the porter's storage and asks for a porter.
  Own().SetPlayerBattleLook(0);
  Run(2033);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要存放的方式");
  EXPECT_EQ(TakeRequests(), One("[9E 25]"));
  Dru_Form->Close();
  mek_HighLevelSkill->PorterHired = 1;
  Run(2033);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"脚夫雇用中..."});
  Run(2034);
  EXPECT_EQ(TakeRequests(), One("[9E 26]"));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"脚夫功能已取消", "成功取消雇用脚夫"}));
  EXPECT_EQ(mek_HighLevelSkill->PorterHired, 0);
}

TEST_F(FightCommands, ThePorterIsRefusedAboardABoat) {
  Own().AboardBoat = 1;
  Run(2033);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前状态无法使用"});
  Run(2024);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前状态无法使用"});
  EXPECT_EQ(Dru_CasinoMenu, nullptr);
}

TEST_F(FightCommands, ThePageBoyNeedsAThousandInMoney) {
  Role->Money = 999;
  Run(2036);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"金钱不足 无法雇用书僮"});
  Role->Money = 1000;
  Run(2036);
  EXPECT_EQ(TakeRequests(), One("[9E 37 01]"));
  Run(2036);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经有雇用书僮了"});
  Run(2037);
  EXPECT_EQ(TakeRequests(), One("[9E 37 02]"));
  Run(2037);  // no page boy: nothing
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightCommands, PkRefusalsComeInTheirOrder) {
  struct Case {
    int32_t map;
    const char* notice;
  } cases[] = {{2700, "比武场内只能切磋"}, {1802, "监狱内无法战斗"},      {64, "武林大会中无法PK"},
               {1206, "此场景不能使用此指令"}, {9601, "总坛内无法战斗"}, {2885, "总坛内无法战斗"},
               {21000, "玩家的家内无法战斗"},  {1706, "此处不能私自战斗"}};
  for (const Case& c : cases) {
    SceneCtrl->MapNumber = c.map;
    Own().SetMapNo(kHomeMap);
    Run(2000);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.map;
    EXPECT_EQ(Cursor->Kind, 0) << c.map;
  }
  SceneCtrl->MapNumber = kHomeMap;
  Run(2000);
  EXPECT_EQ(Cursor->Kind, 10);
}

TEST_F(FightCommands, InnerPowerTrainingIsSentOnceWithinFiveSeconds) {
  Role->EquippedArts[Tqo_Role::kInnerForceClass - 1] = 2202;  // the inner art ticked
  Role->Qi = 12;
  Role->BasicSkills[5].Exp = 1;
  Wait(5000);
  Run(3000);
  EXPECT_EQ(TakeRequests().size(), 1u);
  Run(3000);  // 1001 ms later
  EXPECT_TRUE(TakeRequests().empty());
  Wait(4000);
  Run(3000);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(FightCommands, InnerPowerTrainingChecksInOrder) {
  Wait(5000);
  Run(3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请在武功灯笼先指定使用内功"});
  Role->EquippedArts[Tqo_Role::kInnerForceClass - 1] = 2202;  // the inner art ticked
  Role->Qi = 11;
  Run(3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"气不足"});
  Role->Qi = 12;
  Role->MaxEssence = 100;
  Role->Essence = 49;
  Run(3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"精或神比例不足"});
  Role->Essence = 50;
  Run(3000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"基本内功不足"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightCommands, CancellingTheBondQuestionSendsNothing) {
  Run(3005);
  EXPECT_EQ(OKCancelForm->Prompt, "您确定要取消合体对象");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  Run(3005);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), One("[90 04]"));
}

TEST_F(FightCommands, TalismanMakingNeedsThirtyInnerPower) {
  Run(3007);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"天山六阳掌等级不足"});
  Role->Arts[0].Flag = 1;
  Role->Arts[0].Level = 60;
  Role->Arts[0].SkillId = 3616;
  Role->InnerForce = 29;
  Run(3007);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内力不足"});
  Role->InnerForce = 30;
  Run(3007);
  EXPECT_EQ(Cursor->Kind, 40);
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
}

TEST_F(FightCommands, TalismanRemovalClicksNameTheCharacterAndAskTheServer) {
  Role->Arts[0].Flag = 1;
  Role->Arts[0].Level = 60;
  Role->Arts[0].SkillId = 3616;
  Role->Arts[1].Flag = 1;
  Role->Arts[1].Level = 60;
  Role->Arts[1].SkillId = 1331;
  Role->InnerForce = 40;
  Tqo_Man& known = AddMan(7001, 300, 300, "Ann");
  Tqo_Man& unknown = AddMan(7002, 500, 300);
  struct Case {
    int32_t command;
    Tqo_Man* target;
    std::string pendingText;
    std::vector<std::string> requests;
  } cases[] = {
      {3008, &known, "Ann", One("[94 0C 59 1B 00 00]")},
      {3010, &unknown, "", One("[94 17 5A 1B 00 00]")},
      {3008, nullptr, "", None()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CommandPanelState->PendingText.clear();
    Run(c.command);
    ASSERT_EQ(Cursor->Kind, 6);
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
    if (c.target == &known) {
      PressFigure(known);
    } else if (c.target) {
      // Not in the players directory: no figure to find it by, so it is
      // hovered by hand; the press goes the player's way all the same.
      PressHoveredByHand(c.target, 700, 150);
    } else {
      PressGround(700, 150);
    }
    EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the press took the armed click";
    EXPECT_EQ(CommandPanelState->PendingText, c.pendingText);
    EXPECT_EQ(TakeRequests(), c.requests);
    Cursor->Reset();
  }
}

TEST_F(FightCommands, OkOnTheCurrentInnerPowerSettingSendsNothing) {
  Role->InnerForceSetting = 50;
  Run(3002);
  Frame();
  ASSERT_NE(InpowerForm, nullptr);
  EXPECT_TRUE(InpowerForm->Visible);
  EXPECT_EQ(InpowerForm->Chosen, 50);
  InpowerForm->Apply();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FightCommands, ChoosingCellTenSendsTheFullShare) {
  Role->InnerForceSetting = 50;
  Run(3002);
  Frame();
  // Cell 10: the second column of the fifth row.
  testing_support::ClickIn(*InpowerForm, 20 + 110 + 5, 45 + 4 * 20 + 5);
  EXPECT_EQ(InpowerForm->Chosen, 100);
  InpowerForm->Apply();
  EXPECT_EQ(TakeRequests(), One("[53 64]"));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定内力为十成功力"});
  EXPECT_EQ(Role->InnerForceSetting, 100);
  // A cancelled choice is forgotten at the next opening.
  testing_support::ClickIn(*InpowerForm, 25, 50);
  EXPECT_EQ(InpowerForm->Chosen, 10);
  Run(3002);
  EXPECT_EQ(InpowerForm->Chosen, 100);
}

TEST_F(FightCommands, CastrationIsRefusedToWomenEvenWhenDone) {
  struct Case {
    uint8_t sex;
    uint8_t castrated;
    const char* notice;
  } cases[] = {{0, 0, "女生无法使用此功能"}, {0, 1, "女生无法使用此功能"}, {1, 1, "你已自宫过了"}};
  for (const Case& c : cases) {
    Role->Sex = c.sex;
    Role->Castrated = c.castrated;
    Run(3011);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    EXPECT_EQ(CastrateInfo, nullptr);
  }
}

TEST_F(FightCommands, TheCastrationWarningIsModalAndItsOkLeavesOnlyThePasswordDialogModal) {
  Role->Sex = 1;
  CommandForm->ConfirmCastration(false);
  EXPECT_EQ(CastrateInfo, nullptr);
  Run(3011);
  ASSERT_NE(CastrateInfo, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, CastrateInfo);
  Frame();
  Tmek_CastrateInfo* warning = CastrateInfo;
  testing_support::ClickCentreOf(*warning->OkButton);
  Frame();
  EXPECT_EQ(CastrateInfo, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(warning));
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(DeleteRoleForm->Mode, 4);
  EXPECT_TRUE(DeleteRoleForm->Visible);
  EXPECT_TRUE(MenuHandler->ModalOn);
  EXPECT_EQ(MenuHandler->ModalWindow, DeleteRoleForm) << "the confirmation is the one modal window";
  EXPECT_EQ(MenuHandler->FocusWidget, DeleteRoleForm->Editors[0]);
  // While it waits, a press beside it reaches nothing else; its cancel ends
  // the modal state and keeps the dialog.
  testing_support::ClickAt(DeleteRoleForm->Left - 20, DeleteRoleForm->Top + 10);
  EXPECT_EQ(MenuHandler->ModalWindow, DeleteRoleForm);
  testing_support::ClickCentreOf(*DeleteRoleForm->CancelButton);
  Wait(300);
  Frame();
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_FALSE(DeleteRoleForm->Visible);
}

TEST_F(FightCommands, AboardABoatTheCoupleActionMeasuresOnTheDeck) {
  Role->SpouseId = 7001;
  Tqo_Man& spouse = AddMan(7001, 3000, 3000, "Ann");
  spouse.SetPlayerBattleLook(0x80);
  Own().PlaceAt(100, 100, 4);
  MenuHandler->HoverObject = &spouse;
  CommandForm->CoupleActionClick();  // on the map they stand far apart
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"距离太远"});
  TakeRequests();
  Own().AboardBoat = 1;
  Own().DeckX = 200;
  Own().DeckY = 200;
  spouse.DeckX = 250;
  spouse.DeckY = 210;
  CommandForm->CoupleActionClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"爱的讯息已送出，请耐心等候"});
  EXPECT_EQ(TakeRequests(), One("[A3 09 59 1B 00 00]"));
}
