// The panel's group-8 commands and the name answers it gives other windows.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "windows/LBW_SellsHandle.h"
#include "windows/PanelServiceWindows.h"
#include "windows/TDru_TextInputForm.h"
#include "windows/TFal_store.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_DeleteRoleForm.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

using namespace command_test;

namespace {

// Panel codes of tab 6 by their command: position p runs the command of
// the system table.
constexpr int32_t kCorpseRight = 8005;
constexpr int32_t kQuiz = 8019;        // command 8021
constexpr int32_t kExchange = 8015;    // command 8022
constexpr int32_t kMall = 8014;        // command 8023
constexpr int32_t kCharacterSet = 8020;  // command 8033
constexpr int32_t kAuctionSearch = 8011;  // command 8017
constexpr int32_t kDeleteRole = 8003;

class ServiceCommands : public CommandWorld {
 protected:
  void Run(int32_t code) {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(code);
  }
};

}  // namespace

TEST_F(ServiceCommands, TheCorpseRightNamesAPlayerOrCancelsWithTheOwnName) {
  AddMan(7001, 10, 10, "Ann");
  ASSERT_NE(Own().Player, nullptr);
  SetPlayerName(*Own().Player, "Me");
  ASSERT_EQ(Role->Name(), "Me");
  Run(kCorpseRight);
  EXPECT_EQ(TextInputForm->Prompt, "请输入授权捡自己尸体的人姓名(取消授权请输入自己名字)");
  TextInputForm->Answer(true, Role->Name());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[25 00 00 00 00]")});
  struct Case {
    std::string name;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
  } cases[] = {{" Ann ", {Request("[25 59 1B 00 00]")}, {}},
               {"   ", {}, {"姓名不能空白"}},
               {"Nobody", {}, {"此人目前不在线上"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandForm->CorpseRightAnswer(true, c.name);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(ServiceCommands, TheCharacterSetSwitchTogglesAndSaysSoEachTime) {
  const int32_t before = ChineseType;
  const size_t lines = NoteLog->ChatLines.size();
  Run(kCharacterSet);
  EXPECT_NE(ChineseType, before);
  Run(kCharacterSet);
  EXPECT_EQ(ChineseType, before);
  ASSERT_EQ(NoteLog->ChatLines.size(), lines + 2);
  const std::string traditional = "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！";
  const std::string simplified = "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！";
  EXPECT_EQ(NoteLog->ChatLines[lines].Text, before == 0 ? traditional : simplified);
  EXPECT_EQ(NoteLog->ChatLines[lines + 1].Text, before == 0 ? simplified : traditional);
  EXPECT_EQ(NoteLog->ChatLines[lines].Kind, 12);
}

TEST_F(ServiceCommands, QuizExchangeAndMallDoNothingOnTheAlternateConnection) {
  Commute->UseAlternate = true;
  Commute->AlternateAnswered = true;
  for (int32_t code : {kQuiz, kExchange, kMall}) {
    SCOPED_TRACE(code);
    Run(code);
    EXPECT_TRUE(TakeRequests().empty());
  }
  EXPECT_EQ(Inquire_QA, nullptr);
  EXPECT_EQ(Fal_store, nullptr);
  // On the main connection the exchange and the mall ask for their data.
  Commute->UseAlternate = false;
  Run(kExchange);
  Run(kMall);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[C1 06 01]"), Request("[C1 06 02]")}));
  Run(kQuiz);
  EXPECT_NE(Inquire_QA, nullptr);
}

TEST_F(ServiceCommands, TheAuctionSearchCostsTenThousand) {
  Role->Money = 9999;
  Run(kAuctionSearch);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够"});
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  Role->Money = 10000;
  Run(kAuctionSearch);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_NE(Dru_TextInputForm, nullptr);
}

TEST_F(ServiceCommands, DeletingTheCharacterAsksInModeOne) {
  Run(kDeleteRole);
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(DeleteRoleForm->Mode, 1);
}

TEST_F(ServiceCommands, NamesAreCheckedBeforeTheyAreSent) {
  CommandForm->NicknameAnswer(true, "a b");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不正确的新外号"});
  CommandForm->NicknameAnswer(true, "\xB0\x20x");  // a blank as a second byte is part of its character
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[13] + text \"\xB0\x20x\"")});
  CommandForm->RenameAnswer(true, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不正确的新名称"});
  CommandForm->RenameAnswer(true, "Bo");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 3B 76 93] + text \"Bo\"")});
}
