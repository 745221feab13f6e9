#include <gtest/gtest.h>

#include "media/Tqo_Chinese.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/ClientMain.h"
#include "shell/Scramble.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"

using testing_support::Bytes;

namespace {

// A run of the client in a temporary folder that is its current directory,
// its executable's folder and its data folder.
struct ClientRun : ::testing::Test {
  ClientRun() : cd(dir.Path()), exe(dir.Path()) { testing_support::ResetHeadlessHost(); }
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd;
  testing_support::ScopedExecutableFolder exe;
  testing_support::ScopedFakeClock clock;
};

const std::vector<std::string> kLauncherArgs = {"-r", "qvol", "-gwsip", "127.0.0.1", "-gwsport", "7000",
                                                "-lsname", "A", "-gwsname", "B"};

void PushQuit() {
  platform::InputEvent quit;
  quit.type = platform::EventType::Quit;
  platform::headless().PushEvent(quit);
}

}  // namespace

TEST_F(ClientRun, WithoutTheLauncherShowsTheMessageAndExitsZero) {
  EXPECT_EQ(RunClient({}), 0);
  auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "无法单独启动客户端，需要通过登陆器启动！");
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 0}));
}

TEST_F(ClientRun, WithTheLauncherOpensTheWindowAndClosesOnQuit) {
  dir.Write("Other.dat", Bytes({1, 1}));
  dir.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=1\r\n");
  testkit::BitmapFontWriter traditional;
  traditional.SetDot(testkit::GlyphKind::SmallSingle, 'B', 0, 0);
  ASSERT_TRUE(traditional.Write(dir.File("font/ChtSmall.fnt"), dir.File("font/ChtLarge.fnt")));
  PushQuit();
  EXPECT_EQ(RunClient(kLauncherArgs), 0);
  EXPECT_EQ(platform::headless().Caption(), "A B");
  EXPECT_TRUE(platform::headless().FullScreen());
  EXPECT_GE(platform::headless().FlipCount(), 1);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({1, 1}));
  EXPECT_NE(dir.Read("GameSetting.ini").find("ChineseType=1"), std::string::npos);
  // The character set's fonts were loaded at start-up.
  uint8_t bits[kSmallSingleBytes];
  Tqo_Chinese::GetGlyphBits(bits, 2, Tqo_Chinese::GlyphPosition(2, 'B'));
  EXPECT_EQ(bits[0], 0x80);
}

TEST_F(ClientRun, RefusedAgreementEndsTheStartWithoutAWindow) {
  dir.Write("agrees.dat", ScrambleText("条款") + "\r\n");
  std::vector<std::string> args = kLauncherArgs;
  args.push_back("-showcontract");
  platform::headless().QueueAgreementAnswer(false);
  EXPECT_EQ(RunClient(args), 0);
  ASSERT_EQ(platform::headless().Agreements().size(), 1u);
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_EQ(platform::headless().FlipCount(), 0);
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 0}));
}
