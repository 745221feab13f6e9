// The committed move timing table is what its generator writes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "support/PythonCommand.h"

namespace {

// The source tree: the layer check sits in its scripts folder.
std::string SourceRoot() {
  const std::string path = QO_CHECK_LAYERS_PATH;
  const std::string scripts = path.substr(0, path.rfind('/'));
  return scripts.substr(0, scripts.rfind('/') + 1);
}

std::string ReadCommand(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

TEST(SkillMoveTimingScript, WritesTheCommittedTable) {
  const std::string root = SourceRoot();
  int status = 0;
  const std::string generated = ReadCommand(
      testing_support::PythonCommand() + " \"" + root + "tools/scripts/gen_skill_move_timing.py\" 2> /dev/null", status);
  ASSERT_EQ(status, 0);
  std::ifstream file(root + "src/world/arts/SkillMoveTimingTable.cpp", std::ios::binary);
  ASSERT_TRUE(file) << root;
  std::ostringstream committed;
  committed << file.rdbuf();
  EXPECT_TRUE(generated == committed.str()) << "rerun the generator and commit its output";
}

}  // namespace
