#include "shell/CommandLine.h"

#include <strings.h>

#include "shell/TextUtils.h"

LauncherArgs Launcher;

const char* const kStartWithoutLauncherText = "无法单独启动客户端，需要通过登陆器启动！";

namespace {

bool Is(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

bool ParseDecimal(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (s[0] == '-') v = -v;
  if (v > 2147483647LL) return false;
  out = static_cast<int>(v);
  return true;
}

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
      std::string v = next();
      r.portPresent = true;
      r.portValid = ParseDecimal(v, r.serverPort);
      if (!r.portValid) r.serverPort = 0;
    } else if (Is(a, "-lsname")) {
      r.loginServerName = next();
    } else if (Is(a, "-gwsname")) {
      r.gameServerName = next();
    } else if (Is(a, "-account")) {
      r.account = next();
    } else if (Is(a, "-password")) {
      r.password = next();
    }
  }
  return r;
}
