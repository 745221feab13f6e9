#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/ProcessArguments.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/CommandLine.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"

namespace {

// glibc hands main's arguments to the .init_array functions too; the child
// run of the password test reaches the real argument area through them.
int gArgc = 0;
char** gArgv = nullptr;
void CaptureArguments(int argc, char** argv, char**) {
  gArgc = argc;
  gArgv = argv;
}
__attribute__((section(".init_array"), used)) void (*gCaptureArguments)(int, char**, char**) = CaptureArguments;

// An argument area laid out as the system lays it out: the strings one
// after the other, argv pointing into it.
struct ArgumentArea {
  explicit ArgumentArea(const std::vector<std::string>& args) {
    for (const std::string& a : args) bytes += a + '\0';
    size_t at = 0;
    for (const std::string& a : args) {
      argv.push_back(&bytes[at]);
      at += a.size() + 1;
    }
    argv.push_back(nullptr);
    platform::SetProcessArguments(static_cast<int>(args.size()), argv.data());
  }
  ~ArgumentArea() { platform::SetProcessArguments(0, nullptr); }
  std::string bytes;
  std::vector<char*> argv;
};

std::string Joined(const std::string& area) {
  std::string out;
  for (char c : area) out += c ? c : '|';
  return out;
}

}  // namespace

TEST(CommandLine, SwitchTable) {
  struct Case {
    std::vector<std::string> args;
    bool complete;
  } cases[] = {
      {{"-gwsport", "1", "-gwsip", "h", "-r", "QVOL"}, true},
      {{"-R", "QVOL", "-GWSIP", "h", "-GwsPort", "1"}, true},       // switches and token ignore case
      {{"-r", "qvol", "-gwsip", "h"}, false},                       // port missing
      {{"-r", "xxxx", "-gwsip", "h", "-gwsport", "1"}, false},      // wrong token
      {{"-r", "-gwsip", "h", "-gwsport", "1"}, false},              // "-r" takes "-gwsip" as its token
      {{"-r", "qvol", "-gwsip", "-gwsport", "1"}, false},           // the port switch is taken as the address
      {{"-r", "qvol", "junk", "-gwsport", "1", "-gwsip"}, true},    // last switch with no value still counts
      {{"-r", "no", "-r", "qvol", "-gwsip", "h", "-gwsport", "1"}, true},  // one matching token is enough
      {{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLauncherArgs(c.args).Complete(), c.complete) << c.args.size();

  LauncherArgs a = ParseLauncherArgs({"-gwsip", "a", "-gwsip", "b", "-gwsport", "12x", "-account", "me",
                                      "-password", "pw", "-showcontract", "-showlog", "-lsname", "L",
                                      "-gwsname", "G"});
  EXPECT_EQ(a.serverAddress, "b");  // a repeated switch overwrites
  EXPECT_FALSE(a.portValid);
  EXPECT_EQ(a.portText, "12x");
  EXPECT_EQ(a.account, "me");
  EXPECT_EQ(a.password, "pw");
  EXPECT_TRUE(a.showContract);
  EXPECT_EQ(a.loginServerName, "L");
  EXPECT_EQ(a.gameServerName, "G");
  ASSERT_EQ(a.passwordSpans.size(), 1u);
  EXPECT_EQ(a.passwordSpans[0].index, 8);
  EXPECT_EQ(a.passwordSpans[0].count, 2);
  EXPECT_EQ(ParseLauncherArgs({"-gwsport", "-7000"}).serverPort, -7000);
  EXPECT_FALSE(ParseLauncherArgs({"-gwsport", "99999999999"}).portValid);
  EXPECT_EQ(ParseLauncherArgs({"x", "-password"}).passwordSpans[0].count, 1);
}

TEST(CommandLine, ParseCommandLineStopsWithTheMessageAndItsExitCode) {
  testing_support::ResetHeadlessHost();
  struct Case {
    std::vector<std::string> args;
    bool stop;
    int exitCode;
    std::string message;
  } cases[] = {
      {{}, true, 0, "无法单独启动客户端，需要通过登陆器启动！"},
      {{"-R", "QvOl", "-gwsip", "10.0.0.1", "-gwsport", "7000"}, false, 0, ""},
      {{"-r", "qvol", "-gwsip", "h", "-gwsport", "70a0"}, true, 1, "登陆器传入的游戏服务器端口不是数字：70a0"},
      // The port is converted where it stands, before the switches are counted.
      {{"-gwsport", "x"}, true, 1, "登陆器传入的游戏服务器端口不是数字：x"},
  };
  for (const Case& c : cases) {
    testing_support::ResetHeadlessHost();
    TForm1 form;
    std::vector<std::string> args = c.args;
    StartupStep step = form.ParseCommandLine(args);
    EXPECT_EQ(step.stop, c.stop);
    EXPECT_EQ(step.exitCode, c.exitCode);
    EXPECT_EQ(form.StartupStopped, c.stop ? 1 : 0);
    const auto& boxes = platform::headless().MessageBoxes();
    if (c.message.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(LauncherValues.serverAddress, "10.0.0.1");
      EXPECT_EQ(LauncherValues.serverPort, 7000);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.message);
    }
  }
  ClearLauncherValues();
}

TEST(CommandLine, PasswordIsRemovedFromTheArgumentArea) {
  ArgumentArea area({"client", "-r", "qvol", "-password", "hunter2", "-gwsip", "h", "-PASSWORD", "again",
                     "-gwsport", "1", "-password"});
  TForm1 form;
  std::vector<std::string> args(area.argv.begin() + 1, area.argv.end() - 1);
  HideLauncherPassword(args);
  EXPECT_FALSE(form.ParseCommandLine(args).stop);
  EXPECT_EQ(LauncherValues.password, "");  // the last "-password" took the empty value past the end
  std::string expected = std::string("client|-r|qvol|-gwsip|h|-gwsport|1|");
  EXPECT_EQ(Joined(area.bytes), expected + std::string(area.bytes.size() - expected.size(), '|'));
  EXPECT_STREQ(area.argv[3], "-gwsip");
  EXPECT_STREQ(area.argv[6], "1");
  EXPECT_EQ(area.argv[7], nullptr);
  ClearLauncherValues();
}

TEST(CommandLine, RemovingArgumentsChecksItsRange) {
  EXPECT_FALSE(platform::RemoveProcessArguments(1, 1));  // nothing set
  ArgumentArea area({"client", "a"});
  EXPECT_FALSE(platform::RemoveProcessArguments(1, 2));
  EXPECT_FALSE(platform::RemoveProcessArguments(-1, 1));
  EXPECT_TRUE(platform::RemoveProcessArguments(1, 1));
  EXPECT_EQ(Joined(area.bytes), "client|||");
}

// Runs this test again in a child process started with a password; the child
// removes it and looks at what the system shows of its own command line.
TEST(CommandLine, PasswordDisappearsFromTheSystemsViewOfTheProcess) {
  if (std::getenv("QO_PASSWORD_CHILD")) {
    ASSERT_NE(gArgv, nullptr);
    platform::SetProcessArguments(gArgc, gArgv);
    TForm1 form;
    // As main hands them over: the kept copy of the arguments, its
    // strings' buffers as they are.
    std::vector<std::string> args(gArgv + 1, gArgv + gArgc);
    std::vector<const char*> buffers;
    std::vector<size_t> sizes;
    for (const std::string& a : args) {
      buffers.push_back(a.data());
      sizes.push_back(a.capacity());
    }
    HideLauncherPassword(args);
    std::string shown;
    ASSERT_TRUE(platform::ReadWholeFile("/proc/self/cmdline", shown));
    EXPECT_EQ(shown.find("hunter2"), std::string::npos);
    EXPECT_EQ(shown.find("-password"), std::string::npos);
    EXPECT_NE(shown.find("-gwsport"), std::string::npos);
    ASSERT_FALSE(form.ParseCommandLine(args).stop);
    EXPECT_EQ(LauncherValues.password, "hunter2");
    // The kept copy and argv's area hold no copy of it once it was read.
    for (size_t i = 0; i < buffers.size(); ++i)
      EXPECT_EQ(std::string(buffers[i], sizes[i]).find("hunter2"), std::string::npos) << i;
    for (int i = 0; i < gArgc && gArgv[i]; ++i) EXPECT_EQ(std::string(gArgv[i]).find("hunter2"), std::string::npos);

    platform::SetProcessArguments(0, nullptr);
    return;
  }
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("QO_PASSWORD_CHILD", "1", 1);
    ::setenv("GTEST_FILTER", "CommandLine.PasswordDisappearsFromTheSystemsViewOfTheProcess", 1);
    ::execl("/proc/self/exe", "test_shell", "-r", "qvol", "-password", "hunter2", "-gwsip", "h", "-gwsport", "1",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
