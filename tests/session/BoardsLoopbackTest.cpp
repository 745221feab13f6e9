// The top-ten boards and the bounty office over the loopback server: a
// notice board's service opens the chooser, a click asks for a ranking and
// the server's board opens the result window with its ten names; the
// bounty office posts a bounty through its two questions, applies for the
// permit, and the bounty list arrives on "#bounties".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "platform/Input.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/BoardScript.h"
#include "testkit/ListScript.h"
#include "testkit/TestGameServer.h"
#include "ui/TDru_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/social/TDru_billboard.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

constexpr uint8_t kServiceEffect = 19;
constexpr int32_t kSkillBoards = 18, kPostBounty = 15, kApplyPermit = 16;

struct BoardsLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void SetUp() override {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.Stage();
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm; }));
  }
  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // A service of the map's objects, as the scene's effect queue runs it.
  static void RunService(int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = kServiceEffect;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
};

}  // namespace

TEST_F(BoardsLoopback, AChosenRankingComesBackAsTenNamesWithValues) {
  RunService(kSkillBoards);
  ASSERT_NE(Dru_billboard, nullptr);
  EXPECT_EQ(Dru_billboard->Kind, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_billboard);
  // "十大打铁", entry 6 of the work-skill boards: code 18.
  EXPECT_EQ(Dru_billboard->Entries[6], "十大打铁");
  const TRect r = Dru_billboard->EntryRect(6);
  testing_support::ClickAt(r.Left + 4, r.Top + 4);
  ASSERT_TRUE(StepUntil([] { return Dru_TenBoard != nullptr; }));
  EXPECT_EQ(Dru_billboard, nullptr);
  EXPECT_EQ(accounts.Boards.BoardRequests, (std::vector<uint8_t>{18}));
  TDru_TenBoard& board = *Dru_TenBoard;
  EXPECT_EQ(board.Title, "十大打铁");
  EXPECT_EQ(MenuHandler->ModalWindow, &board);
  world.Tick();
  for (int i = 0; i < testkit::BoardScript::kEntries; ++i) {
    SCOPED_TRACE(i);
    const TDru_Label& label = *board.Labels[static_cast<size_t>(i)];
    EXPECT_EQ(label.Caption, testkit::BoardScript::EntryName(i));
    const int64_t value = testkit::BoardScript::EntryValue(i);
    EXPECT_EQ(label.HasHint, value != 0);
    if (value != 0) EXPECT_EQ(label.Hint, std::to_string(value));
  }
  // While the result window is open a board service opens nothing.
  RunService(kSkillBoards);
  EXPECT_EQ(Dru_billboard, nullptr);
  board.Close();
  ASSERT_TRUE(StepUntil([] { return Dru_TenBoard == nullptr; }));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(BoardsLoopback, ABountyIsPostedAndThePermitAskedFor) {
  Role->Money = 5000;
  Role->PkValue = 0;
  RunService(kPostBounty);
  ASSERT_NE(PrizeHunterHandle, nullptr);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入悬赏对象姓名");
  testing_support::AnswerTextInput(*TextInputForm, true, "bob");
  Tqo_TextInputForm* amount = PrizeHunterHandle->NumberDialog;
  ASSERT_TRUE(amount->Visible);
  EXPECT_EQ(amount->Prompt, "请输入悬赏金额");
  testing_support::AnswerTextInput(*amount, true, "4000");
  ASSERT_TRUE(StepUntil([&] { return !accounts.Boards.Bounties.empty(); }));
  EXPECT_EQ(accounts.Boards.Bounties[0].Name, "bob");
  EXPECT_EQ(accounts.Boards.Bounties[0].Amount, 4000u);

  RunService(kApplyPermit);
  ASSERT_TRUE(StepUntil([&] { return accounts.Boards.PermitRequests == 1; }));

  Session->SendWorldChat(ChatLinkBlock(), "#bounties");
  ASSERT_TRUE(StepUntil([] { return Dru_Form && Dru_Form->Visible; }));
  EXPECT_EQ(Dru_Form->Lines.size(), static_cast<size_t>(testkit::ListScript::kBounties));
  EXPECT_EQ(accounts.Boards.Bounties.size(), 1u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST(BoardScriptCodes, EveryChooserEntryIsAnsweredWithTheBoardOfItsName) {
  for (int32_t kind = 1; kind <= 3; ++kind) {
    const std::vector<std::string> names = TDru_billboard::EntryNames(kind);
    for (int32_t e = 0; e < static_cast<int32_t>(names.size()); ++e) {
      const auto request = static_cast<uint8_t>(TDru_billboard::BoardCode(kind, e));
      EXPECT_EQ(TDru_TenBoard::TitleOfCode(testkit::BoardScript::AnswerCode(request)), names[static_cast<size_t>(e)])
          << kind << "/" << e;
    }
  }
}
