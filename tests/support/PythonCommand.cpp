#include "support/PythonCommand.h"

#include <cstdio>

namespace testing_support {

const std::string& PythonCommand() {
  static const std::string command = [] {
    std::string path;
    if (FILE* pipe = ::popen("python3 -c \"import sys; print(sys.executable)\" 2> /dev/null", "r")) {
      char buffer[4096];
      while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) path.append(buffer, n);
      ::pclose(pipe);
    }
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    if (path.empty() || path.find('"') != std::string::npos) return std::string("python3");
    return "\"" + path + "\"";
  }();
  return command;
}

}  // namespace testing_support
