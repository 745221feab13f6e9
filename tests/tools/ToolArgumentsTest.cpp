// The tools answer bad arguments and inputs with a clear error on the
// terminal and a non-zero exit, and the test game server tells when a
// client leaves.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "support/TestSupport.h"
#include "testkit/TestGameServer.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Runs `program` with `arguments` (shell words), at most a few seconds.
ToolRun RunTool(const std::string& program, const std::string& arguments) {
  ToolRun run;
  const std::string command = "timeout 10 \"" + program + "\" " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace

TEST(ToolArguments, BadArgumentsAndInputsEndWithAClearErrorAndANonZeroExit) {
  testing_support::TempDir dir;
  dir.Write("not-a-font.ttf", "plain text");
  dir.Write("entry.txt", "abc");
  struct Case {
    const char* program;
    std::string arguments;
    std::string says;  // part of the message
  } cases[] = {
      {QO_TESTGAMESERVER_PATH, "--port abc", "--port needs a port number from 0 to 65535, not \"abc\""},
      {QO_TESTGAMESERVER_PATH, "--port 65536", "--port needs a port number"},
      {QO_TESTGAMESERVER_PATH, "--port", "--port needs a value"},
      {QO_TESTGAMESERVER_PATH, "--seed xyz", "--seed needs a hexadecimal number"},
      {QO_TESTGAMESERVER_PATH, "--what 1", "unknown argument \"--what\""},
      {QO_MRGPACK_PATH, "", "usage: mrgpack"},
      {QO_MRGPACK_PATH, dir.File("out.mrg") + " " + dir.File("missing.txt"), "missing.txt (no such file)"},
      {QO_MRGPACK_PATH, dir.File("out.mrg") + " " + dir.Path(), "(not a readable file)"},
      {QO_MRGPACK_PATH, dir.File("out.mrg") + " -z", "no files to store"},
      {QO_MRGPACK_PATH, dir.File("out.mrg") + " name=", "no file after \"name=\""},
      {QO_MRGPACK_PATH, "-l " + dir.File("missing.mrg"), "does not exist"},
      {QO_MRGPACK_PATH, "-l " + dir.File("entry.txt"), "is no archive or a damaged one"},
      {QO_MRGPACK_PATH, "-l a b", "the first argument must be the archive to write"},
      {QO_FONTBUILD_PATH, "", "usage: fontbuild"},
      {QO_FONTBUILD_PATH, dir.File("missing.ttf") + " " + dir.Path(),
       "the font file " + dir.File("missing.ttf") + " does not exist"},
      {QO_FONTBUILD_PATH, dir.File("not-a-font.ttf") + " " + dir.Path(), "as a TrueType or OpenType font"},
      {QO_FONTBUILD_PATH, dir.File("not-a-font.ttf") + " " + dir.Path() + " --face x", "--face needs the number"},
      {QO_FONTBUILD_PATH, dir.File("not-a-font.ttf") + " " + dir.Path() + " --set all", "--set takes simplified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    const ToolRun run = RunTool(c.program, c.arguments);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.exitCode, 124) << "still running: " << run.output;  // timeout's code
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  // Nothing was written by a refused call.
  EXPECT_FALSE(platform::FileExists(dir.File("out.mrg")));
}

TEST(ToolArguments, TheTestServerCountsEveryClientThatLeaves) {
  testkit::TestGameServer server;
  const int port = server.Start();
  ASSERT_GT(port, 0);
  for (int round = 1; round <= 2; ++round) {
    platform::TcpSocket client;
    ASSERT_TRUE(client.Open("127.0.0.1", port));
    ASSERT_TRUE(testkit::PollUntil([&] { return server.Connections == round && server.HasClient(); }));
    EXPECT_EQ(server.Disconnections, round - 1);
    client.Close();
    ASSERT_TRUE(testkit::PollUntil([&] { return server.Disconnections == round; }));
  }
  // The server's own drop counts once.
  platform::TcpSocket client;
  ASSERT_TRUE(client.Open("127.0.0.1", port));
  ASSERT_TRUE(testkit::PollUntil([&] { return server.Connections == 3 && server.HasClient(); }));
  server.DropClient();
  EXPECT_EQ(server.Disconnections, 3);
  for (int i = 0; i < 5; ++i) platform::PollSockets(2);
  EXPECT_EQ(server.Disconnections, 3);
}
