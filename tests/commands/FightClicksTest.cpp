// The fight requests by map click and the sparring invitations.
#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/SparCallbacks.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

constexpr int32_t kOtherFighter = 7001;

// The other fighter stands down and right of the own character, both on
// the screen.
constexpr int32_t kOwnX = 150, kOwnY = 200, kOtherX = kOwnX + 60, kOtherY = kOwnY + 60;

class FightClicks : public CommandWorld {
 protected:
  FightClicks() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Own().PlaceAt(kOwnX, kOwnY, 4);
    // Standing there, as the server was told: the attacks' stop sends no
    // step again.
    Own().StopWalking();
    TakeRequests();
  }
  // The panel command `code` armed (on the home map, where it is allowed),
  // the cursor then in the form `kind` the mouse over the target shows,
  // and the player's click on the figure of `man`.
  void CommandClick(int32_t code, int32_t kind, Tqo_Man& man) {
    const uint16_t map = SceneCtrl->MapNumber;
    SceneCtrl->MapNumber = kHomeMap;
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(code);
    SceneCtrl->MapNumber = map;
    ASSERT_TRUE(Cursor->ClickHandlerArmed()) << code;
    Cursor->SetKind(kind);
    PressFigure(man);
  }
  // The spar method's first line arms the spar click; the player clicks
  // the figure of `man`.
  void SparClickOn(Tqo_Man& man) {
    OnSparMethodChosen(CommandForm, 1);
    ASSERT_TRUE(Cursor->ClickHandlerArmed());
    PressFigure(man);
  }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
  // Cancel of the countdown dialog by letting its 60 seconds run out.
  void RunOutCountdown() {
    for (int i = 0; i < 62; ++i) {
      Wait(1000);
      Frame();
    }
    Frame();
  }
};

}  // namespace

TEST_F(FightClicks, APkClickWithTheCommandCursorOnAPlayerDoesNothing) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  CommandClick(2000, 10, other);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(OKCancelForm->Prompt.empty() || !OKCancelForm->Visible);
}

TEST_F(FightClicks, APkClickAsksBeforeAttackingAPlayer) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  CommandClick(2000, 2, other);
  EXPECT_EQ(OKCancelForm->Prompt, "PK其它玩家会有严重后果，确定要攻击吗？");
  EXPECT_EQ(OKCancelForm->IntTag, kOtherFighter);
  EXPECT_TRUE(TakeRequests().empty());
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, OnMap1801APkClickAsksNoQuestion) {
  SceneCtrl->MapNumber = 1801;
  Tqo_Man& other = AddMan(kOtherFighter, Own().X(), Own().Y(), "Ann");  // within reach
  OKCancelForm->Prompt.clear();
  CommandClick(2000, 2, other);
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x30);  // the fight request
}

TEST_F(FightClicks, APkAnswerRefusesMerchantsAndMedicine) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  other.SetPlayerLook(140);
  CommandForm->PkAnswer(true, kOtherFighter);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法攻击商人"});
  other.SetPlayerLook(0);
  Role->TrainingPillTimer.Armed = true;
  CommandForm->PkAnswer(true, kOtherFighter);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"药效期间内，不得PK其他玩家"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, AChallengeOfAMerchantOnTheMapIsRefused) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  other.SetPlayerLook(12);
  CommandClick(2007, 1, other);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法对商人进行叫战"});
  EXPECT_TRUE(TakeRequests().empty());
  other.SetPlayerLook(0);
  CommandClick(2007, 1, other);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(FightClicks, OnlyFightingCharactersCanBeJoinedOrWatched) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  for (int32_t kind : {6, 12, 31}) {
    CommandClick(2007, kind, other);
    EXPECT_TRUE(TakeRequests().empty()) << kind;
  }
  other.StatusByte = 1;  // in a battle
  for (int32_t kind : {6, 12, 31}) {
    CommandClick(2007, kind, other);
    EXPECT_EQ(TakeRequests().size(), 1u) << kind;
  }
}

TEST_F(FightClicks, SparringOnTheLifeAndDeathMapWithoutACardSendsNothing) {
  SceneCtrl->MapNumber = 2807;
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  SparClickOn(other);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, "没有生死帖，无法进行生死擂台赛");
  EXPECT_TRUE(TakeRequests().empty());
  RunOutCountdown();  // no invitation went out: none is withdrawn
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, ASingleSparInvitationIsWithdrawnWhenItsCountdownRunsOut) {
  Tqo_Man& other = AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  SparClickOn(other);
  EXPECT_EQ(TakeRequests(), One("[9B 14 59 1B 00 00]"));
  EXPECT_EQ(Session->WaitingForAnswer, 1);
  EXPECT_FALSE(Dru_OKCancelForm->OkButton->Visible);
  EXPECT_EQ(Dru_OKCancelForm->CancelButton->Left, 70);
  RunOutCountdown();
  EXPECT_EQ(TakeRequests(), One("[9B 16]"));
}

TEST_F(FightClicks, InvitingOneselfByNameIsRefused) {
  SetPlayerName(*Own().Player, "Me");
  OnSparNameEntered(CommandForm, true, "Me");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"切磋对象不能是自己"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, InvitationsByNameCheckInOrder) {
  struct Case {
    std::string name;
    const char* notice;
  } cases[] = {{"", "姓名不可为空白"}, {"Nobody", "输入名称错误或玩家不在线上"}};
  for (const Case& c : cases) {
    OnSparNameEntered(CommandForm, true, c.name);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.name;
  }
  AddMan(kOtherFighter, kOtherX, kOtherY, "Ann").SetPlayerLook(15);
  OnSparNameEntered(CommandForm, true, "Ann");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无法与商人进行切磋"});
  OnSparNameEntered(CommandForm, false, "Ann");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, OnTheLifeAndDeathMapTheInvitationByNameNamesTheCard) {
  SceneCtrl->MapNumber = 2807;
  AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  OnSparNameEntered(CommandForm, true, "Ann");
  EXPECT_EQ(Dru_OKCancelForm->Prompt, "等待对方回应中，需扣除一张生死帖");
  EXPECT_EQ(TakeRequests(), One("[9B 14 59 1B 00 00]"));
}

TEST_F(FightClicks, ATeamLeaderInvitesTheOtherTeam) {
  Role->Team.InTeam = true;
  Role->Team.LeaderId = 1;
  AddMan(kOtherFighter, kOtherX, kOtherY, "Ann");
  OnSparNameEntered(CommandForm, true, "Ann");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你不是队长"});
  Role->Team.LeaderId = kOwnId;
  OnSparNameEntered(CommandForm, true, "Ann");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"人数不对"});
  Role->Team.MemberCount = 2;
  OnSparNameEntered(CommandForm, true, "Ann");
  EXPECT_EQ(TakeRequests(), One("[9B 17 59 1B 00 00]"));
  Dru_OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), One("[9B 19]"));
}

TEST_F(FightClicks, TheSparMethodArmsTheClickOrAsksTheName) {
  OnSparMethodChosen(CommandForm, 1);
  EXPECT_EQ(Cursor->Kind, 1);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  Cursor->Reset();
  OnSparMethodChosen(CommandForm, 2);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入对方姓名");
  Dru_TextInputForm->Cancel();
}

TEST_F(FightClicks, CommandSparShowsTheMethodList) {
  Wait(1001);
  CommandForm->ExecuteCommand(2004);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要切磋的方式");
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(Cursor->Kind, 1);
}

TEST_F(FightClicks, TheTicketWaitingDialogRefusesThroughTheOneOnOneReply) {
  OnSparWaitAnswer(CommandForm, false, 2);
  EXPECT_EQ(TakeRequests(), One("[C1 07 02 02 00 00 00 65]"));
  OnSparWaitAnswer(CommandForm, true, 0);
  OnSparWaitAnswer(CommandForm, false, 7);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FightClicks, FurnaceRowsNameTheirItemsAndChoice28DoesNothing) {
  const std::string four = FurnaceRowNames(1), two = FurnaceRowNames(3);
  EXPECT_EQ(std::count(four.begin(), four.end(), ','), 3);
  EXPECT_EQ(std::count(two.begin(), two.end(), ','), 1);
  EXPECT_TRUE(FurnaceRowNames(28).empty());
  OKCancelForm->Prompt.clear();
  OnFurnaceRowChosen(CommandForm, 28);
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
  OnFurnaceRowChosen(CommandForm, 3);
  EXPECT_EQ(OKCancelForm->IntTag, 5);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), One("[A3 12 7F E3 00 00 C8 05]"));
}

TEST_F(FightClicks, AWrongGuessDisguisesTheOwnCharacter) {
  Session->GuessLook = 321;
  OnGuessWrong();
  EXPECT_EQ(Own().Transformed, 1);
  EXPECT_EQ(Own().TransformLook, 321);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"猜错了"});
}

// A hovered character escorting a valuable cart (classes 0 and 6) may be
// attacked only with 100000 combat experience; another cart's escort is
// asked about at any experience.
TEST_F(FightClicks, RobbingAValuableEscortNeedsTheCombatExperience) {
  const struct {
    int32_t cart;
    uint32_t experience;
    bool refused;
  } rows[] = {{47085, 99999, true}, {47085, 100000, false}, {51204, 0, true},
              {51204, 100000, false}, {47037, 0, false},    {0, 0, false}};
  int32_t id = kOtherFighter;
  for (const auto& row : rows) {
    Tqo_Man& other = AddMan(++id, kOtherX, kOtherY, "Ann");
    if (row.cart != 0) other.AttachCar(row.cart);
    Role->CombatExp = row.experience;
    OKCancelForm->Prompt.clear();
    TakeNotices();
    CommandClick(2000, 2, other);
    const std::vector<std::string> notices = TakeNotices();
    const bool refusedNotice = std::find(notices.begin(), notices.end(), "实战经验不足100000,无法劫镖") != notices.end();
    EXPECT_EQ(refusedNotice, row.refused) << row.cart << " " << row.experience;
    EXPECT_EQ(OKCancelForm->Prompt.empty(), row.refused) << row.cart << " " << row.experience;
    if (!OKCancelForm->Prompt.empty()) OKCancelForm->Cancel();
    EXPECT_TRUE(TakeRequests().empty());
    other.SetShown(0);  // gone from the screen with its cart: the next one stands there
  }
}
