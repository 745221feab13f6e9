#include "StageWindowsSupport.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/RequestChecks.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/CommandLine.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/PatternFonts.h"
#include "support/WindowFrame.h"
#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_MessageForm.h"

namespace session_test {

namespace {

const std::vector<testkit::UiPicture>& Pictures() {
  static const std::vector<testkit::UiPicture> pictures = testkit::StageWindowPictures();
  return pictures;
}

// The archive every world reads: its pictures encoded once per process, the
// archive written into each world's own folder.
const testkit::MrgWriter& MenuArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(testkit::AddUiPictures(a, Pictures()));
    return a;
  }();
  return archive;
}

}  // namespace

uint16_t PicturePixel(const std::string& name, int32_t x, int32_t y) {
  for (const testkit::UiPicture& p : Pictures())
    if (p.Name == name) return p.At(x, y);
  ADD_FAILURE() << "no picture " << name;
  return 0;
}

WindowsWorld::WindowsWorld(const LauncherSetup& launcher) {
  EXPECT_TRUE(MenuArchive().Write(world.Data().File("pic/menu.mrg")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  EXPECT_TRUE(testing_support::WritePatternFonts(world.Data().File("font/s.fnt"), world.Data().File("font/l.fnt")));
  EXPECT_TRUE(LoadChineseFonts(world.Data().File("font/s.fnt"), world.Data().File("font/l.fnt")));
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
  platform::CreateDirectories(world.Data().File("prlfile"));
  CreateGlobal(ProgramLifetime(), Fal_ForTeststr, "Fal_ForTeststr");
  ClearLauncherValues();
  LauncherValues.account = launcher.account;
  LauncherValues.password = launcher.password;
  LauncherValues.serverAddress = launcher.address;
  LauncherValues.serverPort = launcher.port;
}

// The session world's end ends the lifetimes.
WindowsWorld::~WindowsWorld() { ClearLauncherValues(); }

void WindowsWorld::OpenLoginStage() {
  Key(platform::VK_SPACE);
  Frame();
}

void WindowsWorld::Frame() {
  Stage().Draw();
  testing_support::PaintWindowsOnto(frame_);
  if (CachePicDB) CachePicDB->Upkeep();
}

void WindowsWorld::MoveTo(int32_t x, int32_t y) {
  platform::InputEvent e;
  e.type = platform::EventType::MouseMove;
  e.x = x;
  e.y = y;
  platform::headless().PushEvent(e);
  world.PumpInput();
  Frame();
}

void WindowsWorld::Click(int32_t x, int32_t y) {
  MoveTo(x, y);
  platform::headless().PushClick(x, y);
  world.PumpInput();
  Frame();
}

void WindowsWorld::Press(const Tqo_GrBasic* widget, int32_t dx, int32_t dy) {
  ASSERT_NE(widget, nullptr);
  const TPoint at = widget->ScreenPos();
  Click(at.X + (dx < 0 ? widget->Width / 2 : dx), at.Y + (dy < 0 ? widget->Height / 2 : dy));
  Wait(300);
  Frame();
}

void WindowsWorld::Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  MoveTo(fromX, fromY);
  platform::InputEvent e;
  e.type = platform::EventType::MouseDown;
  e.button = platform::mbLeft;
  e.x = fromX;
  e.y = fromY;
  platform::headless().PushEvent(e);
  e.type = platform::EventType::MouseMove;
  e.shift = platform::ssLeft;
  e.x = toX;
  e.y = toY;
  platform::headless().PushEvent(e);
  e.type = platform::EventType::MouseUp;
  e.shift = 0;
  platform::headless().PushEvent(e);
  world.PumpInput();
  Frame();
}

void WindowsWorld::OpenNewRoleStage() {
  Tqo_StageCtrl& s = Stage();
  if (s.CurrentStage == Tqo_StageCtrl::kNewsStage) OpenLoginStage();
  s.DispatchMessage(1, LoginAcceptedPayload(0x01020304, std::string(kLoginMarkerNoCharacter), 7000));
  Frame();
}

std::string WindowsWorld::AllLogs() const {
  std::string all;
  for (TFileLog* log : {ErrorLog, WarningLog, MainLog}) {
    std::string text;
    if (log && platform::ReadWholeFile(log->CurrentFileName(), text)) all += text;
  }
  return all;
}

void WindowsWorld::Type(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    platform::headless().PushChar(text.substr(i, n));
    i += n;
  }
  world.PumpInput();
}

void WindowsWorld::Key(uint16_t key) {
  platform::headless().PushKey(key);
  world.PumpInput();
}

void WindowsWorld::CloseMessage() {
  ASSERT_TRUE(MessageForm->Visible);
  const TPoint ok = MessageForm->OkButton->ScreenPos();
  Click(ok.X + 5, ok.Y + 5);
  Wait(300);
  Frame();  // the press ends: the box hides and runs its close action
  world.Tick();
}

}  // namespace session_test
