#include "shell/CommandLine.h"

#include <strings.h>

#include "core/SecureText.h"
#include "core/TextUtils.h"
#include "platform/ProcessArguments.h"
#include "shell/TForm1.h"
#include "text/SystemLocale.h"


const char* const kStartWithoutLauncherText = "无法单独启动客户端，需要通过登陆器启动！";

LauncherArgs LauncherValues;

void ClearLauncherValues() { LauncherValues = LauncherArgs(); }

namespace {

bool Is(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

}  // namespace

LauncherArgs ParseLauncherArgs(const std::vector<std::string>& args) {
  LauncherArgs r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> std::string { return ++i < args.size() ? args[i] : std::string(); };
    if (Is(a, "-r")) {
      if (Is(next(), kLauncherToken)) r.tokenPresent = true;
    } else if (Is(a, "-showcontract")) {
      r.showContract = true;
    } else if (Is(a, "-gwsip")) {
      r.serverAddress = next();
      r.addressPresent = true;
    } else if (Is(a, "-gwsport")) {
      r.portText = next();
      r.portPresent = true;
      int32_t port = 0;
      r.portValid = TryStrToInt(r.portText, port);
      r.serverPort = port;
    } else if (Is(a, "-lsname")) {
      r.loginServerName = next();
    } else if (Is(a, "-gwsname")) {
      r.gameServerName = next();
    } else if (Is(a, "-account")) {
      r.account = next();
    } else if (Is(a, "-password")) {
      // Copied straight from the argument: no temporary copy is left behind.
      int at = static_cast<int>(i);
      if (++i < args.size()) r.password = args[i];
      else r.password.clear();
      r.passwordSpans.push_back({at, i < args.size() ? 2 : 1});
    }
  }
  return r;
}

void HideLauncherPassword(const std::vector<std::string>& args) {
  LauncherArgs found = ParseLauncherArgs(args);
  WipeText(found.password);
  // The password must not stay readable in the process list: the last
  // switch goes first, so the earlier positions stay valid.
  for (auto it = found.passwordSpans.rbegin(); it != found.passwordSpans.rend(); ++it)
    platform::RemoveProcessArguments(it->index + 1, it->count);  // + 1: argv[0] is the program
}

StartupStep TForm1::ParseCommandLine(std::vector<std::string>& args) {
  LauncherArgs parsed = ParseLauncherArgs(args);
  LauncherValues = parsed;
  // Read: no other copy of the password stays in memory.
  WipeText(parsed.password);
  for (const LauncherArgs::Span& span : LauncherValues.passwordSpans)
    if (span.count == 2) WipeText(args[static_cast<size_t>(span.index) + 1]);
  // The port is converted where the walk meets it, so a bad port ends the
  // start before the completeness check.
  if (!LauncherValues.portValid) {
    ShowLocalizedMessage("登陆器传入的游戏服务器端口不是数字：" + LauncherValues.portText);
    return StopStartup(1);
  }
  if (!LauncherValues.Complete()) {
    ShowLocalizedMessage(kStartWithoutLauncherText);
    return StopStartup(0);
  }
  return StartupStep::GoOn();
}
