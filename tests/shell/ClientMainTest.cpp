#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "shell/ClientMain.h"
#include "shell/CommandLine.h"
#include "support/TestSupport.h"

TEST(ClientMain, WithoutTheLauncherShowsTheMessageAndExitsZero) {
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd(dir.Path());
  testing_support::ScopedFakeClock clock;
  testing_support::ResetHeadlessHost();
  EXPECT_EQ(RunClient({}), 0);
  auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "无法单独启动客户端，需要通过登陆器启动！");
  EXPECT_FALSE(platform::headless().WindowOpen());
}

TEST(ClientMain, WithTheLauncherOpensTheWindowAndClosesOnQuit) {
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd(dir.Path());
  testing_support::ScopedFakeClock clock;
  testing_support::ResetHeadlessHost();
  platform::InputEvent quit;
  quit.type = platform::EventType::Quit;
  platform::headless().PushEvent(quit);
  EXPECT_EQ(RunClient({"-r", "qvol", "-gwsip", "127.0.0.1", "-gwsport", "7000", "-lsname", "A", "-gwsname", "B"}), 0);
  EXPECT_EQ(platform::headless().Caption(), "A B");
  EXPECT_GE(platform::headless().FlipCount(), 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST(CommandLine, SwitchTable) {
  struct Case {
    std::vector<std::string> args;
    bool complete;
  } cases[] = {
      {{"-gwsport", "1", "-gwsip", "h", "-r", "QVOL"}, true},
      {{"-R", "QVOL", "-GWSIP", "h", "-GwsPort", "1"}, true},
      {{"-r", "qvol", "-gwsip", "h"}, false},                       // port missing
      {{"-r", "xxxx", "-gwsip", "h", "-gwsport", "1"}, false},      // wrong token
      {{"-r", "qvol", "-gwsip", "-gwsport", "1"}, false},           // the port switch is taken as the address
      {{"-r", "qvol", "junk", "-gwsport", "1", "-gwsip"}, true},    // last switch with no value still counts
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLauncherArgs(c.args).Complete(), c.complete);
  LauncherArgs a = ParseLauncherArgs({"-gwsport", "12x", "-account", "me", "-password", "pw", "-showcontract"});
  EXPECT_FALSE(a.portValid);
  EXPECT_EQ(a.account, "me");
  EXPECT_EQ(a.password, "pw");
  EXPECT_TRUE(a.showContract);
}
