// The series of refusals every command code runs through.
#include <functional>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "games/windows/TableGameWindows.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

class Refusals : public CommandWorld {};

enum class State {
  Free,
  Modal,
  Lobby,
  Training,
  Jail,
  OtherJail,
  Merchant,
  SpecialMap,
  SilentMap,
  Coma,
  Battle,
  MiniGame,
  Carriage,
  Ferry,
  Quiz,
  Jumping,
  Alternate,
};

void Enter(State state) {
  Tqo_Man& own = *OwnMan();
  switch (state) {
    case State::Free: break;
    case State::Modal: MenuHandler->SetModal(true, ControlForm); break;
    case State::Lobby: CreateGlobalWindow(Dru_Casino, "Dru_Casino", false); break;
    case State::Training: CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false); break;
    case State::Jail: own.SetMapNo(1802); break;
    case State::OtherJail: own.SetMapNo(3207); break;
    case State::Merchant: own.SetPlayerLook(140); break;
    case State::SpecialMap: SceneCtrl->MapNumber = 6457; break;
    case State::SilentMap: SceneCtrl->MapNumber = 17050; break;
    case State::Coma: Role->Conditions[Tqo_Role::kComaCondition] = 71; break;
    case State::Battle: SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode; break;
    case State::MiniGame: SceneCtrl->SceneMode = Tqo_SceneCtrl::kMiniGameMode; break;
    case State::Carriage: Role->CoachId = 301; break;
    case State::Ferry: Role->CoachId = 512; break;
    case State::Quiz: Role->QuizRunning = 1; break;
    case State::Jumping: own.State = Tqo_Man::kLeaping; break;
    case State::Alternate:
      Commute->UseAlternate = true;
      Commute->AlternateAnswered = false;
      break;
  }
}

struct Case {
  State state;
  int32_t code;
  const char* notice;  // nullptr: none
  int32_t runs;        // the command run past the refusals; -1 none
};

const Case kCases[] = {
    {State::Free, 1000, nullptr, 1000},
    {State::Modal, 1010, nullptr, 1010},
    {State::Modal, 1000, nullptr, -1},
    {State::Lobby, 1010, nullptr, 1010},
    {State::Lobby, 1007, nullptr, 1007},
    {State::Lobby, 1008, nullptr, -1},
    {State::Training, 1010, nullptr, 1010},
    {State::Training, 2021, nullptr, 2024},  // the game tables
    {State::Training, 1000, nullptr, -1},
    {State::Jail, 1008, nullptr, 1008},
    {State::Jail, 2030, nullptr, 2023},  // the house tax
    {State::Jail, 2021, nullptr, 2024},
    {State::Jail, 5003, "组织位阶是帮主才能让位", 5003},  // passes the jail; the hand-over's own check
    {State::Jail, 1000, "狱中不能使用任何指令", -1},
    {State::Jail, 2000, "被关在监狱内的玩家，不可使用战斗指令", -1},
    {State::Jail, 8002, "被关在监狱内的玩家，不可使用拍卖指令", -1},
    {State::OtherJail, 2014, "被关在监狱内的玩家，不可使用抓拿公敌指令", -1},
    {State::OtherJail, 1000, nullptr, 1000},
    {State::Merchant, 2000, "商人,不能使用此指令", -1},
    {State::Merchant, 1005, "商人,不能使用此指令", -1},
    {State::Merchant, 1000, nullptr, 1000},
    {State::SpecialMap, 1000, "特殊场景不能使用此指令", -1},
    {State::SilentMap, 1000, nullptr, -1},
    {State::Coma, 4023, "昏迷中......", -1},
    {State::Coma, 1010, nullptr, 1010},
    {State::Free, 4023, nullptr, 4023},
    {State::Battle, 1008, "战斗中，不得执行本指令", -1},
    {State::Battle, 2003, nullptr, 2003},
    {State::Battle, 1010, nullptr, 1010},
    {State::MiniGame, 1008, nullptr, -1},
    {State::MiniGame, 1005, nullptr, 1005},
    {State::Carriage, 1011, "在马车上，不得执行本指令", -1},
    {State::Carriage, 2001, nullptr, 2001},
    {State::Ferry, 5001, "在渡轮上，不得执行本指令", -1},
    {State::Quiz, 1000, "「智力大挑战活动尚未结束」", -1},
    {State::Jumping, 1000, "轻功跳跃中,不得使用此指令", -1},
    {State::Alternate, 1003, nullptr, -1},
    {State::Alternate, 2008, nullptr, -1},
    {State::Alternate, 1000, nullptr, 1000},
    {State::Free, 8007, nullptr, -1},  // an empty position of tab 6
    {State::Free, 2031, nullptr, -1},  // past the table of group 2
};

}  // namespace

TEST_F(Refusals, EachStateRefusesOrPassesItsCommands) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("state " + std::to_string(static_cast<int>(c.state)) + " code " + std::to_string(c.code));
    CommandForm->LastRun = -1;
    Enter(c.state);
    CommandForm->ExecuteCommand(c.code);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    } else {
      EXPECT_TRUE(notices.empty());
    }
    EXPECT_EQ(CommandForm->LastRun, c.runs);
    // A refused command sends nothing (one that runs may: the house tax).
    const std::vector<std::string> sent = TakeRequests();
    if (c.runs == -1) {
      EXPECT_TRUE(sent.empty());
    }
    // Back to the free state for the next case.
    MenuHandler->SetModal(false, nullptr);
    FreeGlobal(&Dru_Casino);
    FreeGlobal(&Dru_DrillWugon);
    Tqo_Man& own = Own();
    own.SetMapNo(kHomeMap);
    own.SetPlayerLook(0);
    own.State = Tqo_Man::kStanding;
    SceneCtrl->MapNumber = kHomeMap;
    SceneCtrl->SceneMode = 0;
    Role->Conditions[Tqo_Role::kComaCondition] = 0;
    Role->CoachId = 0;
    Role->QuizRunning = 0;
    Commute->UseAlternate = false;
    Cursor->Reset();
    Wait(1001);  // the action limiter's window passes
  }
}

TEST_F(Refusals, TheRefusedExpressionArmsNothing) {
  CommandForm->ExecuteCommand(4023);
  EXPECT_EQ(CommandForm->LastRun, 4023);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  CommandForm->ExecuteCommand(4001);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(Cursor->Kind, 7);
}

TEST_F(Refusals, EveryCodeRunsWithoutFault) {
  for (int32_t code = 0; code <= 9999; ++code) {
    CommandForm->ExecuteCommand(code);
    Cursor->Reset();
    MenuHandler->SetModal(false, nullptr);
    if (code % 4 == 0) Wait(1001);
  }
  EXPECT_EQ(CommandForm->LastCommand, 9999);
}

TEST_F(Refusals, TheActionLimiterHoldsTheSixthCommandWithinASecond) {
  for (int i = 0; i < 6; ++i) {
    CommandForm->LastRun = -1;
    CommandForm->ExecuteCommand(1000);
    EXPECT_EQ(CommandForm->LastRun, i < 5 ? 1000 : -1) << i;
  }
}
