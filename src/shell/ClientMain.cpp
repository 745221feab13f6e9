#include "shell/ClientMain.h"

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/TcpSocket.h"
#include "shell/CommandLine.h"
#include "shell/FileLog.h"
#include "shell/TextUtils.h"

namespace {

constexpr int kTickMs = 20;

}  // namespace

int RunClient(const std::vector<std::string>& args) {
  platform::Host& host = platform::host();
  DetectChineseLocale();
  OpenProgramLogs();

  Launcher = ParseLauncherArgs(args);
  const LauncherArgs& launcher = Launcher;
  if (!launcher.Complete()) {
    ShowLocalizedMessage(kStartWithoutLauncherText);
    CloseProgramLogs();
    return 0;
  }
  if (!launcher.portValid) {
    ShowLocalizedMessage("Invalid game server port.");
    CloseProgramLogs();
    return 1;
  }

  std::string caption = launcher.loginServerName + " " + launcher.gameServerName;
  if (!host.OpenWindow(caption, false)) {
    WriteErrorLog("the window could not be opened");
    CloseProgramLogs();
    return 1;
  }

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
  host.CloseWindow();
  CloseProgramLogs();
  return 0;
}
