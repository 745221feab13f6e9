// The listing of the least versions: the marker comment lines of the
// sources, found by the script that prints them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/PythonCommand.h"
#include "support/TestSupport.h"

namespace {

// The script sits beside the layer check.
std::string ScriptPath() {
  std::string path = QO_CHECK_LAYERS_PATH;
  return path.substr(0, path.rfind('/') + 1) + "least-versions";
}

// Runs the script in `folder` with `arguments`; its output, and its exit
// status in `status`.
std::string RunScript(const std::string& folder, const std::string& arguments, int& status) {
  const std::string command = "cd \"" + folder + "\" && " + testing_support::PythonCommand() + " \"" + ScriptPath() + "\" " + arguments + " 2> /dev/null";
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  std::array<char, 256> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

}  // namespace

TEST(LeastVersions, ListsEveryMarkerSortedAndCountsThem) {
  testing_support::TempDir tree;
  tree.Write("src/world/characters/Tqo_Man.h",
             "#pragma once\n"
             "// One character.\n"
             "// Least version: no walking\n"
             "class Tqo_Man {};\n");
  tree.Write("src/battle/TVH.h",
             "#pragma once\n"
             "\n"
             "\n"
             "  // Least version: no battle effects  \n"
             "class TVH {};\n"
             "// A least version is marked by a comment line.\n"
             "// Least versions are listed by a script.\n");
  tree.Write("src/battle/notes.txt", "// Least version: not a source file\n");
  tree.Write("src/scene/Plain.cpp", "int x = 0;  // Least version: not a line of its own\n");

  int status = 0;
  EXPECT_EQ(RunScript(tree.Path(), "src", status),
            "src/battle/TVH.h:4: no battle effects\n"
            "src/world/characters/Tqo_Man.h:3: no walking\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunScript(tree.Path(), "--count src", status), "2\n");
  EXPECT_EQ(status, 0);

  tree.Write("src/empty/Empty.h", "#pragma once\n");
  EXPECT_EQ(RunScript(tree.Path() + "src/empty", "--count .", status), "0\n");
  RunScript(tree.Path(), "--count nowhere", status);
  EXPECT_EQ(status, 2);
}
