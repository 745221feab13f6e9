// The whole program run by RunClient on the headless platform: start-up
// stops, the order of creation, the main loop's rate, focus changes and
// what shut-down writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "core/Scramble.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/ClientMain.h"
#include "shell/DisplaySetup.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/WorldTableWriters.h"

using testing_support::Bytes;

namespace {

const std::vector<std::string> kLauncherArgs = {"-r", "qvol", "-gwsip", "127.0.0.1", "-gwsport", "7000",
                                                "-lsname", "A", "-gwsname", "B"};

// What start-up creates, in its order, up to the first tick.
const std::vector<std::string> kCreationOrder = {
    "TVH",           "TEffectTBManager", "TDayLoginItemTBManager", "TEffectManager", "DXDraw1",
    "DXTimer1",      "Tqo_GameSet",      "TFal_ForTeststr",        "Tmainrole",      "TsoundForm",
    "LBW_KFManager", "Tqo_CachePictures", "Tqo_Chinese",           "drag icon",      "Tqo_CachePicDB",
    "battle pictures", "TVH_Handle",     "TVH_Menu",               "standard dialogs", "Tqo_StageCtrl",
    "Tqo_RankUnion"};
// What every new surface creates again.
const std::vector<std::string> kSurfaceObjects = {"Tqo_Chinese", "drag icon", "Tqo_CachePicDB",
                                                  "battle pictures", "TVH_Handle", "TVH_Menu"};

struct Created {
  std::string name;
  int64_t time;  // monotonic ms
};

// A run of the client in a temporary folder that is its current directory,
// its executable's folder and its data folder. "GameSetting.ini" exists, so
// a run that changes nothing writes only what shut-down always writes.
// Scripted events are timed from the end of FormCreate (`started`).
struct ClientRun : ::testing::Test {
  ClientRun() : cd(dir.Path()), exe(dir.Path()) {
    testing_support::ResetHeadlessHost();
    dir.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
  }
  ~ClientRun() override {
    platform::SetFileFaultHook(nullptr);
    SetCreationObserver(nullptr);
  }

  // Runs the client, recording the files it saves and the objects it
  // creates (with their times).
  int Run(const std::vector<std::string>& args) {
    platform::SetFileFaultHook([this](const char* step, const std::string& path) {
      if (std::string(step) == "rename") written.push_back(path.substr(path.rfind('/') + 1));
      return true;
    });
    SetCreationObserver([this](const char* name) {
      int64_t now = platform::clock().MonotonicMs();
      created.push_back({name, now});
      if (onCreated) onCreated(name);
      if (std::string(name) != "Tqo_RankUnion") return;
      started = now;
      for (auto [offset, type] : script) {
        platform::InputEvent e;
        e.type = type;
        platform::headless().PushEventAt(now + offset, e);
      }
    });
    return RunClient(args);
  }
  void At(int64_t offset, platform::EventType type) { script.push_back({offset, type}); }
  // A run in which the application is inactive from 300 to 600 ms.
  int RunLosingTheFocus() {
    At(300, platform::EventType::FocusLost);
    At(600, platform::EventType::FocusGained);
    At(900, platform::EventType::Quit);
    return Run(kLauncherArgs);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Created& c : created) names.push_back(c.name);
    return names;
  }
  size_t CountOf(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(created.begin(), created.end(), [&](const Created& c) { return c.name == name; }));
  }
  // When `name` was created the n-th time (from 0), after the start; -1
  // when it was not.
  int64_t TimeOf(const std::string& name, size_t n) const {
    for (const Created& c : created)
      if (c.name == name && n-- == 0) return c.time - started;
    return -1;
  }

  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd;
  testing_support::ScopedExecutableFolder exe;
  testing_support::ScopedFakeClock clock;
  std::vector<std::pair<int64_t, platform::EventType>> script;
  std::function<void(const char*)> onCreated;
  int64_t started = 0;
  std::vector<std::string> written;  // file names saved, in order
  std::vector<Created> created;
};

}  // namespace

TEST_F(ClientRun, WithoutTheLauncherShowsTheMessageAndWritesOnlyOtherDat) {
  testkit::WriteStartupData(dir.Path());
  EXPECT_EQ(Run({}), 0);
  auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "无法单独启动客户端，需要通过登陆器启动！");
  EXPECT_EQ(platform::headless().FlipCount(), 0);
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 0}));
}

TEST_F(ClientRun, MissingEffectTableStopsWithExitCodeOneAndWritesOnlyOtherDat) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  ASSERT_TRUE(platform::RemoveFile(dir.File("dat/Effect.dat")));
  EXPECT_EQ(Run(kLauncherArgs), 1);
  auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "do not find <dat\\Effect.dat>");
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_EQ(platform::headless().FlipCount(), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"TVH", "TEffectTBManager"}));
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
  EXPECT_EQ(dir.Read("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");
}

TEST_F(ClientRun, MissingExpansionDataStopsBeforeAnyObjectExists) {
  ASSERT_TRUE(testkit::WriteStartupTables(dir.Path()));
  EXPECT_EQ(Run(kLauncherArgs), 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_NE(platform::headless().MessageBoxes()[0].text.find("Quillfen"), std::string::npos);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
}

TEST_F(ClientRun, ObjectsAreCreatedInOrderAndTheLoopRunsFiftyTicksASecond) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  At(1000, platform::EventType::Quit);
  EXPECT_EQ(Run(kLauncherArgs), 0);
  EXPECT_EQ(Names(), kCreationOrder);
  int flips = platform::headless().FlipCount();
  EXPECT_GE(flips, 49);
  EXPECT_LE(flips, 51);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  EXPECT_EQ(platform::headless().Caption(), "A B");
  EXPECT_FALSE(platform::headless().FullScreen());
  EXPECT_FALSE(platform::headless().WindowOpen());
  // Nothing changed, so shut-down wrote only "Other.dat"; the per-character
  // folder exists from now on.
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
  EXPECT_TRUE(platform::DirectoryExists(dir.File("prlfile")));
}

TEST_F(ClientRun, CharacterSetFontsAndDisplayFlagsComeFromTheSettingsFiles) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  dir.Write("Other.dat", Bytes({1, 1}));
  dir.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=1\r\n");
  testkit::BitmapFontWriter traditional;
  traditional.SetDot(testkit::GlyphKind::SmallSingle, 'B', 0, 0);
  ASSERT_TRUE(traditional.Write(dir.File("font/ChtSmall.fnt"), dir.File("font/ChtLarge.fnt")));
  At(200, platform::EventType::Quit);
  EXPECT_EQ(Run(kLauncherArgs), 0);
  EXPECT_TRUE(platform::headless().FullScreen());
  EXPECT_GE(platform::headless().FlipCount(), 1);
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({1, 1}));
  EXPECT_NE(dir.Read("GameSetting.ini").find("ChineseType=1"), std::string::npos);
  uint8_t bits[kSmallSingleBytes];
  Tqo_Chinese::GetGlyphBits(bits, 2, Tqo_Chinese::GlyphPosition(2, 'B'));
  EXPECT_EQ(bits[0], 0x80);
}

TEST_F(ClientRun, RefusedAgreementEndsTheStartWithoutAWindow) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  dir.Write("agrees.dat", ScrambleText("条款") + "\r\n");
  std::vector<std::string> args = kLauncherArgs;
  args.push_back("-showcontract");
  platform::headless().QueueAgreementAnswer(false);
  EXPECT_EQ(Run(args), 0);
  ASSERT_EQ(platform::headless().Agreements().size(), 1u);
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_EQ(platform::headless().FlipCount(), 0);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
}

TEST_F(ClientRun, LostFocusInAWindowRecreatesTheSurfaceObjectsOnTheNextTick) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  EXPECT_EQ(RunLosingTheFocus(), 0);
  for (const std::string& name : kSurfaceObjects) {
    EXPECT_EQ(CountOf(name), 2u) << name;
    int64_t again = TimeOf(name, 1);
    EXPECT_GE(again, 300) << name;
    EXPECT_LE(again, 320) << name;
  }
  for (const char* once : {"standard dialogs", "Tqo_StageCtrl", "Tqo_GameSet", "Tmainrole", "TsoundForm"})
    EXPECT_EQ(CountOf(once), 1u) << once;
  // Nothing is drawn while the application is inactive: 15 of the 45
  // frames are missing.
  int flips = platform::headless().FlipCount();
  EXPECT_GE(flips, 29);
  EXPECT_LE(flips, 31);
}

TEST_F(ClientRun, LostFocusInFullScreenWaitsForTheActivation) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  dir.Write("Other.dat", Bytes({1, 0}));
  EXPECT_EQ(RunLosingTheFocus(), 0);
  for (const std::string& name : kSurfaceObjects) {
    EXPECT_EQ(CountOf(name), 2u) << name;
    EXPECT_EQ(TimeOf(name, 1), 600) << name;
  }
  EXPECT_EQ(CountOf("Tqo_StageCtrl"), 1u);
}

TEST_F(ClientRun, A32BitDesktopIsSwitchedOnlyWhenThePlayerAgrees) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  platform::headless().SetDesktopMode({1280, 1024, 32});
  platform::headless().QueueAnswer(platform::MsgResult::Cancel);
  EXPECT_EQ(Run(kLauncherArgs), 0);
  auto& boxes = platform::headless().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kDisplaySwitchQuestion);
  EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(platform::headless().DesktopMode().bitsPerPixel, 32);
  EXPECT_FALSE(platform::headless().WindowOpen());
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
}

TEST_F(ClientRun, TheSilentSwitchChangesTheDepthForTheRunAndRestoresItAfter) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  dir.Write("Other.dat", Bytes({0, 1}));
  platform::headless().SetDesktopMode({1280, 1024, 32});
  int duringRun = 0;
  onCreated = [&](const char* name) {
    if (std::string(name) == "Tqo_StageCtrl") duringRun = platform::headless().DesktopMode().bitsPerPixel;
  };
  At(100, platform::EventType::Quit);
  EXPECT_EQ(Run(kLauncherArgs), 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  EXPECT_EQ(duringRun, 16);
  platform::DisplayMode after = platform::headless().DesktopMode();
  EXPECT_EQ(after.bitsPerPixel, 32);
  EXPECT_EQ(after.width, 1280);
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 1}));
}

TEST_F(ClientRun, ANonNumericPortStopsWithExitCodeOne) {
  ASSERT_TRUE(testkit::WriteStartupData(dir.Path()));
  std::vector<std::string> args = kLauncherArgs;
  args[5] = "70x0";
  EXPECT_EQ(Run(args), 1);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_NE(platform::headless().MessageBoxes()[0].text.find("70x0"), std::string::npos);
  EXPECT_EQ(written, std::vector<std::string>{"Other.dat"});
}
