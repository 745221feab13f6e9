// The answers and map clicks the command panel provides to other code.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/TPoint.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

class Answers : public CommandWorld {
 protected:
  Tqo_NPC& Npc(uint16_t id) {
    Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->AddNpc(++number_, id, "店小二"));
    EXPECT_NE(npc, nullptr);
    npc->Name = "店小二";
    // On the screen, each beside the last, their name labels apart.
    npc->X = 100 + 150 * number_;
    npc->Y = 300;
    npc->Visible = 1;
    return *npc;
  }
  void Click(Tqo_HoverObject* object) { MenuHandler->HoverObject = object; }
  // The panel's command as its press runs it, past the action limiter.
  void Run(int32_t code) {
    Wait(1001);
    CommandForm->ExecuteCommand(code);
  }
  // The own character leads a team of its own.
  void LeadTeam() {
    GroupManager->AddGroup(kOwnId, "队");
    GroupManager->AddToGroup(kOwnId, &Own());
    Own().GroupLeader = 1;
  }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
  uint16_t number_ = 0;
};

}  // namespace

TEST_F(Answers, AWarningForAnOfflinePlayerIsSentByName) {
  CommandForm->SectWarnName(true, "远方的人远方的人远方的人");
  EXPECT_EQ(TakeRequests(), One("[A1 1A] + text \"远方的人远方的人\""));  // cut to 16 bytes
}

TEST_F(Answers, AWarningForAKnownPlayerOfAnotherSectIsRefused) {
  AddMan(7001, 10, 10, "别派");
  PlayerManager->PlayerOfId(7001)->SectId = 12;
  CommandForm->SectWarnName(true, "别派");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人非本门派"});
}

TEST_F(Answers, ATeamInvitationAcceptedWhileRidingIsRefusedAndExplained) {
  Own().Riding = 1;
  CommandForm->TeamInviteAnswer(true, 7001);
  EXPECT_EQ(TakeRequests(), One("[2D 00] + uint32 7001"));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"骑马不可组队"});
  Own().Riding = 0;
  CommandForm->TeamInviteAnswer(true, 7001);
  EXPECT_EQ(TakeRequests(), One("[2D 01] + uint32 7001"));
  CommandForm->TeamInviteAnswer(false, 7001);
  EXPECT_EQ(TakeRequests(), One("[2D 00] + uint32 7001"));
}

TEST_F(Answers, EvaluatingAnNpcSendsItsIdAboveAHundredMillion) {
  Tqo_NPC& npc = Npc(30017);
  Run(2001);
  PressNpc(npc);
  EXPECT_EQ(TakeRequests(), One("[66] + uint32 100030017"));
  EXPECT_EQ(CommandForm->AssessedName, "店小二");
  Run(2001);
  PressFigure(AddMan(7001, 600, 300, "阿飞"));
  EXPECT_EQ(TakeRequests(), One("[66] + uint32 7001"));
  EXPECT_EQ(CommandForm->AssessedName, "阿飞");
}

TEST_F(Answers, BeggingAtAnNpcAboveFortyThousandSendsNothing) {
  ASSERT_NE(OwnPlayer(), nullptr);
  OwnPlayer()->SectId = 26;  // the beggars' sect has the command
  Run(2015);
  PressNpc(Npc(40001));
  EXPECT_TRUE(TakeRequests().empty());
  Run(2015);
  PressNpc(Npc(40000));
  EXPECT_EQ(TakeRequests(), One("[8F] + uint32 40000"));
  Run(2015);
  PressGround(700, 150);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(Answers, ExpellingACharacterOfAnotherTeamIsRefused) {
  LeadTeam();
  Tqo_Man& other = AddMan(7001, 400, 300, "甲");
  AddMan(7002, 600, 300, "乙");
  GroupManager->AddGroup(7002, "别队");
  GroupManager->AddToGroup(7002, &other);
  Run(2010);
  PressFigure(other);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"所选对象无法加入队伍"});
}

TEST_F(Answers, TheCoupleActionMeasuresInSixtyFourBits) {
  Role->SpouseId = 7001;
  Own().PlaceAt(1000, 1000, 4);
  Own().SetPlayerBattleLook(0x80);
  struct Case {
    int32_t x, y;
    const char* notice;
    bool sent;
  };
  const Case cases[] = {
      {1085, 1040, "爱的讯息已送出，请耐心等候", true},
      {1086, 1000, "对方要站在圈圈内", false},
      {1000, 1041, "对方要站在圈圈内", false},
      {1100, 1100, "距离太远", false},
      {1000 + 2000000000, 1000, "距离太远", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Tqo_Man& spouse = AddMan(7001, c.x, c.y);
    Click(&spouse);
    CommandForm->CoupleActionClick();
    std::vector<std::string> requests = TakeRequests();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    if (c.sent) EXPECT_EQ(requests, One("[A3 09] + uint32 7001"));
    else EXPECT_EQ(requests, One("[A3 0B]"));  // the action ends
  }
}

TEST_F(Answers, RecruitingSkipsTheStaffCharacters) {
  Own().PlaceAt(1000, 1000, 4);
  LeadTeam();
  // The view with the own character in the middle of the screen.
  MapCtrl->ViewLeft = 600;
  MapCtrl->ViewTop = 700;
  struct Case {
    int32_t id;
    bool asked;
  };
  for (const Case& c : {Case{99, true}, Case{100, false}, Case{300, false}, Case{301, true}}) {
    SCOPED_TRACE(c.id);
    Run(2009);
    Tqo_Man& asked = AddMan(c.id, 1000, 1000, "丙" + std::to_string(c.id));
    if (c.id < 100) {
      PressFigure(asked);
    } else {
      // Ids 100 to 400 wear the staff body, which has no picture in this
      // world: hovered by hand.
      const TPoint at = testing_support::ScreenPointOfMap(1000, 960);
      PressHoveredByHand(&asked, at.X, at.Y);
    }
    if (c.asked) {
      EXPECT_EQ(TakeRequests(), One("[2C] + uint32 " + std::to_string(c.id)));
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_TRUE(TakeRequests().empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"所选对象无法加入队伍"});
    }
  }
}
