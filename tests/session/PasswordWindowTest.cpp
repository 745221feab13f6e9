// The password-setting window of a new account, driven by keys and clicks:
// its error pictures, the one request it sends, and its place in the login.
#include <gtest/gtest.h>

#include "StageWindowsSupport.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "shell/CommandLine.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"

using session_test::WindowsWorld;

namespace {

// The login stage after a login result that asks for the new account's
// passwords.
struct PasswordScreen {
  PasswordScreen() {
    w.OpenLoginStage();
    w.Stage().DispatchMessage(1, session_test::LoginAcceptedPayload(1, std::string(kLoginMarkerFirstPassword), 7000));
    w.Frame();
    w.world.TakeQueued();
  }

  // Types the four texts, editor after editor with Tab.
  void Fill(const std::array<std::string, 4>& texts) {
    w.Press(DarkCodeForm->Editors[0]);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) w.Key(platform::VK_TAB);
      w.Type(texts[i]);
    }
  }

  WindowsWorld w;
};

constexpr int32_t kErrorX = 100 + 95;  // where the error pictures stand
constexpr int32_t kErrorY = 5 + 239;

}  // namespace

TEST(PasswordWindow, StandsHiddenUntilTheLoginAsksForPasswords) {
  WindowsWorld w;
  w.OpenLoginStage();
  ASSERT_NE(DarkCodeForm, nullptr);
  EXPECT_FALSE(DarkCodeForm->Visible);
  w.Stage().DispatchMessage(1, session_test::LoginAcceptedPayload(1, std::string(kLoginMarkerFirstPassword), 7000));
  w.Frame();
  EXPECT_FALSE(LoginForm->Visible);
  EXPECT_TRUE(DarkCodeForm->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, DarkCodeForm->Editors[0]);
  struct Place {
    const Tqo_GrBasic* widget;
    int32_t x, y, w, h;
  } places[] = {
      {DarkCodeForm, 100, 5, 591, 588},
      {DarkCodeForm->Editors[0], 100 + 260, 5 + 95, 146, 26},
      {DarkCodeForm->Editors[1], 100 + 260, 5 + 155, 146, 26},
      {DarkCodeForm->Editors[2], 100 + 260, 5 + 215, 146, 26},
      {DarkCodeForm->Editors[3], 100 + 260, 5 + 275, 146, 26},
      {DarkCodeForm->OkButton, 100 + 482, 5 + 507, 48, 20},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.widget->ScreenPos().X, p.x);
    EXPECT_EQ(p.widget->ScreenPos().Y, p.y);
    EXPECT_EQ(p.widget->Width, p.w);
    EXPECT_EQ(p.widget->Height, p.h);
  }
  for (const Tqo_Editor* e : DarkCodeForm->Editors) EXPECT_EQ(e->MaxLength, 10);
  EXPECT_EQ(w.Pixel(100 + 20, 5 + 20), session_test::PicturePixel("xchgpss", 20, 20));
}

TEST(PasswordWindow, EnterAndTabWalkTheEditors) {
  PasswordScreen s;
  const auto& e = DarkCodeForm->Editors;
  struct Step {
    int from;
    uint16_t key;
    int to;
  } steps[] = {{0, platform::VK_TAB, 1},    {1, platform::VK_TAB, 2},    {2, platform::VK_TAB, 3},
               {3, platform::VK_TAB, 0},    {0, platform::VK_RETURN, 1}, {1, platform::VK_RETURN, 2},
               {2, platform::VK_RETURN, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.from);
    s.w.Press(e[step.from]);
    s.w.Key(step.key);
    EXPECT_EQ(MenuHandler->FocusWidget, e[step.to]);
  }
  // Enter in the last editor is OK: the empty texts are refused.
  s.w.Press(e[3]);
  s.w.Key(platform::VK_RETURN);
  EXPECT_TRUE(DarkCodeForm->ErrorShown);
}

TEST(PasswordWindow, RefusedPressesShowTheFirstFailingChecksPicture) {
  struct Case {
    std::array<std::string, 4> texts;
    const char* picture;
  } cases[] = {
      {{"abcdef", "abcdeg", "123456", "123456"}, "pserrs"},
      {{"abcdef", "ABCDEF", "12345", "12346"}, "dpserrs"},  // case does not count; the second pair differs
      {{"abcde", "abcde", "123456", "123456"}, "psscopes"},
      {{"abc def", "abc def", "123456", "123456"}, "psscopes"},
      {{"abcdef", "abcdef", "12345", "12345"}, "dpsscops"},
      {{"abcdef", "abcdef", "12 456", "12 456"}, "dpsscops"},
      {{"", "", "123456", "123456"}, "psscopes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture + (" " + c.texts[0] + "/" + c.texts[2]));
    PasswordScreen s;
    s.Fill(c.texts);
    s.w.Press(DarkCodeForm->OkButton);
    EXPECT_TRUE(DarkCodeForm->ErrorShown);
    EXPECT_EQ(DarkCodeForm->ErrorPicture, CachePicDB->FindPicture(c.picture));
    EXPECT_FALSE(DarkCodeForm->Sent);
    EXPECT_TRUE(s.w.world.TakeQueued().empty());
    // The typed texts stay for the next try.
    EXPECT_EQ(DarkCodeForm->Editors[0]->Text, c.texts[0]);
    EXPECT_EQ(DarkCodeForm->Editors[3]->Text, c.texts[3]);
  }
}

TEST(PasswordWindow, TheErrorPictureStandsInForTheWindowFor2000Ms) {
  PasswordScreen s;
  s.Fill({"abcdef", "abcdeg", "123456", "123456"});
  const uint32_t refused = s.w.world.GameClock();
  s.w.Click(DarkCodeForm->OkButton->ScreenPos().X + 10, DarkCodeForm->OkButton->ScreenPos().Y + 10);
  ASSERT_TRUE(DarkCodeForm->ErrorShown);
  EXPECT_EQ(DarkCodeForm->ErrorTime, refused);
  s.w.Wait(300);
  s.w.Frame();

  Tqo_GrBasic* focused = MenuHandler->FocusWidget;
  const TPoint editor0 = DarkCodeForm->Editors[0]->ScreenPos();
  auto showsError = [&] {
    // The error picture (its transparent margin shows what lies below),
    // neither the window picture nor the editors.
    return s.w.Pixel(kErrorX + 20, kErrorY + 20) == session_test::PicturePixel("pserrs", 20, 20) &&
           s.w.Pixel(kErrorX + 5, kErrorY + 5) == 0 && s.w.Pixel(100 + 20, 5 + 20) == 0 &&
           s.w.Pixel(editor0.X + 3, editor0.Y + 3) == 0;
  };
  EXPECT_TRUE(showsError());
  // A click where the first editor was does not reach it.
  s.w.Click(editor0.X + 10, editor0.Y + 10);
  EXPECT_EQ(MenuHandler->FocusWidget, focused);
  EXPECT_NE(MenuHandler->FocusWidget, DarkCodeForm->Editors[0]);

  s.w.world.Advance(static_cast<int64_t>(refused) + 2000 - s.w.world.GameClock());
  s.w.Frame();
  EXPECT_TRUE(DarkCodeForm->ErrorShown);
  EXPECT_TRUE(showsError());
  s.w.world.Advance(1);
  s.w.Frame();
  EXPECT_FALSE(DarkCodeForm->ErrorShown);
  EXPECT_EQ(s.w.Pixel(100 + 20, 5 + 20), session_test::PicturePixel("xchgpss", 20, 20));
  s.w.Click(editor0.X + 10, editor0.Y + 10);
  EXPECT_EQ(MenuHandler->FocusWidget, DarkCodeForm->Editors[0]);
  EXPECT_EQ(DarkCodeForm->Editors[0]->Text, "abcdef");
  EXPECT_EQ(DarkCodeForm->Editors[1]->Text, "abcdeg");

  // A new refused press shows its own picture for 2000 ms more.
  s.w.Press(DarkCodeForm->OkButton);
  EXPECT_TRUE(DarkCodeForm->ErrorShown);
  EXPECT_EQ(DarkCodeForm->ErrorTime, s.w.world.GameClock() - 300);
}

TEST(PasswordWindow, TheFirstAcceptedPressSendsTheOnlyRequest) {
  struct Case {
    std::array<std::string, 4> texts;
    const char* request;
    const char* kept;
  } cases[] = {
      {{"Secret1", "sECRET1", "second", "SECOND"}, "[58] + str \"secret1\" + str \"second\"", "SECRET1"},
      {{"abcdefghijk", "abcdefghij", "0123456789", "0123456789"},  // 11 typed, 10 kept
       "[58] + str \"abcdefghij\" + str \"0123456789\"", "ABCDEFGHIJ"},
      {{"中文ab", "中文AB", "x中文y", "X中文Y"}, "[58] + str \"中文ab\" + str \"x中文y\"", "中文AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    PasswordScreen s;
    s.Fill(c.texts);
    s.w.Key(platform::VK_RETURN);  // Enter in the last editor
    EXPECT_FALSE(DarkCodeForm->ErrorShown);
    EXPECT_TRUE(DarkCodeForm->Sent);
    EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex(c.request));
    EXPECT_EQ(s.w.Stage().NewPassword, c.kept);
    // The editors no longer hold the passwords.
    for (const Tqo_Editor* e : DarkCodeForm->Editors) EXPECT_EQ(e->Text, "");

    // Later presses do nothing, whatever the editors hold then.
    s.Fill({"abcdef", "abcdef", "123456", "123456"});
    s.w.Press(DarkCodeForm->OkButton);
    s.w.Key(platform::VK_RETURN);
    EXPECT_TRUE(s.w.world.TakeQueued().empty());
  }
}

TEST(PasswordWindow, ANewAccountSetsItsPasswordsOverTheConnection) {
  WindowsWorld w;
  testkit::TestGameServer server;
  server.RoleText = std::string(kLoginMarkerFirstPassword);
  LauncherValues.serverPort = server.Start();
  w.OpenLoginStage();
  w.Press(LoginForm->AccountEditor);
  w.Type("newbie");
  w.Key(platform::VK_TAB);
  w.Type("first1");
  w.Key(platform::VK_RETURN);
  ASSERT_TRUE(testkit::PollUntil([&] {
    w.world.Tick();
    return DarkCodeForm->Visible;
  }));
  w.Frame();
  EXPECT_FALSE(LoginForm->Visible);
  ASSERT_EQ(MenuHandler->FocusWidget, DarkCodeForm->Editors[0]);
  for (const char* text : {"better1", "better1", "second1", "second1"}) {
    w.Type(text);
    w.Key(platform::VK_RETURN);
  }
  w.Key(platform::VK_RETURN);
  w.Press(DarkCodeForm->OkButton);
  auto passwordRequests = [&] {
    size_t n = 0;
    for (const auto& r : server.Requests) n += r.Opcode() == 0x58;
    return n;
  };
  ASSERT_TRUE(testkit::PollUntil([&] {
    w.world.Tick();
    return passwordRequests() == 1;
  }));
  for (int i = 0; i < 5; ++i) {
    w.Wait(400);
    testkit::PollUntil([] { return false; }, 3);
  }
  EXPECT_EQ(passwordRequests(), 1u);
  EXPECT_EQ(server.Connections, 1);
  for (const char* secret : {"first1", "FIRST1", "better1", "BETTER1", "second1", "SECOND1"})
    EXPECT_EQ(w.AllLogs().find(secret), std::string::npos) << secret;
}

TEST(PasswordWindow, TheTraditionalCharacterSetUsesThePlainPictureNames) {
  struct Traditional {
    Traditional() { ChineseType = 1; }
    ~Traditional() { ChineseType = 0; }
  } traditional;
  {
    PasswordScreen s;
    EXPECT_EQ(DarkCodeForm->PictureId, CachePicDB->FindPicture("xchgps"));
    EXPECT_EQ(DarkCodeForm->OkButton->PictureId, CachePicDB->FindPicture("log011"));
    EXPECT_EQ(LoginForm->PictureId, CachePicDB->FindPicture("log010"));
    s.Fill({"abcdef", "abcdef", "12345", "12345"});
    s.w.Press(DarkCodeForm->OkButton);
    EXPECT_EQ(DarkCodeForm->ErrorPicture, CachePicDB->FindPicture("dpsscope"));
  }
}
