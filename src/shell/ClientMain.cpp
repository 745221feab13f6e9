#include "shell/ClientMain.h"

#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/TcpSocket.h"
#include "shell/CommandLine.h"
#include "shell/Contract.h"
#include "shell/FileLog.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "shell/TextUtils.h"
#include "text/FontOrderFiles.h"

namespace {

constexpr int kTickMs = 20;

// The start-up steps that need neither the game's data nor the window.
StartupStep StartUp(const std::vector<std::string>& args) {
  ReadLanguageType();
  StartupStep step = Form1->ParseCommandLine(args);
  if (step.stop) return step;
  InstallChineseFontLoader();
  SetChineseType(ChineseType);
  LoadFontOrderTables(DataFolder());
  LoadOtherDat();
  if (LauncherValues.showContract) {
    step = ShowContract();
    if (step.stop) return step;
  }
  SetProgramStartTime();
  Form1->UpdateImeName(0);
  return StartupStep::GoOn();
}

// Shut-down: "Other.dat" always; the settings only after a normal run.
void ShutDown() {
  Form1->TransferKey = 0;
  SaveOtherDat();
  if (Form1->StartupStopped) return;
  SaveGameSettingIni();
}

void RunMainLoop(platform::Host& host) {
  // The 20 ms loop: events, then one frame.
  platform::Clock& clock = platform::clock();
  int64_t next = clock.MonotonicMs();
  bool running = true;
  while (running) {
    platform::InputEvent e;
    while (host.PollEvent(e))
      if (e.type == platform::EventType::Quit) running = false;
    platform::PollSockets(0);
    if (host.CanDraw()) {
      host.FillBackBuffer(0);
      host.Flip();
    }
    next += kTickMs;
    int64_t now = clock.MonotonicMs();
    if (next > now) clock.SleepMs(static_cast<int>(next - now));
    else next = now;  // fell behind: do not try to catch up
  }
}

}  // namespace

int RunClient(const std::vector<std::string>& args) {
  platform::Host& host = platform::host();
  DetectChineseLocale();
  // What runs before the main form exists.
  ResetProgramValues();
  InitDataFolders();
  InitSettingFiles();
  ClearLauncherValues();
  OpenProgramLogs();
  CreateForm1();

  StartupStep step = StartUp(args);
  if (!step.stop) {
    std::string caption = LauncherValues.loginServerName + " " + LauncherValues.gameServerName;
    if (host.OpenWindow(caption, FullScreen != 0)) {
      RunMainLoop(host);
      host.CloseWindow();
    } else {
      WriteErrorLog("the window could not be opened");
      step = StartupStep::Stop(1);
    }
  }
  ShutDown();
  DestroyForm1();
  SetChineseTypeSaver(nullptr);
  CloseProgramLogs();
  return step.exitCode;
}
