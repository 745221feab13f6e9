// The handlers of the session's own messages: login results, password
// results, the name check, character deletion, the play-time counter, the
// referrer question and the payload-length box.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "shell/TForm1.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/RequestNotation.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/controlbar/Tqo_MonthCardForm3.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

using session_test::LoginAcceptedPayload;
using session_test::SessionWorld;
using testing_support::Bytes;
using testing_support::ToHex;

namespace {

// A session in the login stage.
struct LoginSession {
  LoginSession() { world.Stage().LeaveStage(); }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  std::vector<std::string> Queued() { return world.TakeQueuedHex(); }
  SessionWorld world;
};

std::vector<std::string> Expected(const std::string& notation) { return session_test::ExpectedHex(notation); }

// The opcodes (first byte) of the queued requests.
std::vector<int> HexOpcodes(const std::vector<std::string>& hex) {
  std::vector<int> out;
  for (const std::string& h : hex) out.push_back(std::stoi(h.substr(0, 2), nullptr, 16));
  return out;
}

}  // namespace

TEST(LoginResult, RefusalsShowTheirTextAndWhatFollowsTheirOk) {
  enum After { Back, Quit, QuitNow, Retry };
  struct Case {
    int code;
    const char* text;
    After after;
  } cases[] = {
      {1, "账号登录错误", Back},  {2, "用户名不存在", Back},     {8, "密码错误", Back},
      {11, "帐号密码错误", Quit}, {20, "客户端版本与服务器版本不匹配！", Quit},
      {25, "连接不到服务器", Quit}, {30, "连接不到服务器", Back}, {53, "账号信息错误", QuitNow},
      {56, "身份证信息已被注册", Retry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LoginSession s;
    LoginForm->Busy = true;
    LoginForm->PasswordEditor->Text = "TYPED";
    if (c.after == Retry) ShowRealNameRegistration();
    s.Stage().Connecting = true;
    testkit::TestGameServer server;
    server.AutoLogin = false;
    Session->ServerHost = "127.0.0.1";
    Session->ServerPort = server.Start();
    s.Stage().ConnectAndLogin("ACCOUNT", "PASSWORD");
    ASSERT_TRUE(testkit::PollUntil([&] { return Commute->Connected; }));
    s.Stage().Connecting = true;
    s.Stage().DispatchMessage(1, Bytes({0, c.code}));
    EXPECT_FALSE(s.Stage().Connecting);
    EXPECT_EQ(LoginForm->LastLoginResult, c.code);
    EXPECT_EQ(MessageForm->Text, c.text);
    EXPECT_EQ(s.Stage().ServerEnded, c.after == Quit || c.after == QuitNow);
    EXPECT_EQ(Commute->Connected, c.after != QuitNow);  // closed at once, before the OK
    MessageForm->Close();
    EXPECT_EQ(Form1->CloseRequested, c.after == Quit || c.after == QuitNow);
    if (c.after == Back) {
      EXPECT_FALSE(LoginForm->Busy);
      EXPECT_EQ(LoginForm->PasswordEditor->Text, "");
      EXPECT_EQ(MenuHandler->FocusWidget, LoginForm->AccountEditor);
    }
    if (c.after == Retry) {
      EXPECT_EQ(MenuHandler->ModalWindow, MonthCardForm3);
    }
  }
}

TEST(LoginResult, TheRealNameRegistrationCodesAndUnknownCodes) {
  LoginSession s;
  s.Stage().DispatchMessage(1, Bytes({0, 7}));
  ASSERT_NE(MonthCardForm3, nullptr);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  s.Stage().DispatchMessage(1, Bytes({0, 50}));
  EXPECT_EQ(MonthCardForm3, nullptr);
  EXPECT_TRUE(s.Stage().Connecting);
  s.Stage().DispatchMessage(1, Bytes({0, 99}));
  EXPECT_EQ(MessageForm->ShownCount, 0);
}

TEST(LoginResult, AThreeByteAnswerLeavesTheClientWaiting) {
  LoginSession s;
  s.Stage().Connecting = true;
  s.Stage().DispatchMessage(1, Bytes({1, 2, 3}));
  EXPECT_TRUE(s.Stage().Connecting);
  EXPECT_TRUE(s.Queued().empty());
  EXPECT_EQ(Session->OwnId, 0);
}

TEST(LoginResult, ANewAccountSetsItsFirstPassword) {
  LoginSession s;
  s.Stage().DispatchMessage(1, LoginAcceptedPayload(0x01020304, std::string(kLoginMarkerFirstPassword), 7000, 3));
  EXPECT_TRUE(s.Stage().FirstPasswordPending);
  EXPECT_EQ(Session->OwnId, 7000);
  EXPECT_EQ(s.Stage().BaseAttributes, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ProgramSettings->EditionFlag3, 1);
  EXPECT_EQ(ProgramSettings->SpecialServer, 0) << "edition 3 is no special server";
  EXPECT_FALSE(LoginForm->Visible);
  EXPECT_TRUE(DarkCodeForm->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, DarkCodeForm->FirstEditor());
  EXPECT_EQ(s.Stage().RoleName1, "");
  EXPECT_TRUE(s.Queued().empty());
  EXPECT_EQ(s.Stage().CurrentStage, Tqo_StageCtrl::kLoginStage);
}

TEST(LoginResult, AnAccountWithoutCharacterGoesToTheNewCharacterStage) {
  LoginSession s;
  s.Stage().DispatchMessage(1, LoginAcceptedPayload(0x01020304, std::string(kLoginMarkerNoCharacter), 7000, 9));
  EXPECT_EQ(s.Stage().CurrentStage, Tqo_StageCtrl::kNewRoleStage);
  EXPECT_EQ(LoginForm, nullptr);
  ASSERT_NE(NewRoleForm, nullptr);
  EXPECT_EQ(MenuHandler->FocusWidget, NewRoleForm->NameEditor);
  EXPECT_EQ(ProgramSettings->EditionFlag, 1);  // any other class selects the first flag for a new account
  EXPECT_EQ(ProgramSettings->SpecialServer, 1) << "an edition byte other than 2, 3 or 4";
}

TEST(LoginResult, APasswordBeforeEntryKeepsTheLoginText) {
  LoginSession s;
  s.Stage().DispatchMessage(1, LoginAcceptedPayload(0x01020304, std::string(kLoginMarkerSetPassword), 7000));
  EXPECT_TRUE(s.Stage().PasswordBeforeEntry);
  EXPECT_EQ(s.Stage().LoginText, "abc");
  EXPECT_EQ(s.Stage().SessionBytes, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ProgramSettings->EditionFlag, 0);  // no class byte: no flag
  EXPECT_EQ(ProgramSettings->SpecialServer, 0) << "no edition byte";
  EXPECT_TRUE(DarkCodeForm->Visible);
}

TEST(LoginResult, ACharactersNameReportsTheDataFilesAndAsksToEnter) {
  LoginSession s;
  s.Stage().DispatchMessage(1, LoginAcceptedPayload(0x01020304, "", 7000, 4));
  EXPECT_EQ(HexOpcodes(s.Queued()), (std::vector<int>{0x74, 0x74, 0x18, 0x19}));
  EXPECT_EQ(s.Stage().NextStage, Tqo_StageCtrl::kGameStage);
  EXPECT_TRUE(s.Stage().EnteringGame);
  EXPECT_EQ(s.Stage().RoleCount, 1u);
  EXPECT_EQ(s.Stage().PendingSlot, 1u);
  EXPECT_EQ(ProgramSettings->EditionFlag4, 1);
  EXPECT_EQ(ProgramSettings->SpecialServer, 0);
}

TEST(LoginResult, AMissingDataFileCountsZeroAndTheLoginGoesOn) {
  SessionWorld world(false);
  world.Stage().LeaveStage();
  world.Stage().DispatchMessage(1, LoginAcceptedPayload(0x01020304, "hero", 7000));
  std::vector<std::string> sent = world.TakeQueued();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], "\x74\x02" + std::string(68, '\0'));
  EXPECT_EQ(world.Stage().NextStage, Tqo_StageCtrl::kGameStage);
  EXPECT_NE(world.ErrorLog().find("EvtMrg2"), std::string::npos);
}

TEST(PasswordResult, ByCodeAndPendingStep) {
  {
    LoginSession s;
    s.Stage().DispatchMessage(22, Bytes({0}));  // only a notice
    EXPECT_EQ(MessageForm->ShownCount, 0);
    s.Stage().FirstPasswordPending = true;
    s.Stage().DispatchMessage(22, Bytes({0}));
    EXPECT_EQ(MessageForm->Text, "第一次设定密码失败，游戏即将结束");
  }
  {
    LoginSession s;
    s.Stage().FirstPasswordPending = true;
    s.Stage().DispatchMessage(22, Bytes({1}));
    EXPECT_EQ(s.Stage().CurrentStage, Tqo_StageCtrl::kNewRoleStage);
  }
  {
    LoginSession s;
    s.Stage().PasswordBeforeEntry = true;
    s.Stage().DispatchMessage(22, Bytes({1}));
    EXPECT_EQ(HexOpcodes(s.Queued()), (std::vector<int>{0x18, 0x19}));
    EXPECT_EQ(s.Stage().NextStage, Tqo_StageCtrl::kGameStage);
  }
  {
    LoginSession s;
    Session->Account = "ACC1";
    s.Stage().Password = "OLDPW";
    s.Stage().KeepNewPassword("NEWPW");
    s.Stage().DispatchMessage(22, Bytes({2}));
    EXPECT_EQ(s.Queued(), Expected("[14] + str \"acc1\" + str \"oldpw\" + str \"newpw\""));
    for (int code : {3, 4, 5}) s.Stage().DispatchMessage(22, Bytes({code}));
    EXPECT_EQ(MessageForm->Text, "设定密码与原先密码相同,请重新设定");
  }
}

TEST(PasswordResult, OutsideAPendingStepOnlyNotices) {
  SessionWorld world;
  world.EnterGame();
  world.Stage().DispatchMessage(22, Bytes({1}));
  world.Stage().DispatchMessage(22, Bytes({0}));
  ASSERT_EQ(NoteLog->SystemMessages.size(), 2u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "更改密码成功");
  EXPECT_EQ(NoteLog->SystemMessages[1].Text, "更改密码失败");
  EXPECT_EQ(world.Stage().CurrentStage, Tqo_StageCtrl::kGameStage);
}

TEST(NameCheck, TheCheckedNameIsSentForItsSlot) {
  LoginSession s;
  s.Stage().DispatchMessage(1, LoginAcceptedPayload(1, std::string(kLoginMarkerNoCharacter), 7000));
  ASSERT_NE(NewRoleForm, nullptr);
  s.Stage().SendNameCheck("hero");
  EXPECT_EQ(s.Queued(), Expected("[20 01] + text \"hero\""));
  EXPECT_EQ(s.Stage().RoleName1, "hero");

  NewRoleForm->Submitted = true;
  NewRoleForm->NameEditor->SetText("hero");
  MenuHandler->SetModal(true, nullptr);
  s.Stage().DispatchMessage(37, Bytes({1}));
  EXPECT_EQ(MessageForm->Text, "此名字已有人使用");
  EXPECT_FALSE(NewRoleForm->Submitted);
  EXPECT_EQ(MenuHandler->ModalWindow, MessageForm);  // the name window's modal state ended

  s.Stage().DispatchMessage(37, Bytes({0}));
  std::vector<std::string> sent = s.Queued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "18");
  // The creation payload: birthplace 1305, name, no nickname, the base
  // values of the login result, portrait, figure, month and day.
  EXPECT_EQ(sent[1], ToHex(std::string("\x19\x01\x19\x05\x04hero\x00", 10) +
                           Bytes({1, 2, 3, 4, 5, 6, 7, 1, 1, 1, 1})));
}

TEST(DeleteRoleResult, SuccessQuitsAfterOkAndFailureNotices) {
  SessionWorld world;
  world.EnterGame();
  world.Stage().DispatchMessage(54, Bytes({2}));
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "删除角色失败");
  world.Stage().DispatchMessage(54, Bytes({1}));
  EXPECT_EQ(MessageForm->Text, "删除角色成功，游戏即将结束");
  EXPECT_FALSE(Form1->CloseRequested);
  MessageForm->Close();
  EXPECT_TRUE(Form1->CloseRequested);
}

TEST(PlayTimeCounter, CountsFullUnitsAndReportsThem) {
  LoginSession s;
  Tqo_StageCtrl& stage = s.Stage();
  stage.DispatchMessage(137, Bytes({2}));
  EXPECT_EQ(s.Queued(), Expected("[1A] + uint32 0"));
  stage.DispatchMessage(137, Bytes({1}) + Int32ToBytes(40));
  EXPECT_TRUE(stage.TimeCounting);
  s.world.TickAfter(15999);
  EXPECT_EQ(stage.TimeCounterUnits, 43u);
  s.world.TickAfter(4000);
  EXPECT_EQ(stage.TimeCounterUnits, 43u);  // the 999 ms left over count
  s.world.TickAfter(1);
  EXPECT_EQ(stage.TimeCounterUnits, 44u);
  stage.DispatchMessage(137, Bytes({2}));
  EXPECT_EQ(s.Queued(), Expected("[1A] + uint32 44"));
  stage.DispatchMessage(137, Bytes({3}));
  EXPECT_TRUE(s.Queued().empty());
}

TEST(Referrer, TheAnswersAndTheQuestionAskedAgain) {
  struct Case {
    bool ok;
    std::string text;
    std::string expected;  // empty: asked again
  } cases[] = {
      {true, "qv123", "[79] + uint32 123 + uint32 12"},
      {true, "Sc45", "[79] + uint32 45 + uint32 12"},
      {true, "678", "[79] + uint32 678 + uint32 12"},
      {true, "GN0", ""},
      {true, "hello", ""},
      {true, "-5", ""},
      {false, "ignored", "[79] + uint32 2468 + uint32 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoginSession s;
    Session->Account = "2468";
    s.Stage().DispatchMessage(148, Int32ToBytes(7) + Bytes({1}));
    EXPECT_EQ(TextInputForm->Question, "请输入给你正式版游戏光碟的玩家ID");
    TextInputForm->Question.clear();
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.text);
    if (c.expected.empty()) {
      EXPECT_TRUE(s.Queued().empty());
      EXPECT_EQ(TextInputForm->Question, "请输入给你正式版游戏光碟的玩家ID");
      MenuHandler->ProcessDeferred();
      EXPECT_TRUE(TextInputForm->Visible);  // the pending hide was cancelled
    } else {
      EXPECT_EQ(s.Queued(), Expected(c.expected));
    }
  }
}

TEST(Referrer, AZeroFlagMarksTheQuestionDone) {
  LoginSession s;
  s.Stage().DispatchMessage(148, Int32ToBytes(7) + Bytes({0}));
  EXPECT_TRUE(s.Stage().ReferrerDone);
  EXPECT_EQ(s.Stage().ReferrerValue, 7);
  EXPECT_EQ(TextInputForm->Question, "");
}

TEST(PayloadLength, TheBoxShowsTheLengthInDecimal) {
  LoginSession s;
  s.Stage().DispatchMessage(255, std::string(12, 'x'));
  EXPECT_EQ(MessageForm->Text, "12");
  s.Stage().DispatchMessage(255, "");
  EXPECT_EQ(MessageForm->Text, "0");
}

TEST(EnterWorld, AShortMessageLeavesTheStageAsItIs) {
  LoginSession s;
  s.Stage().NextStage = Tqo_StageCtrl::kGameStage;
  std::string full = session_test::EnterWorldPayload(1, 5000, "own", 1001);
  s.Stage().DispatchMessage(30, full.substr(0, full.size() - 10));
  EXPECT_EQ(s.Stage().CurrentStage, Tqo_StageCtrl::kLoginStage);
  EXPECT_EQ(s.Stage().FailedMessages, 1u);
}
