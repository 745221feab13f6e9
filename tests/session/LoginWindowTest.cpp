// The login window driven as a player drives it: keys typed into its
// editors, clicks on its buttons, the server's answers from a loopback game
// server.
#include <gtest/gtest.h>

#include <filesystem>

#include "StageWindowsSupport.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "shell/CommandLine.h"
#include "shell/TForm1.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"

using session_test::LauncherSetup;
using session_test::WindowsWorld;

namespace {

constexpr const char* kNoAccount = "账号未填写";
constexpr const char* kTooSimple = "账号或密码太简单,请重新输入";
constexpr const char* kNoPassword = "密码未填写";

// The login stage of a client whose launcher points at a loopback game
// server that answers nothing by itself.
struct LoginScreen {
  explicit LoginScreen(const LauncherSetup& launcher = {}) : w(launcher) {
    server.AutoLogin = false;
    LauncherValues.serverPort = server.Start();
    w.OpenLoginStage();
  }

  // Types into the account editor, Tab, then into the password editor.
  void Fill(const std::string& account, const std::string& password) {
    w.Press(LoginForm->AccountEditor);
    w.Type(account);
    w.Key(platform::VK_TAB);
    w.Type(password);
  }
  void Ok() { w.Press(LoginForm->OkButton); }

  // Waits for the connection and for `count` requests at the server.
  bool Requests(size_t count) {
    if (!testkit::PollUntil([&] { return Commute->Connected && server.HasClient(); })) return false;
    w.world.Tick();
    return testkit::PollUntil([&] { return server.Requests.size() >= count; });
  }
  std::vector<int> Logins() const {
    std::vector<int> logins;
    for (const auto& r : server.Requests)
      if (r.Opcode() == 0x01) logins.push_back(static_cast<int>(logins.size()) + 1);
    return logins;
  }
  // The server refuses the last login with `code`; the client shows it.
  void Refuse(uint8_t code) {
    server.SendLoginRefused(code);
    ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->ReceivedOpcodes.empty(); }));
    w.world.Tick();
    w.Frame();
  }

  WindowsWorld w;
  testkit::TestGameServer server;
};

// The pixels of a screen rectangle, row by row.
std::vector<uint16_t> Pixels(const WindowsWorld& w, const Tqo_GrBasic* widget) {
  std::vector<uint16_t> out;
  const TPoint at = widget->ScreenPos();
  for (int32_t y = at.Y; y < at.Y + widget->Height; ++y)
    for (int32_t x = at.X; x < at.X + widget->Width; ++x) out.push_back(w.Pixel(x, y));
  return out;
}

// A text as the requests carry it: a 16-bit length, then the bytes.
std::string Str16(const std::string& text) {
  return std::string{static_cast<char>(text.size()), '\0'} + text;
}

std::string FileText(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, text);
  return text;
}

}  // namespace

TEST(LoginWindow, StandsAtItsPlaceWithItsChildren) {
  LoginScreen s;
  ASSERT_NE(LoginForm, nullptr);
  struct Place {
    const char* what;
    const Tqo_GrBasic* widget;
    int32_t x, y, w, h;
  } places[] = {
      {"window", LoginForm, 105, 170, 591, 284},
      {"account", LoginForm->AccountEditor, 105 + 274, 170 + 92, 130, 26},
      {"password", LoginForm->PasswordEditor, 105 + 274, 170 + 152, 130, 26},
      {"ok", LoginForm->OkButton, 105 + 159, 170 + 215, 48, 20},
      {"clear", LoginForm->ClearButton, 105 + 285, 170 + 215, 48, 20},
      {"quit", LoginForm->QuitButton, 105 + 409, 170 + 215, 48, 20},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(p.widget->ScreenPos().X, p.x);
    EXPECT_EQ(p.widget->ScreenPos().Y, p.y);
    EXPECT_EQ(p.widget->Width, p.w);
    EXPECT_EQ(p.widget->Height, p.h);
  }
  EXPECT_EQ(LoginForm->AccountEditor->MaxLength, 10);
  EXPECT_EQ(LoginForm->PasswordEditor->MaxLength, 10);
  // The window picture (colour-keyed corners) and the OK button's first frame.
  EXPECT_EQ(s.w.Pixel(105 + 20, 170 + 20), session_test::PicturePixel("log010s", 20, 20));
  EXPECT_EQ(s.w.Pixel(105, 170), 0);
  EXPECT_EQ(s.w.Pixel(105 + 159 + 10, 170 + 215 + 3), session_test::PicturePixel("log011s", 10, 3));
}

TEST(LoginWindow, TheLocalChecksShowTheirMessagesInOrder) {
  LoginScreen s;
  struct Step {
    const char* account;
    const char* password;
    const char* message;
  } steps[] = {
      {"", "", kNoAccount},          {"", "secret", kNoAccount},      {"abc", "", kTooSimple},
      {"abc", "secret", kTooSimple}, {"abcd", "", kNoPassword},       {"abcd", "abcd", kTooSimple},
      {"中", "secret", kTooSimple},  // 2 bytes
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.account) + "/" + step.password);
    LoginForm->AccountEditor->Clear();
    s.Fill(step.account, step.password);
    const int shown = MessageForm->ShownCount;
    s.Ok();
    EXPECT_EQ(MessageForm->ShownCount, shown + 1);
    EXPECT_EQ(MessageForm->Text, step.message);
    EXPECT_TRUE(LoginForm->Busy);
    EXPECT_EQ(LoginForm->AttemptCount, 0);
    // OK does nothing while the message is up.
    s.w.Key(platform::VK_RETURN);
    EXPECT_EQ(MessageForm->ShownCount, shown + 1);
    s.w.CloseMessage();
    EXPECT_FALSE(MessageForm->Visible);
    EXPECT_FALSE(LoginForm->Busy);
    EXPECT_EQ(LoginForm->PasswordEditor->Text, "");
    EXPECT_EQ(LoginForm->AccountEditor->Text, step.account);
    EXPECT_EQ(MenuHandler->FocusWidget, LoginForm->AccountEditor);
  }
  EXPECT_FALSE(s.w.Stage().Connecting);
  EXPECT_EQ(Session->Account, "");

  // The first press that passes the checks is the first attempt: it connects.
  LoginForm->AccountEditor->Clear();
  s.Fill("abcd", "abcde");
  s.Ok();
  EXPECT_EQ(LoginForm->AttemptCount, 1);
  EXPECT_TRUE(s.w.Stage().Connecting);
  ASSERT_TRUE(s.Requests(1));
  EXPECT_EQ(s.server.Connections, 1);
}

TEST(LoginWindow, LengthLimitsCountBytes) {
  struct Case {
    const char* account;
    const char* password;
    bool accepted;
  } cases[] = {
      {"abc", "abcde", false},  {"abcd", "abcde", true},   {"abcd", "abcd", false},
      {"中文", "abcde", true},  {"中a", "abcde", false},   {"abcd", "中文a", true},
      {"abcd", "中文", false},  {"abcdefghijk", "abcde", true},  // the editor keeps 10 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.account) + "/" + c.password);
    LoginScreen s;
    s.Fill(c.account, c.password);
    s.Ok();
    EXPECT_EQ(LoginForm->AttemptCount, c.accepted ? 1 : 0);
    EXPECT_EQ(MessageForm->Visible, !c.accepted);
    EXPECT_EQ(MessageForm->Text, c.accepted ? "" : kTooSimple);
    EXPECT_EQ(s.w.Stage().Connecting, c.accepted);
  }
}

TEST(LoginWindow, TheStageControllerGetsUpperCaseTextsAndTheWireEveryByteLowered) {
  struct Case {
    std::string account, password, account_sent, password_sent, account_wire, password_wire;
  } cases[] = {
      {"player", "secret1", "PLAYER", "SECRET1", "player", "secret1"},
      {"MiXeD", "pAsS5", "MIXED", "PASS5", "mixed", "pass5"},
      // Double-byte characters whose trail bytes are ASCII letters (a..z and
      // A..Z) stay as they are on the way up, and in the editor; the login
      // request lowers every byte A..Z, as the server compares them.
      {"\x81\x61\x81\x7A" "ab", "\x8F\x6Dxyz", "\x81\x61\x81\x7A" "AB", "\x8F\x6DXYZ",
       "\x81\x61\x81\x7A" "ab", "\x8F\x6Dxyz"},
      {"\x81\x41\xFE\x5A" "cd", "\xA4\x61" "abc", "\x81\x41\xFE\x5A" "CD", "\xA4\x61" "ABC",
       "\x81\x61\xFE\x7A" "cd", "\xA4\x61" "abc"},
      {"\xB5\x41\x41" "b", "\xB5\x41" "pass", "\xB5\x41\x41" "B", "\xB5\x41" "PASS",
       "\xB5\x61\x61" "b", "\xB5\x61" "pass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account_sent);
    LoginScreen s;
    s.Fill(c.account, c.password);
    ASSERT_EQ(LoginForm->AccountEditor->Text, c.account);
    s.Ok();
    EXPECT_EQ(Session->Account, c.account_sent);
    EXPECT_EQ(s.w.Stage().Password, c.password_sent);
    EXPECT_EQ(Session->ServerHost, "127.0.0.1");
    EXPECT_EQ(Session->ServerPort, s.server.Port());
    EXPECT_EQ(Cursor->Kind, Tqo_LoginForm::kWaitCursorKind);
    // The login request carries both in lower case; the editor still shows
    // the account as typed.
    ASSERT_TRUE(s.Requests(1));
    const std::string& login = s.server.Requests[0].request;
    EXPECT_NE(login.find(Str16(c.account_wire) + Str16(c.password_wire)), std::string::npos)
        << testing_support::ToHex(login);
    EXPECT_EQ(LoginForm->AccountEditor->Text, c.account);
  }
}

TEST(LoginWindow, OneLoginPerAcceptedPressAndTheNextOnTheOpenConnection) {
  LauncherSetup launcher;
  launcher.address = "127.0.0.1";
  LoginScreen s(launcher);
  s.Fill("abcd", "abcde");
  s.Ok();
  // Busy: neither the button (after its own 250 ms) nor Enter sends again.
  s.Ok();
  s.w.Press(LoginForm->PasswordEditor);
  s.w.Type("abcde");
  s.w.Key(platform::VK_RETURN);
  ASSERT_TRUE(s.Requests(1));
  for (int i = 0; i < 5; ++i) {
    s.w.Wait(400);
    testkit::PollUntil([] { return false; }, 3);
  }
  EXPECT_EQ(s.Logins().size(), 1u);
  EXPECT_EQ(LoginForm->AttemptCount, 1);
  EXPECT_EQ(std::string(Session->ReloginRecord.AddressText()), "127.0.0.1");

  // A refusal; its OK makes the window ready; the next press logs in again
  // on the same connection.
  s.Refuse(8);
  EXPECT_EQ(MessageForm->Text, "密码错误");
  s.w.CloseMessage();
  EXPECT_FALSE(LoginForm->Busy);
  s.w.Type("second");  // the account editor has the focus
  s.w.Key(platform::VK_RETURN);
  s.w.Type("other");
  s.w.Key(platform::VK_RETURN);
  EXPECT_EQ(LoginForm->AttemptCount, 2);
  ASSERT_TRUE(testkit::PollUntil([&] {
    s.w.world.Tick();
    return s.Logins().size() == 2;
  }));
  EXPECT_EQ(s.server.Connections, 1);
  EXPECT_NE(s.server.Requests.back().request.find("other"), std::string::npos);
}

TEST(LoginWindow, EnterAndTabMoveTheFocus) {
  LoginScreen s;
  Tqo_Editor* account = LoginForm->AccountEditor;
  Tqo_Editor* password = LoginForm->PasswordEditor;
  struct Step {
    Tqo_Editor* from;
    uint16_t key;
    Tqo_Editor* to;
  } steps[] = {
      {account, platform::VK_TAB, password},
      {password, platform::VK_TAB, account},
      {account, platform::VK_RETURN, password},
  };
  for (const Step& step : steps) {
    s.w.Press(step.from);
    ASSERT_EQ(MenuHandler->FocusWidget, step.from);
    s.w.Key(step.key);
    EXPECT_EQ(MenuHandler->FocusWidget, step.to);
  }
  // Enter in the password editor is the OK button.
  s.w.Press(password);
  s.w.Key(platform::VK_RETURN);
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_EQ(MessageForm->Text, kNoAccount);
}

TEST(LoginWindow, TheClearButtonEmptiesThePasswordOnly) {
  LoginScreen s;
  s.Fill("abcd", "abcdef");
  s.w.Press(LoginForm->ClearButton);
  EXPECT_EQ(LoginForm->AccountEditor->Text, "abcd");
  EXPECT_EQ(LoginForm->PasswordEditor->Text, "");
  EXPECT_EQ(MenuHandler->FocusWidget, LoginForm->AccountEditor);
  EXPECT_FALSE(LoginForm->Busy);

  // It does not end the wait for the server's answer either.
  s.Fill("", "abcdef");
  s.Ok();
  ASSERT_TRUE(LoginForm->Busy);
  s.w.Press(LoginForm->ClearButton);
  EXPECT_TRUE(LoginForm->Busy);
  s.w.Press(LoginForm->PasswordEditor);
  s.w.Type("abcdef");
  s.Ok();
  EXPECT_EQ(LoginForm->AttemptCount, 1);
}

TEST(LoginWindow, AnUnknownAccountBringsTheLaunchersAccountBack) {
  struct Case {
    uint8_t code;
    const char* account_after;
  } cases[] = {{2, "LAUNCHED"}, {8, "typed1"}, {1, "typed1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LauncherSetup launcher;
    launcher.account = "LAUNCHED";
    LoginScreen s(launcher);
    EXPECT_EQ(LoginForm->AccountEditor->Text, "LAUNCHED");
    LoginForm->AccountEditor->Clear();
    s.Fill("typed1", "abcdef");
    s.Ok();
    ASSERT_TRUE(s.Requests(1));
    s.Refuse(c.code);
    EXPECT_EQ(LoginForm->LastLoginResult, c.code);
    s.w.CloseMessage();
    EXPECT_EQ(LoginForm->AccountEditor->Text, c.account_after);
    EXPECT_EQ(LoginForm->PasswordEditor->Text, "");
    EXPECT_FALSE(LoginForm->Busy);
  }
}

TEST(LoginWindow, TheLaunchersPasswordFillsTheEditorOnce) {
  for (const char* password : {"", "launch7"}) {
    SCOPED_TRACE(password);
    LauncherSetup launcher;
    launcher.account = "acct";
    launcher.password = password;
    LoginScreen s(launcher);
    EXPECT_EQ(LoginForm->AccountEditor->Text, "acct");
    EXPECT_EQ(LoginForm->PasswordEditor->Text, password);
    // The editor holds it; the launcher's copy is gone.
    EXPECT_EQ(LauncherValues.password, "");
  }
}

TEST(LoginWindow, ThePasswordIsShownAsStarsAndForgottenAfterTheAttempt) {
  LoginScreen s;
  auto shown = [&](Tqo_Editor* editor, const std::string& text) {
    s.w.Press(editor);
    editor->Clear();
    s.w.Type(text);
    // The caret is drawn only in the focused editor.
    s.w.Press(editor == LoginForm->AccountEditor ? static_cast<Tqo_Editor*>(LoginForm->PasswordEditor)
                                                 : LoginForm->AccountEditor);
    return Pixels(s.w, editor);
  };
  const auto stars1 = shown(LoginForm->PasswordEditor, "abcde");
  const auto stars2 = shown(LoginForm->PasswordEditor, "vwxyz");
  const auto stars4 = shown(LoginForm->PasswordEditor, "vwxy");
  const auto plain1 = shown(LoginForm->AccountEditor, "abcde");
  const auto plain2 = shown(LoginForm->AccountEditor, "vwxyz");
  const auto starsAsText = shown(LoginForm->AccountEditor, "*****");
  EXPECT_NE(plain1, plain2);  // the font tells these letters apart
  EXPECT_EQ(stars1, stars2);
  EXPECT_EQ(stars1, starsAsText);
  EXPECT_NE(stars1, stars4);

  // After an accepted press the editor is empty.
  LoginForm->AccountEditor->Clear();
  s.Fill("abcd", "abcde");
  s.Ok();
  EXPECT_EQ(LoginForm->AttemptCount, 1);
  EXPECT_EQ(LoginForm->PasswordEditor->Text, "");
}

TEST(LoginWindow, ThePasswordReachesNeitherTheLogsNorTheDisk) {
  LoginScreen s;
  s.w.world.Data().Write("prlfile/login.dat", "remembered bytes");
  s.Fill("abcd", "qzxjv7");
  // A refused press leaves the file alone.
  LoginForm->AccountEditor->Clear();
  s.Ok();
  s.w.CloseMessage();
  EXPECT_EQ(s.w.world.Data().Read("prlfile/login.dat"), "remembered bytes");

  s.w.Type("abcd");
  s.w.Key(platform::VK_TAB);
  s.w.Type("qzxjv7");
  s.Ok();
  ASSERT_EQ(LoginForm->AttemptCount, 1);
  const std::string path = s.w.world.Data().File("prlfile/login.dat");
  EXPECT_TRUE(platform::FileExists(path));
  EXPECT_EQ(FileText(path), "");
  ASSERT_TRUE(s.Requests(1));
  s.Refuse(8);
  s.w.CloseMessage();

  for (const std::string secret : {"qzxjv7", "QZXJV7"}) {
    EXPECT_EQ(s.w.AllLogs().find(secret), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(s.w.world.Data().Path())) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(FileText(entry.path().string()).find(secret), std::string::npos) << entry.path();
    }
  }
}

TEST(LoginWindow, AMissingRememberedLoginFolderIsLoggedAndTheLoginGoesOn) {
  LoginScreen s;
  std::filesystem::remove_all(s.w.world.Data().File("prlfile"));
  s.Fill("abcd", "abcde");
  s.Ok();
  EXPECT_EQ(LoginForm->AttemptCount, 1);
  EXPECT_EQ(Session->Account, "ABCD");
  EXPECT_TRUE(s.w.Stage().Connecting);
  EXPECT_NE(s.w.world.ErrorLog().find("login.dat"), std::string::npos);
  EXPECT_FALSE(platform::DirectoryExists(s.w.world.Data().File("prlfile")));
  ASSERT_TRUE(s.Requests(1));
}

TEST(LoginWindow, TheQuitButtonEndsTheGame) {
  LoginScreen s;
  s.Fill("abcd", "abcde");
  s.w.Press(LoginForm->QuitButton);
  s.w.world.Tick();  // the window manager hides the window
  EXPECT_FALSE(LoginForm->Visible);
  EXPECT_EQ(Form1->CloseRequested, 1);
  EXPECT_NE(s.w.Stage().Password, "ABCDE");
  EXPECT_FALSE(s.w.Stage().Connecting);
}
