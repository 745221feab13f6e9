// The system menu and the expression commands against the loopback server:
// a password change is checked by the server against the account's
// password and its answer shows on the notice line; an expression aimed at
// a scripted character comes back as that character's expression.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MapCharacters.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ChgPasswdForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

using session_test::SessionWorld;

namespace {

struct SystemMenuLogin : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void Login() {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    session_test::UseMapSprites(world);  // the characters' figures, which the mouse hovers
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && SysForm; }, 20));
  }
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
  static void ChangePassword(const std::string& old, const std::string& fresh) {
    SysForm->OpenPasswordChange();
    ASSERT_NE(ChgPasswdForm, nullptr);
    ChgPasswdForm->Editors[Tqo_ChgPasswdForm::kOld]->Text = old;
    ChgPasswdForm->Editors[Tqo_ChgPasswdForm::kNew]->Text = fresh;
    ChgPasswdForm->Editors[Tqo_ChgPasswdForm::kRepeat]->Text = fresh;
    ChgPasswdForm->Apply();
  }
};

}  // namespace

TEST_F(SystemMenuLogin, APasswordChangeIsCheckedByTheServerAndItsAnswerShows) {
  Login();
  ChangePassword("wrong", "abc123");
  ASSERT_TRUE(world.StepUntil([] { return Noticed("更改密码失败"); }, 50));
  EXPECT_EQ(accounts.PasswordChanges, 0);

  ChangePassword("secret1", "abc123");
  ASSERT_TRUE(world.StepUntil([] { return Noticed("更改密码成功"); }, 50));
  EXPECT_EQ(accounts.PasswordChanges, 1);
  EXPECT_EQ(accounts.Accounts["player"].password, "abc123");
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(SystemMenuLogin, AnExpressionAimedAtAScriptedCharacterComesBack) {
  Login();
  const std::vector<testkit::ScriptedCharacter> scripted = testkit::ScriptedCharacters(0);
  ASSERT_FALSE(scripted.empty());
  const auto id = static_cast<int32_t>(scripted[0].id);
  Tqo_Man* target = nullptr;
  ASSERT_TRUE(world.StepUntil(
      [&] {
        target = qo_Mans->ManAt(qo_Mans->IndexOfId(id));
        return target != nullptr;
      },
      50));
  // The expression command 4003 armed, the press on the character's drawn
  // figure.
  CommandForm->ExecuteCommand(4003);
  ASSERT_EQ(CommandForm->EmoteNumber, 3);
  OwnMan()->SetX(target->X() - 20);  // standing next to it
  OwnMan()->SetY(target->Y());
  const TPoint at = session_test::FigurePointOf(*target);
  ASSERT_EQ(session_test::HoverAtMapPoint(world, at.X, at.Y), target);
  session_test::PressAndReleaseAtMapPoint(at.X, at.Y);
  ASSERT_TRUE(world.StepUntil([&] { return accounts.ExpressionsAnswered == 1; }, 50));
  // The character's own expression shows over it.
  ASSERT_TRUE(world.StepUntil([&] { return qo_Mans->ManAt(qo_Mans->IndexOfId(id))->EmoteOn == 1; }, 50));
  EXPECT_TRUE(server.Faults.empty());
}
